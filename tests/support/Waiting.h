#pragma once

// Condition waits, file reads and process stops for tests that need only the core toolkit.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace corvane::test {

// Waits until condition holds, keeping the event loop running; false on timeout.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

// Stands in for a call that hangs: pass() blocks until release(), at most 10 s so that a failing
// test still ends.
class Hang {
public:
    void pass()
    {
        std::unique_lock guard(_lock);
        _entered = true;
        _changed.notify_all();
        _changed.wait_for(guard, std::chrono::seconds(10), [&] { return _released; });
    }
    void release()
    {
        std::lock_guard guard(_lock);
        _released = true;
        _changed.notify_all();
    }
    bool entered()
    {
        std::lock_guard guard(_lock);
        return _entered;
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    bool _entered = false;
    bool _released = false;
};

// The file's text, or empty when it cannot be read.
inline QString readTextFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Asks a child process to end, and kills it when it does not within 30 s.
inline void stopProcess(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(30000);
    }
}

} // namespace corvane::test
