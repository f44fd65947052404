/*
 * Keeps a serial line to the display's board on a thread of its own. The writer thread's periodic
 * writeData_slot only sets _requestDue. portLoop, woken through _wake, then reopens the port if it
 * is closed and writes queryMacRequest. Between requests it reads in kReadWait slices, appends to
 * _received and queues readyRead_slot, which hands the bytes to the handler on the GUI thread.
 * _lock guards every flag, the buffer and the fault state shared by both threads, while port calls
 * run unlocked so isOpen and lastFault never wait on I/O.
 */
#include "SerialLink.h"

#include <QDebug>
#include <exception>

#include "MyThread.h"
#include "PUBComClass.h"
#include "serial_device_name.h"
#include "serial_port.h"

namespace {
constexpr int kMaxDumpBytes = 2000;
constexpr int kBaud = 9600;
// How long the port's thread waits for bytes before it looks for a due request or a stop.
constexpr std::chrono::milliseconds kReadWait(200);
constexpr std::chrono::milliseconds kWriteWait(1000);
// Bytes read but not yet handled: beyond this the port's thread stops reading until the GUI
// thread has caught up, so a flooding peer cannot grow the program without bound.
constexpr int kMaxPending = 64 * 1024;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

SerialLink::SerialLink(const QString& portSetting, BytesHandler onBytes, QObject* parent,
                       std::chrono::milliseconds period, int faultsHeldBack)
    : QObject(parent)
    , _device(devicePath(portSetting))
    , _thread(new MyThread(this, period))
    , _onBytes(std::move(onBytes))
    , _port(std::make_unique<platform::SerialPort>())
    , _faultsHeldBack(faultsHeldBack)
{
    qDebug().noquote() << portSetting + "-------------";
    {
        // tryOpen expects the lock to be held and releases it around open, so the first open
        // attempt happens here, before either thread exists.
        std::unique_lock lock(_lock);
        tryOpen(lock);
    }
    // The port thread is started after the first open attempt and before the writer, so the loop
    // exists by the time the first request is due.
    _portThread = std::thread([this] { portLoop(); });
    connect(_thread, &MyThread::writeData_signal, this, &SerialLink::writeData_slot);
    _thread->start();
}

SerialLink::~SerialLink()
{
    stop();
}

// The writer is stopped and joined first, so no further period arrives. Then _stopping is set
// under the lock and _wake notified, which ends a wait in portLoop. A read in progress returns
// within kReadWait, and the loop sees the flag once it relocks.
void SerialLink::stop()
{
    _thread->requestStop();
    _thread->wait();
    {
        std::lock_guard lock(_lock);
        _stopping = true;
    }
    _wake.notify_all();
    if (_portThread.joinable())
        _portThread.join();
}

QString SerialLink::devicePath(const QString& portSetting)
{
    return fromStd(platform::serialDeviceName(portSetting.toStdString()));
}

bool SerialLink::isOpen() const
{
    std::lock_guard lock(_lock);
    return _open;
}

QString SerialLink::lastFault() const
{
    std::lock_guard lock(_lock);
    return _open ? QString() : fromStd(_lastFault);
}

QByteArray SerialLink::queryMacRequest()
{
    // Fixed bytes the board expects, including its checksum 5C and the trailing 01.
    static const char bytes[] = {'\x7F', '\x09', '\x99', '\xA2', '\xB3', '\xC4', '\x02',
                                 '\xFF', '\xA0', '\xA0', '\x5C', '\xCF', '\x01'};
    return QByteArray(bytes, sizeof bytes);
}

QString SerialLink::receiveLogLine(const QByteArray& bytes)
{
    QString hex;
    // Each byte takes three characters ("7F "), hence the reservation. Bytes 7F 09 give "(V60E4)
    // ==> data recv ==7F 09 ,len=2", and a 5000-byte chunk dumps 2000 bytes but ends ",len=5000".
    const int dumped = std::min<int>(bytes.size(), kMaxDumpBytes);
    hex.reserve(dumped * 3);
    for (int i = 0; i < dumped; ++i)
        hex += QStringLiteral("%1 ").arg(static_cast<unsigned char>(bytes[i]), 2, 16, QChar('0')).toUpper();
    return QStringLiteral("(V60E4) ==> data recv ==") + hex + QStringLiteral(",len=") + QString::number(bytes.size());
}

void SerialLink::writeData_slot()
{
    {
        std::lock_guard lock(_lock);
        // Only a flag is set: the open and write happen on the port thread, and periods that
        // arrive while a request is pending merge into one.
        _requestDue = true;
    }
    _wake.notify_all();
}

void SerialLink::readyRead_slot()
{
    QByteArray bytes;
    {
        std::lock_guard lock(_lock);
        // Taking the whole buffer empties it, so the next read queues a new readyRead_slot; the
        // notify lets a loop held at kMaxPending read again.
        bytes.swap(_received);
    }
    _wake.notify_all();
    if (bytes.isEmpty())
        return;
    qDebug().noquote() << receiveLogLine(bytes);
    if (_onBytes)
        _onBytes(bytes);
}

void SerialLink::portLoop()
{
    try {
        char buffer[4096];
        std::unique_lock lock(_lock);
        while (!_stopping) {
            // A due request is served before any read, and continue rechecks _stopping.
            if (_requestDue) {
                _requestDue = false;
                if (!_open)
                    tryOpen(lock);
                if (_open)
                    sendRequest(lock);
                continue;
            }
            // While the port is closed, or 64 KiB wait unhandled, the thread sleeps until a stop,
            // a request, or the GUI thread drains _received.
            if (!_open || _received.size() >= kMaxPending) {
                _wake.wait(lock, [this] {
                    return _stopping || _requestDue || (_open && _received.size() < kMaxPending);
                });
                continue;
            }
            // The lock is released for the read so the GUI thread can swap _received and set flags
            // meanwhile.
            lock.unlock();
            const platform::SerialPort::Result r = _port->read(buffer, sizeof buffer, kReadWait);
            lock.lock();
            switch (r.status) {
            case platform::SerialPort::Status::Done: {
                const bool wasEmpty = _received.isEmpty();
                _received.append(buffer, int(r.count));
                // Only the first chunk after a drain queues readyRead_slot; later chunks join the
                // same buffer, so at most one call is pending.
                if (wasEmpty)
                    QMetaObject::invokeMethod(this, &SerialLink::readyRead_slot, Qt::QueuedConnection);
                break;
            }
            case platform::SerialPort::Status::Timeout:
                break;
            case platform::SerialPort::Status::HangUp:
            case platform::SerialPort::Status::Error:
                closeAfterFault(r.error);
                break;
            }
        }
    } catch (const std::exception& e) {
        // After an exception no further reads or requests happen on this link.
        qWarning() << "(V60E4) serial port thread stopped:" << e.what();
    }
}

void SerialLink::tryOpen(std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    const std::string error = _port->open(_device.toStdString(), kBaud);
    lock.lock();
    _open = error.empty();
    if (_open) {
        _lastFault.clear();
        // Once the port opens, a later failure is logged and, if no fault was raised yet, raised
        // at once without being held back.
        _faultsHeldBack = 0;
        qDebug().noquote() << "(V60E4) ==>open com success:" << _device;
        emit g_pubCom.signal_serialLineChanged(_device, true, QString());
        return;
    }
    reportFault(error, "(V60E4) ==>open com failed:");
}

void SerialLink::sendRequest(std::unique_lock<std::mutex>& lock)
{
    const QByteArray request = queryMacRequest();
    lock.unlock();
    const platform::SerialPort::Result r = _port->write(request.constData(), std::size_t(request.size()), kWriteWait);
    lock.lock();
    // A line that takes no bytes in time is left alone: the next request follows a period later.
    if (r.status == platform::SerialPort::Status::HangUp || r.status == platform::SerialPort::Status::Error)
        closeAfterFault(r.error);
}

// Called with _lock held; only tryOpen at the next due request opens the port again.
void SerialLink::closeAfterFault(const std::string& reason)
{
    _port->close();
    _open = false;
    reportFault(_device.toStdString() + ": " + reason, "(V60E4) ==>com closed, opened again at the next request:");
}

void SerialLink::reportFault(const std::string& reason, const char* what)
{
    // A port that stays unusable is tried every period; its reason is logged once.
    if (reason == _lastFault)
        return;
    _lastFault = reason;
    qWarning().noquote() << what << fromStd(reason);
    emit g_pubCom.signal_serialLineChanged(_device, false, fromStd(reason));
    // signal_serialFault is raised at most once per link; later changes reach only the log and the
    // hub.
    if (_faultRaised)
        return;
    // With faultsHeldBack 2, the first two faults are only logged and sent to the hub, and the
    // third raises the signal. Since _lastFault is cleared, each repeat of the same reason counts
    // as one.
    if (_faultsHeldBack > 0) {
        --_faultsHeldBack;
        _lastFault.clear(); // the same reason at the next try is logged and raised
        return;
    }
    _faultRaised = true;
    // The emit is queued to this object's thread, so it happens on the GUI thread even when the
    // fault arises on the port thread.
    QMetaObject::invokeMethod(
        this, [this, reason = fromStd(reason)] { emit signal_serialFault(_device, reason); }, Qt::QueuedConnection);
}
