#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

class QSerialPort;
class MyThread;

// The serial line to the display's board: asks it for its MAC address every period and
// hands whatever it answers to the discovery. GUI thread only, except the writer thread.
class SerialLink : public QObject {
    Q_OBJECT
public:
    // Receives every chunk read from the port, in order.
    using BytesHandler = std::function<void(const QByteArray&)>;

    // portSetting: settings.ini [serial] port ("COM1" by default). Opens the port, then
    // starts the writer thread.
    SerialLink(const QString& portSetting, BytesHandler onBytes, QObject* parent = nullptr,
               std::chrono::milliseconds period = std::chrono::seconds(10));
    ~SerialLink() override;

    // The device a port setting names: "/..." as given, "COMn" the n-th serial device
    // (/dev/ttyS<n-1>), any other name below /dev.
    static QString devicePath(const QString& portSetting);
    // The request the board answers with its MAC: 7F 09 99 A2 B3 C4 02 FF A0 A0 5C CF 01.
    static QByteArray queryMacRequest();
    // "(V60E4) ==> data recv ==" line: hex of at most the first 2000 bytes, then ",len=".
    static QString receiveLogLine(const QByteArray& bytes);

    bool isOpen() const;
    MyThread* writerThread() const { return _thread; }

    // Stops the writer promptly and waits for it; called on quit and by the destructor.
    void stop();

public slots:
    void writeData_slot();
    void readyRead_slot();

private:
    void openPort(const QString& portSetting);

    QSerialPort* _port;
    MyThread* _thread;
    BytesHandler _onBytes;
};
