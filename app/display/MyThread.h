#pragma once

#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>

// Raises writeData_signal once per period until told to stop; never touches the port.
class MyThread : public QThread {
    Q_OBJECT
public:
    explicit MyThread(QObject* parent = nullptr, std::chrono::milliseconds period = std::chrono::seconds(10));
    ~MyThread() override;

    // Wakes the thread at once; it raises no further signal and ends.
    void requestStop();

signals:
    void writeData_signal();

protected:
    void run() override;

private:
    std::chrono::milliseconds _period;
    std::mutex _lock;
    std::condition_variable _wake;
    bool _stop = false;
};
