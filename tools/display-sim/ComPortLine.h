#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "SerialLine.h"

namespace platform {
class SerialPort;
}

// The display's end of the serial line on a serial port this program opens (9600 8N1), for a
// system without ptys or a real cable. One worker thread owns the port: it writes what write()
// queued and reads what arrives, handing the bytes to this object's thread.
class ComPortLine : public SerialLine {
    Q_OBJECT
public:
    explicit ComPortLine(QObject* parent = nullptr);
    ~ComPortLine() override;

    // Opens the port named as the assistant's serial port setting names it ("COM5", or a device
    // path); empty when it opened, else the reason. A line opens one port, once.
    QString open(const QString& name);

    QString kind() const override { return QStringLiteral("port"); }
    QString path() const override { return _name; }
    void write(const QByteArray& bytes) override;

private:
    void run();

    QString _name;
    std::unique_ptr<platform::SerialPort> _port;
    std::mutex _mutex;
    QByteArray _outgoing; // guarded by _mutex
    std::atomic<bool> _stop{false};
    std::thread _worker;
};
