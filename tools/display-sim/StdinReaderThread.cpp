#include "StdinReader.h"

#include <QMetaObject>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

// Where the event loop cannot watch standard input, a thread reads it line by line. The thread
// stays blocked in the read when the reader goes away; it then hands nothing on.
struct StdinReader::Impl {
    std::mutex mutex;
    StdinReader* owner = nullptr; // guarded by mutex; null once the reader is gone
};

StdinReader::StdinReader(QObject* parent)
    : QObject(parent)
    , _impl(std::make_shared<Impl>())
{
    _impl->owner = this;
    std::thread([impl = _impl] {
        char line[4096];
        while (std::fgets(line, sizeof line, stdin)) {
            const QByteArray bytes(line, int(std::strlen(line)));
            const std::lock_guard<std::mutex> lock(impl->mutex);
            if (!impl->owner)
                return;
            StdinReader* owner = impl->owner;
            QMetaObject::invokeMethod(owner, [owner, bytes] { emit owner->bytesRead(bytes); }, Qt::QueuedConnection);
        }
    }).detach();
}

StdinReader::~StdinReader()
{
    const std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->owner = nullptr;
}
