/*
 * Owns a serial port and a writer thread. Each periodic writeData_signal from the thread makes the
 * link send the MAC query, and each non-empty chunk the port reads is logged as hex and passed to
 * the byte handler. The port is opened in the constructor before the thread starts. If the port is
 * not listed or fails to open, the thread still starts.
 */
#include "SerialLink.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>

#include "MyThread.h"

namespace {
constexpr int kMaxDumpBytes = 2000;

void applyFixedSettings(QSerialPort& port)
{
    port.setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
}
} // namespace

SerialLink::SerialLink(const QString& portSetting, BytesHandler onBytes, QObject* parent,
                       std::chrono::milliseconds period)
    : QObject(parent)
    , _port(new QSerialPort(this))
    , _thread(new MyThread(this, period))
    , _onBytes(std::move(onBytes))
{
    openPort(portSetting);
    connect(_port, &QSerialPort::readyRead, this, &SerialLink::readyRead_slot);
    connect(_thread, &MyThread::writeData_signal, this, &SerialLink::writeData_slot);
    _thread->start();
}

SerialLink::~SerialLink()
{
    stop();
}

void SerialLink::stop()
{
    _thread->requestStop();
    _thread->wait();
}

QString SerialLink::devicePath(const QString& portSetting)
{
    if (portSetting.startsWith('/'))
        return portSetting;
    // Example: "COM3" becomes /dev/ttyS2, while "COM0" and "com3" do not match and become
    // /dev/COM0 and /dev/com3.
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*)$"));
    const QRegularExpressionMatch m = com.match(portSetting);
    if (m.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return "/dev/" + portSetting;
}

void SerialLink::openPort(const QString& portSetting)
{
    const QString device = devicePath(portSetting);
    // A device path (a pty, a USB adapter) is opened as given; a port name must be one the
    // system lists, as only listed ports are real serial ports.
    bool listed = portSetting.startsWith('/');
    if (!listed) {
        // The /dev/ prefix is cut off because the listed port names are compared without it, as
        // ttyS0 rather than /dev/ttyS0.
        const QString wanted = device.mid(QStringLiteral("/dev/").size());
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
            qDebug().noquote() << info.portName();
            if (info.portName() == wanted)
                listed = true;
        }
    }
    if (!listed)
        return;
    qDebug().noquote() << portSetting + "-------------";
    _port->setPortName(device);
    applyFixedSettings(*_port);
    if (_port->open(QIODevice::ReadWrite)) {
        // The fixed settings are applied again once the port is open, so the open device carries
        // them.
        applyFixedSettings(*_port);
        qDebug() << "(V60E4) ==>open com success";
    } else {
        qDebug() << "(V60E4) ==>open com failed";
    }
}

bool SerialLink::isOpen() const
{
    return _port->isOpen();
}

QByteArray SerialLink::queryMacRequest()
{
    // Fixed bytes the board expects, including its checksum 5C and the trailing 01.
    static const char bytes[] = {'\x7F', '\x09', '\x99', '\xA2', '\xB3', '\xC4', '\x02',
                                 '\xFF', '\xA0', '\xA0', '\x5C', '\xCF', '\x01'};
    return QByteArray(bytes, sizeof bytes);
}

void SerialLink::writeData_slot()
{
    _port->write(queryMacRequest());
}

QString SerialLink::receiveLogLine(const QByteArray& bytes)
{
    QString hex;
    // Only the first 2000 bytes are dumped, each as two upper-case hex digits and a space, while
    // len reports the full size. For the bytes 7F 0A the line ends "7F 0A ,len=2".
    const int dumped = std::min<int>(bytes.size(), kMaxDumpBytes);
    hex.reserve(dumped * 3);
    for (int i = 0; i < dumped; ++i)
        hex += QStringLiteral("%1 ").arg(static_cast<unsigned char>(bytes[i]), 2, 16, QChar('0')).toUpper();
    return QStringLiteral("(V60E4) ==> data recv ==") + hex + QStringLiteral(",len=") + QString::number(bytes.size());
}

void SerialLink::readyRead_slot()
{
    const QByteArray bytes = _port->readAll();
    // Empty reads reach neither the log nor the handler.
    if (bytes.isEmpty())
        return;
    qDebug().noquote() << receiveLogLine(bytes);
    // With a null handler, the bytes are only logged.
    if (_onBytes)
        _onBytes(bytes);
}
