/*
 * Checks how signals of the shared g_pubCom object reach a receiver, and what its dataFolderPath
 * traces. A signal raised on another thread must arrive queued on the test's thread, with its
 * argument, in the order raised. A signal raised on the test's thread must run its slot before
 * emit returns. Receiver notes each slot call and its thread, then emits received so a QSignalSpy
 * can wait for it. Each test disconnects its stack Receiver from g_pubCom at the end, because
 * g_pubCom outlives it.
 */
#include <QSignalSpy>
#include <QThread>
#include <gmock/gmock.h>
#include <thread>

#include "Logging.h"
#include "PUBComClass.h"

namespace {
// Stands in for the main window: records what reached it and on which thread.
class Receiver : public QObject {
    Q_OBJECT
public:
    QStringList calls;
    QList<QThread*> threads;

public slots:
    // Each slot turns its call into one text entry, so a test can compare calls against a
    // QStringList.
    void slot_openWindowsApp(QString name) { record("open " + name); }
    void slot_TcpconnectSendallapp() { record("sendall"); }
    void slot_TimerCheckdeleteapp() { record("check"); }

signals:
    void received();

private:
    void record(const QString& call)
    {
        calls << call;
        threads << QThread::currentThread();
        // Emitted last, after both lists are updated, so a woken spy always sees the matching
        // entry.
        emit received();
    }
};

// Filled by capture while it is the installed Qt message handler, and cleared at the start of the
// test that uses it.
QStringList g_captured;
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_captured << message;
}
} // namespace

TEST(SignalHub, SignalFromAnotherThreadReachesTheGuiThreadQueuedWithItsArgument)
{
    Receiver receiver;
    QObject::connect(&g_pubCom, SIGNAL(signal_openWindowsApp(QString)), &receiver, SLOT(slot_openWindowsApp(QString)));
    QSignalSpy spy(&receiver, &Receiver::received);
    {
        QString name = QStringLiteral("abc");
        // Name is captured by reference and changed right after the thread ends, so "open abc"
        // arriving later shows that the queued call holds the value from emit time.
        std::thread raiser([&name] { emit g_pubCom.signal_openWindowsApp(name); });
        raiser.join();
        name = QStringLiteral("changed after raising");
    }
    EXPECT_TRUE(receiver.calls.isEmpty()); // queued, not run on the raising thread
    // spy.wait spins the event loop for up to 5000 ms, and that loop is what delivers the queued
    // slot call.
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(receiver.calls, QStringList{"open abc"});
    EXPECT_EQ(receiver.threads.value(0), QThread::currentThread());
    QObject::disconnect(&g_pubCom, nullptr, &receiver, nullptr);
}

TEST(SignalHub, ConnectionEventsArriveInTheOrderRaised)
{
    Receiver receiver;
    QObject::connect(&g_pubCom, SIGNAL(signal_TcpconnectSendallapp()), &receiver, SLOT(slot_TcpconnectSendallapp()));
    QObject::connect(&g_pubCom, SIGNAL(signal_TimerCheckdeleteapp()), &receiver, SLOT(slot_TimerCheckdeleteapp()));
    std::thread link([] {
        emit g_pubCom.signal_TcpconnectSendallapp();
        emit g_pubCom.signal_TimerCheckdeleteapp();
    });
    link.join();
    // The spy is made only after the thread has ended, yet it still sees both calls, because
    // queued events wait for the loop that wait runs.
    QSignalSpy spy(&receiver, &Receiver::received);
    // Loops until both calls have arrived, or until one wait times out.
    while (receiver.calls.size() < 2 && spy.wait(5000)) {
    }
    EXPECT_EQ(receiver.calls, (QStringList{"sendall", "check"}));
    QObject::disconnect(&g_pubCom, nullptr, &receiver, nullptr);
}

TEST(SignalHub, GuiThreadSignalRunsItsSlotBeforeReturning)
{
    Receiver receiver;
    QObject::connect(&g_pubCom, SIGNAL(signal_openWindowsApp(QString)), &receiver, SLOT(slot_openWindowsApp(QString)));
    // Sender and receiver are on the same thread here, so the connection calls the slot directly
    // and no event loop is run.
    emit g_pubCom.signal_openWindowsApp("direct");
    EXPECT_EQ(receiver.calls, QStringList{"open direct"});
    QObject::disconnect(&g_pubCom, nullptr, &receiver, nullptr);
}

TEST(SignalHub, TracingDataFolderNamesBothPaths)
{
    g_captured.clear();
    // The capturing handler is in place only around this call, and the previous one is back before
    // the EXPECTs report.
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    const QString path = g_pubCom.dataFolderPath();
    qInstallMessageHandler(previous);
    EXPECT_EQ(path, dataFolderPath());
    // Exactly two messages, in this order: the preferred path, then the path returned.
    EXPECT_EQ(g_captured, (QStringList{"dataPath: " + preferredDataFolderPath(), "UserDataPath: " + path}));
}

#include "SignalHubTest.moc"
