/*
 * Tests platform::ConsoleSession, which tells whether this process's login session is active and
 * calls back when that changes. PrivateBus starts a dbus-daemon on a socket in a temporary folder
 * and serves two test objects on a thread of their own. FakeLoginManager answers GetSessionByPID
 * with one fixed session path, and only for the pid in sessionPid. FakeSession exposes an Active
 * property. announce sends PropertiesChanged signals the way the session manager does. Each test
 * builds ConsoleSession with a SessionContext holding the bus address and, in one test, another
 * pid. Whenever no session can be found, the session must count as active.
 */
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>
#include <atomic>
#include <gmock/gmock.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "Waiting.h"
#include "console_session.h"

// The Linux session watch against a stand-in session manager on a private bus that the test
// starts itself: the machine's own session manager and sessions are never asked.
namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_31");

class FakeLoginManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // Atomic because the test's thread writes it while the serving thread reads it.
    std::atomic<uint> sessionPid{0};

public slots:
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        // sendErrorReply turns the reply into a D-Bus error, and Qt then drops the path returned
        // below.
        if (pid != sessionPid)
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"),
                           QStringLiteral("PID %1 does not belong to any known session").arg(pid));
        return QDBusObjectPath(kSessionPath);
    }
};

class FakeSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool Active READ Active)
public:
    // The test's thread sets this while the serving thread answers property reads, including the
    // read done after an invalidation.
    std::atomic<bool> active{true};
    bool Active() const { return active; }
};

// dbus-daemon on a socket in a temporary folder, with the stand-in manager and one session
// served from a thread of their own (the watch's calls block the test's thread).
class PrivateBus {
public:
    // The daemon prints its address as the first line on stdout. If it does not start or print
    // within 30 seconds, _address stays empty, which the tests check through address().
    PrivateBus()
    {
        _daemon.start(QStringLiteral("dbus-daemon"),
                      {"--session", "--nofork", "--nopidfile", "--print-address",
                       "--address=unix:path=" + _dir.path() + "/bus"});
        if (_daemon.waitForStarted(30000) && _daemon.waitForReadyRead(30000))
            _address = QString::fromUtf8(_daemon.readLine()).trimmed();
        _serving.start();
    }
    // Teardown order: take the service name off the bus, close the named connection, and stop the
    // serving thread before deleting the objects that live in it. The daemon is stopped last.
    ~PrivateBus()
    {
        if (_registered) {
            QDBusConnection bus(QStringLiteral("fake-logind"));
            bus.unregisterService(QStringLiteral("org.freedesktop.login1"));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
        _serving.quit();
        _serving.wait();
        manager.reset();
        session.reset();
        corvane::test::stopProcess(_daemon);
    }

    std::string address() const { return _address.toStdString(); }

    // Puts the session manager on the bus, with this process in the session.
    bool serveLogind()
    {
        // A connection named apart from the one ConsoleSession opens, so the answers come from a
        // second bus client.
        QDBusConnection bus = QDBusConnection::connectToBus(_address, QStringLiteral("fake-logind"));
        manager->sessionPid = uint(::getpid());
        // Moved before registering, so calls reach them on _serving while the test's thread is
        // blocked inside ConsoleSession's synchronous calls.
        manager->moveToThread(&_serving);
        session->moveToThread(&_serving);
        // The && chain stops at the first failed registration, and the service name is claimed
        // only after both object paths are in place.
        _registered = bus.registerObject(QStringLiteral("/org/freedesktop/login1"), manager.get(),
                                         QDBusConnection::ExportAllSlots)
            && bus.registerObject(kSessionPath, session.get(), QDBusConnection::ExportAllProperties)
            && bus.registerService(QStringLiteral("org.freedesktop.login1"));
        return _registered;
    }

    // PropertiesChanged as the session manager sends it.
    void announce(const QString& interface, const QVariantMap& changed, const QStringList& invalidated = {})
    {
        // The body is the interface name, the map of changed values and the list of invalidated
        // names, in that order.
        QDBusMessage signal = QDBusMessage::createSignal(kSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << interface << changed << invalidated;
        QDBusConnection(QStringLiteral("fake-logind")).send(signal);
    }

    std::unique_ptr<FakeLoginManager> manager = std::make_unique<FakeLoginManager>();
    std::unique_ptr<FakeSession> session = std::make_unique<FakeSession>();

private:
    QTemporaryDir _dir;
    QProcess _daemon;
    QString _address;
    QThread _serving;
    bool _registered = false;
};

const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

} // namespace

// Two ways of having no session manager: nothing listens at the address, or a running bus has no
// service registered because serveLogind is never called. Either way the session is active,
// source() explains why, and the callback never runs.
TEST(ConsoleSession, WithoutASessionManagerTheSessionCountsAsActive)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address().empty());
    struct Case {
        std::string name;
        std::string address;
        std::string source;
    };
    // The temporary folder object is destroyed at once, so nothing exists at the path built from
    // it.
    const std::vector<Case> cases = {
        {"no bus at the address", "unix:path=" + QTemporaryDir().path().toStdString() + "/none", "no system bus"},
        {"a bus without logind", bus.address(), "no logind session for this process"},
    };
    for (const Case& c : cases) {
        platform::SessionContext context;
        context.busAddress = c.address;
        int changes = 0;
        platform::ConsoleSession session([&](bool) { ++changes; }, context);
        EXPECT_TRUE(session.active()) << c.name;
        EXPECT_THAT(session.source(), testing::HasSubstr(c.source)) << c.name;
        EXPECT_THAT(session.source(), testing::HasSubstr("counts as active")) << c.name;
        EXPECT_EQ(changes, 0) << c.name;
    }
}

