/*
 * Runs a serial port as the display's line on its own thread. open() opens the port at 9600 baud
 * and starts the worker, and write() only appends to a queue under the mutex. The worker takes the
 * queue, sends it, then waits up to one poll interval for incoming bytes. Received bytes and the
 * reason for a lost line are posted back as queued invocations, so bytesReceived and lost are
 * emitted on this object's thread, not the worker's. The destructor stops and joins the worker
 * before the port it uses is destroyed.
 */
#include "ComPortLine.h"

#include <QMetaObject>

#include <chrono>

#include "serial_device_name.h"
#include "serial_port.h"

namespace {
using namespace std::chrono_literals;

// How long the worker waits for bytes before it looks for bytes to send: the longest delay a
// reply can have.
constexpr auto kPollInterval = 20ms;
constexpr auto kWriteTimeout = 2s;
constexpr int kBaud = 9600;
} // namespace

ComPortLine::ComPortLine(QObject* parent)
    : SerialLine(parent)
    , _port(std::make_unique<platform::SerialPort>())
{
}

ComPortLine::~ComPortLine()
{
    // The worker only notices this at the top of its loop, after its current write and read have
    // returned, so the join waits for those first.
    _stop = true;
    if (_worker.joinable())
        _worker.join();
}

QString ComPortLine::open(const QString& name)
{
    // A running worker means a port is already open; a second open is refused rather than
    // replacing it.
    if (_worker.joinable())
        return name + QStringLiteral(": the line already has port ") + _name;
    _name = name;
    const std::string error = _port->open(platform::serialDeviceName(name.toStdString()), kBaud);
    if (!error.empty())
        return QString::fromStdString(error);
    _worker = std::thread([this] { run(); });
    return {};
}

void ComPortLine::write(const QByteArray& bytes)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    _outgoing.append(bytes);
}

void ComPortLine::run()
{
    const auto lose = [this](const std::string& reason) {
        const QString text = QString::fromStdString(reason);
        QMetaObject::invokeMethod(this, [this, text] { emit lost(text); }, Qt::QueuedConnection);
    };
    char buffer[4096];
    while (!_stop) {
        QByteArray outgoing;
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            // Swapping takes the whole queue and leaves it empty, so the lock is held only for the
            // swap and never during port I/O.
            outgoing.swap(_outgoing);
        }
        if (!outgoing.isEmpty()) {
            const platform::SerialPort::Result put = _port->write(outgoing.constData(), std::size_t(outgoing.size()),
                                                                  kWriteTimeout);
            // A line that takes nothing drops the bytes, as a stuck serial line would.
            if (put.status == platform::SerialPort::Status::HangUp || put.status == platform::SerialPort::Status::Error)
                return lose(put.error);
        }
        const platform::SerialPort::Result got = _port->read(buffer, sizeof buffer, kPollInterval);
        switch (got.status) {
        case platform::SerialPort::Status::Done: {
            const QByteArray bytes(buffer, int(got.count));
            QMetaObject::invokeMethod(this, [this, bytes] { emit bytesReceived(bytes); }, Qt::QueuedConnection);
            break;
        }
        case platform::SerialPort::Status::Timeout:
            break;
        case platform::SerialPort::Status::HangUp:
        case platform::SerialPort::Status::Error:
            // Returning ends the worker; an empty error text is reported as "hung up".
            return lose(got.error.empty() ? std::string("hung up") : got.error);
        }
    }
}
