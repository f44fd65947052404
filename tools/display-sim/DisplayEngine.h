#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <cstdint>

#include "DisplayFrameReader.h"
#include "LauncherModel.h"
#include "SimEvent.h"

class SerialLine;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

struct EngineOptions {
    QByteArray mac = QByteArray::fromHex("02004c0a5e01"); // 6 bytes
    std::uint16_t udpPort = 61234;                        // where the PC broadcasts FindHost
    std::uint16_t tcpPort = 0;                            // 0: any free port
    QString linkPath;                                     // optional symbolic link to the pty
    bool serial = true;                                   // have a serial line
    QString serialPort;                                   // open this port in place of making a pty
};

// The simulated display: answers QueryMac on its serial line (a pty it makes or a port it opens), FindHost on UDP and holds the PC's TCP link,
// rebuilding the launcher from the published items and asking the PC what the display asks.
// Binds and answers on 127.0.0.1 only.
class DisplayEngine : public QObject {
    Q_OBJECT
public:
    explicit DisplayEngine(EngineOptions options, QObject* parent = nullptr);
    ~DisplayEngine() override;

    bool start();
    QString errorString() const { return _error; }

    // The pty's slave the PC opens; empty when the line is a port or there is none.
    QString ptyPath() const;
    // The pty's slave or the port opened; empty without a serial line.
    QString serialPath() const;
    std::uint16_t udpPort() const;
    std::uint16_t tcpPort() const;
    QString macText() const;
    bool isConnected() const { return _client != nullptr; }
    const LauncherModel& launcher() const { return _launcher; }

    // Requests to the PC; false when no PC is connected.
    bool openApp(const QString& name);
    bool requestInfo(std::uint16_t code);
    bool requestAllInfo();
    bool requestSleep();
    // Closes the link as a display losing the network would.
    bool dropLink();

signals:
    void event(const SimEvent& event);
    void launcherChanged();
    void infoAnswered(quint16 requestCode, const QString& answer);
    void frameLogged(const QString& channel, bool fromPc, const QByteArray& frame, const QString& codeName);
    void linkChanged(bool connected);

private:
    void emitEvent(SimEvent::Kind kind, const QString& line);
    void logFrame(const char* channel, bool fromPc, const QByteArray& frame, std::uint16_t code);
    bool openSerialLine();
    void onSerialBytes(const QByteArray& bytes);
    void onDatagrams();
    void onNewConnection();
    void onClientBytes();
    void onClientGone();
    void handleTcpCell(const CommandCellPtr& cell);
    void handleItemCell(const CommandCellPtr& cell);
    bool sendTcp(CommandCell cell);

    EngineOptions _options;
    QString _error;
    SerialLine* _serial = nullptr;
    QUdpSocket* _udp = nullptr;
    QTcpServer* _server = nullptr;
    QTcpSocket* _client = nullptr;
    DisplayFrameReader _serialReader;
    DisplayFrameReader _udpReader;
    DisplayFrameReader _tcpReader;
    LauncherModel _launcher;
};

// "02:00:4C:0A:5E:01" as 6 bytes; empty when the text is not a MAC address.
QByteArray parseMac(const QString& text);
QString macToText(const QByteArray& mac);
