/*
 * Runs PNG encodings on the global thread pool and hands the results back, in order, on the
 * caller's thread. add drains the oldest job when the queue is full; finish and the destructor
 * drain the rest.
 */
#include "PngEncoding.h"

#include <QThreadPool>
#include <QtDebug>

#include <memory>

#include "FavouriteItem.h"

PngEncoding::PngEncoding(int atOnce)
    : _atOnce(std::max(1, atOnce))
{
}

PngEncoding::~PngEncoding()
{
    finish();
}

void PngEncoding::add(QImage image, std::function<void(const QByteArray&)> done)
{
    // With atOnce 8, the ninth add first blocks on the first picture and runs its callback, so at
    // most eight jobs are ever pending.
    if (int(_jobs.size()) >= _atOnce)
        handOverOldest();
    auto promise = std::make_shared<std::promise<QByteArray>>();
    Job job{promise->get_future(), std::move(done)};
    QThreadPool::globalInstance()->start([promise, image = std::move(image)] {
        try {
            promise->set_value(encodePng(image));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    _jobs.push_back(std::move(job));
}

void PngEncoding::finish()
{
    while (!_jobs.empty())
        handOverOldest();
}

void PngEncoding::handOverOldest()
{
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    QByteArray png;
    try {
        png = job.png.get();
    } catch (const std::exception& e) {
        qWarning() << "PngEncoding: a picture could not be encoded:" << e.what();
    }
    if (job.done)
        job.done(png);
}