// The session starts inactive. Only an Active change on the session interface may call back. The
// announcements are sent in order on one connection, so once the second change arrives, the three
// ignored signals have been handled too.
TEST(ConsoleSession, FollowsTheActivePropertyOfThisProcesssSession)
{
    PrivateBus bus;
    bus.session->active = false;
    ASSERT_TRUE(bus.serveLogind());
    platform::SessionContext context;
    context.busAddress = bus.address();
    std::vector<bool> changes;
    platform::ConsoleSession session([&](bool active) { changes.push_back(active); }, context);
    EXPECT_FALSE(session.active()) << session.source();
    EXPECT_THAT(session.source(), testing::HasSubstr(kSessionPath.toStdString()));

    // The value carried by the signal, as logind sends it.
    bus.announce(kSession, {{"Active", true}});
    ASSERT_TRUE(corvane::test::waitFor([&] { return changes.size() == 1; }));
    EXPECT_TRUE(session.active());

    // Other properties, other interfaces and a repeated value change nothing.
    bus.announce(kSession, {{"IdleHint", true}});
    bus.announce(QStringLiteral("org.freedesktop.login1.User"), {{"Active", false}});
    bus.announce(kSession, {{"Active", true}});
    // A property only said to have changed is read again.
    bus.session->active = false;
    bus.announce(kSession, {}, {"Active"});
    ASSERT_TRUE(corvane::test::waitFor([&] { return changes.size() == 2; }));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(session.active());
}

// The pid in the context is one above this process's, so GetSessionByPID answers with an error.
// The session then counts as active, and source() carries the error message.
TEST(ConsoleSession, ASessionOfAnotherProcessIsNotTakenForThisOne)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.serveLogind());
    platform::SessionContext context;
    context.busAddress = bus.address();
    context.processId = uint(::getpid()) + 1;
    platform::ConsoleSession session([](bool) {}, context);
    EXPECT_TRUE(session.active());
    EXPECT_THAT(session.source(), testing::HasSubstr("does not belong to any known session"));
}

#include "ConsoleSessionTest.moc"
