#include "QuitRequests.h"

#include <QDebug>

#include "Logging.h"
#include "quit_request.h"

QuitRequests::QuitRequests(QObject* parent)
    : QObject(parent)
{
    // The listener calls back on its own thread; the request is posted to this object's.
    _listener = std::make_unique<platform::QuitRequestListener>([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::string channel = _listener->channel();
                qDebug().noquote() << "quit requested through" << QString::fromStdString(channel);
                logPrintf("QuitRequests", 6, "quit requested through %s", channel.c_str());
                emit quitRequested();
            },
            Qt::QueuedConnection);
    });
    if (!_listener->listening())
        qWarning().noquote() << "cannot listen for quit requests on" << QString::fromStdString(_listener->channel());
}

QuitRequests::~QuitRequests()
{
    // First, so that no request arrives while the rest of this object goes.
    _listener.reset();
}

bool QuitRequests::listening() const
{
    return _listener && _listener->listening();
}
