#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// Process-wide relay: events raised on any thread reach the GUI thread's slots queued.
class PUBComClass : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Data folder, tracing form: logs "dataPath: " and "UserDataPath: " on the debug stream.
    QString dataFolderPath();

signals:
    void signal_openWindowsApp(QString name);
    void signal_TcpconnectSendallapp();
    void signal_TimerCheckdeleteapp();
    void signal_Timerstop();
    void SignalFileNameTooLong();
    void signalcloseUpload();

    // The parts of the link's state, raised where each changes, on any thread; the run's owner
    // keeps them as one value on the GUI thread.
    // The serial line to the board opened (reason empty) or became unusable.
    void signal_serialLineChanged(QString port, bool open, QString reason);
    // The display answered with its MAC (six decimal numbers joined by ':').
    void signal_displayMacKnown(QString mac);
    // Discovery started (since: when) or stopped.
    void signal_discoveryChanged(bool looking, QDateTime since);
    void signal_linkConnected(QString address, int port, QDateTime since);
    // The link went down, or a connect failed.
    void signal_linkDropped(QString reason, QDateTime at);
    // The whole favourites list reached the display.
    void signal_favouritesPublished(int count, QDateTime at);
};

// The single hub instance, built before main runs.
extern PUBComClass g_pubCom;
