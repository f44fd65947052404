#pragma once

#include <QByteArray>
#include <QImage>

#include <deque>
#include <functional>
#include <future>

// Encodes pictures into PNG on the thread pool while the caller goes on making the next ones:
// the slow part of reading a long list of favourites leaves the GUI thread (images only, never a
// pixmap). A few pictures at a time, so that no more than a few large ones wait in memory. Each
// result is handed over on the caller's thread, in the order the pictures were added.
class PngEncoding {
public:
    explicit PngEncoding(int atOnce = 8);
    // Hands over what is still under way.
    ~PngEncoding();
    PngEncoding(const PngEncoding&) = delete;
    PngEncoding& operator=(const PngEncoding&) = delete;

    // Encodes the image; done(png) runs from a later add() or from finish().
    void add(QImage image, std::function<void(const QByteArray&)> done);
    // Waits for every picture added and hands each over.
    void finish();

private:
    struct Job {
        std::future<QByteArray> png;
        std::function<void(const QByteArray&)> done;
    };
    void handOverOldest();

    int _atOnce;
    std::deque<Job> _jobs;
};
