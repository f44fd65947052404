#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>

#include "BasicUdpServer.h"
#include "CheckReport.h"
#include "LinkTimings.h"

class AssistantHostFinder;
class LinkProbe;
class SerialLink;
class Settings;

// The self-check: the display side of the program without a window, run once from the settings
// to the first answered heartbeat, reporting each step as it happens. It opens the serial port,
// asks the board for the display's MAC, sends FindHost, connects and beats like the program, and
// stores the MAC in settingMac.ini as the program does; it publishes nothing, answers no request
// of the display and opens nothing. GUI thread only.
class LinkCheck : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::chrono::seconds budget{45};
        unsigned short udpPort = BasicUdpServer::kDefaultPort;
        // QueryMac is asked at once and then at this period.
        std::chrono::milliseconds serialPeriod{2000};
        tessel::net_::LinkTimings timings = checkTimings();
    };

    // The program's link timings with discovery a little brisker, for a check of under a minute.
    static tessel::net_::LinkTimings checkTimings();

    LinkCheck(const Settings& settings, Options options, QObject* parent = nullptr);
    ~LinkCheck() override;

    // Runs the steps: stepDone for each line as it is found, then finished once.
    void start();
    bool isFinished() const { return _finished; }
    const CheckReport& report() const { return _report; }

signals:
    void stepDone(const CheckStep& step);
    void finished(CheckResult result);

private:
    void startSerial();
    void onSerialFault(const QString& reason);
    void look();
    void onHostFound(const QString& address, int port);
    void onConnected();
    void onConnectFailed();
    void onHeartbeatAnswered();
    void onDeadline();
    void add(const CheckStep& step);
    void finish();
    void stopAll();
    QString targets() const;
    std::chrono::seconds elapsed() const;

    const Settings& _settings;
    Options _options;
    std::unique_ptr<AssistantHostFinder> _finder;
    std::unique_ptr<LinkProbe> _probe;
    std::unique_ptr<SerialLink> _serial;
    QTimer _look;
    QTimer _deadline;
    QElapsedTimer _clock;
    CheckReport _report;

    bool _serialOpen = false;
    bool _macKnown = false;
    bool _findHostSent = false;
    bool _displayAnswered = false;
    bool _connected = false;
    bool _finished = false;
    QString _serialFault; // a fault of the port after it opened
    QString _displayAddress;
    int _displayPort = 0;
};
