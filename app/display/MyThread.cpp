/*
 * A thread that raises writeData_signal once per period until requestStop.
 */
#include "MyThread.h"

#include <QDebug>
#include <exception>

MyThread::MyThread(QObject* parent, std::chrono::milliseconds period)
    : QThread(parent)
    , _period(period)
{
}

MyThread::~MyThread()
{
    requestStop();
    wait();
}

void MyThread::requestStop()
{
    {
        std::lock_guard lock(_lock);
        _stop = true;
    }
    _wake.notify_all();
}

void MyThread::run()
{
    try {
        std::unique_lock lock(_lock);
        while (!_stop) {
            // With the predicate, a stop ends the wait at once and no signal follows; the lock is
            // not held while emitting, so no slot keeps requestStop waiting.
            if (_wake.wait_for(lock, _period, [this] { return _stop; }))
                break;
            lock.unlock();
            emit writeData_signal();
            lock.lock();
        }
    } catch (const std::exception& e) {
        qWarning() << "MyThread stopped:" << e.what();
    }
}
