#pragma once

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
};

// The single hub instance, built before main runs.
extern PUBComClass g_pubCom;
