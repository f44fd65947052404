#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class MyThread;
namespace platform {
class SerialPort;
}

// The serial line to the display's board: asks it for its MAC address every period and
// hands whatever it answers to the discovery. A port that cannot be opened, or that hangs
// up, is closed and tried again at every period, so a replugged adapter is used again.
// The port itself lives on a thread of its own; bytes reach the handler on the GUI thread.
class SerialLink : public QObject {
    Q_OBJECT
public:
    // Receives every chunk read from the port, in order.
    using BytesHandler = std::function<void(const QByteArray&)>;

    // portSetting: settings.ini [serial] port ("COM1" by default). Opens the port, then
    // starts the writer thread. faultsHeldBack: faults only logged before one is raised, for a
    // port taken over from another session's copy, which may not have let go of it yet.
    SerialLink(const QString& portSetting, BytesHandler onBytes, QObject* parent = nullptr,
               std::chrono::milliseconds period = std::chrono::seconds(10), int faultsHeldBack = 0);
    ~SerialLink() override;

    // The device a port setting names (platform::serialDeviceName): on Linux "/..." as given,
    // "COMn" the n-th serial device (/dev/ttyS<n-1>), any other name below /dev; on Windows the
    // port name itself.
    static QString devicePath(const QString& portSetting);
    // The request the board answers with its MAC: 7F 09 99 A2 B3 C4 02 FF A0 A0 5C CF 01.
    static QByteArray queryMacRequest();
    // "(V60E4) ==> data recv ==" line: hex of at most the first 2000 bytes, then ",len=".
    static QString receiveLogLine(const QByteArray& bytes);

    // The device the link opens (devicePath of the setting).
    const QString& device() const { return _device; }
    bool isOpen() const;
    // Why the port is not open, as last logged; empty while it is open.
    QString lastFault() const;
    MyThread* writerThread() const { return _thread; }

    // Stops the writer and the port's thread promptly and waits for both; called on quit
    // and by the destructor.
    void stop();

signals:
    // The port could not be opened or failed: the device path and the system's reason.
    // Raised on the GUI thread once per link, at the first such fault. Every change between
    // open and unusable also goes to the hub (signal_serialLineChanged).
    void signal_serialFault(const QString& device, const QString& reason);

public slots:
    // One period has passed: reopen the port if it is closed, then send the request.
    void writeData_slot();
    // Hands the bytes read so far to the handler.
    void readyRead_slot();

private:
    void portLoop();
    // The caller holds _lock.
    void tryOpen(std::unique_lock<std::mutex>& lock);
    void sendRequest(std::unique_lock<std::mutex>& lock);
    void closeAfterFault(const std::string& reason);
    void reportFault(const std::string& reason, const char* what);

    const QString _device;
    MyThread* _thread;
    BytesHandler _onBytes;
    std::unique_ptr<platform::SerialPort> _port;

    mutable std::mutex _lock;
    std::condition_variable _wake;
    bool _stopping = false;
    bool _requestDue = false;
    bool _open = false;
    QByteArray _received;    // read, not yet handed to the handler
    std::string _lastFault;  // logged once until the port opens again
    bool _faultRaised = false;
    int _faultsHeldBack = 0;
    std::thread _portThread;
};
