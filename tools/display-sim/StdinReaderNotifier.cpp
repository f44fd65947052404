/*
 * Reads standard input through a read notifier on its descriptor. Each activation reads one chunk
 * of up to 4096 bytes and emits it. End of input or a read error disables the notifier, so nothing
 * more is emitted after that.
 */
#include "StdinReader.h"

#include <QSocketNotifier>

#include <unistd.h>

// Standard input is a file descriptor the event loop watches.
struct StdinReader::Impl {
    QSocketNotifier* notifier = nullptr;
};

StdinReader::StdinReader(QObject* parent)
    : QObject(parent)
    , _impl(std::make_shared<Impl>())
{
    _impl->notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(_impl->notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            _impl->notifier->setEnabled(false);
            return;
        }
        emit bytesRead(QByteArray(buffer, int(n)));
    });
}

StdinReader::~StdinReader() = default;
