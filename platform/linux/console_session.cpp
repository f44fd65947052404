#include "console_session.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <atomic>
#include <mutex>
#include <unistd.h>

// The session manager is asked through QtDBus: the toolkit's own D-Bus binding, which the program
// already ships with Qt, delivers the session's signals through the event loop the program runs
// anyway, so no thread of its own and no second bus library are needed.
namespace platform::logind {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kActive = QStringLiteral("Active");
// A session manager that does not answer must not hold the program's start for long.
constexpr int kCallTimeoutMs = 5000;

// Receives the session's PropertiesChanged signal on the thread that made it.
class SessionListener : public QObject {
    Q_OBJECT
public:
    explicit SessionListener(std::function<void(const QVariantMap&, const QStringList&)> onChange)
        : _onChange(std::move(onChange))
    {
    }

public slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
    {
        if (interface == kSession)
            _onChange(changed, invalidated);
    }

private:
    std::function<void(const QVariantMap&, const QStringList&)> _onChange;
};

} // namespace platform::logind

namespace platform {

using namespace logind;

struct ConsoleSession::Native {
    ChangeHandler onChange;
    QString connectionName; // set for a private bus, which is closed again at the end
    QDBusConnection bus{QString()};
    QString sessionPath;
    std::unique_ptr<SessionListener> listener;
    std::atomic<bool> active{true};
    mutable std::mutex sourceLock;
    std::string source;

    QDBusMessage call(const QString& path, const QString& interface, const QString& method, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
        message.setArguments(arguments);
        return bus.call(message, QDBus::Block, kCallTimeoutMs);
    }

    // This process's session, or the reason there is none.
    bool findSession(unsigned processId, QString& why)
    {
        QDBusMessage reply = call(kManagerPath, kManager, QStringLiteral("GetSessionByPID"),
                                  {QVariant::fromValue(uint(processId ? processId : ::getpid()))});
        if (reply.type() != QDBusMessage::ReplyMessage && processId == 0 && qEnvironmentVariableIsSet("XDG_SESSION_ID")) {
            // A program started outside the session's process tree (a user service) still names it.
            reply = call(kManagerPath, kManager, QStringLiteral("GetSession"), {qEnvironmentVariable("XDG_SESSION_ID")});
        }
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            why = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
            return false;
        }
        sessionPath = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        return !sessionPath.isEmpty();
    }

    // The session's Active property; when it cannot be read, ok is false and the session counts as active.
    bool readActive(bool& ok)
    {
        const QDBusMessage reply = call(sessionPath, kProperties, QStringLiteral("Get"), {kSession, kActive});
        ok = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
        return ok ? reply.arguments().constFirst().value<QDBusVariant>().variant().toBool() : true;
    }

    void setSource(std::string text)
    {
        std::lock_guard lock(sourceLock);
        source = std::move(text);
    }

    void update(bool now)
    {
        if (active.exchange(now) != now && onChange)
            onChange(now);
    }

    void changed(const QVariantMap& values, const QStringList& invalidated)
    {
        if (values.contains(kActive)) {
            update(values.value(kActive).toBool());
        } else if (invalidated.contains(kActive)) {
            bool ok = false;
            const bool now = readActive(ok);
            if (ok)
                update(now);
        }
    }
};

ConsoleSession::ConsoleSession(ChangeHandler onChange, const SessionContext& context)
    : _native(std::make_unique<Native>())
{
    Native& n = *_native;
    n.onChange = std::move(onChange);
    if (context.busAddress.empty()) {
        n.bus = QDBusConnection::systemBus();
    } else {
        static std::atomic<int> count{0};
        n.connectionName = QStringLiteral("corvane-console-session-%1").arg(++count);
        n.bus = QDBusConnection::connectToBus(QString::fromStdString(context.busAddress), n.connectionName);
    }
    if (!n.bus.isConnected()) {
        n.setSource("no system bus (" + n.bus.lastError().message().toStdString() + "): the session counts as active");
        return;
    }
    QString why;
    if (!n.findSession(context.processId, why)) {
        n.setSource("no logind session for this process (" + why.toStdString() + "): the session counts as active");
        return;
    }
    // Listening before the first read, so a change between the two is not missed.
    n.listener = std::make_unique<SessionListener>(
        [&n](const QVariantMap& values, const QStringList& invalidated) { n.changed(values, invalidated); });
    n.bus.connect(kService, n.sessionPath, kProperties, QStringLiteral("PropertiesChanged"), n.listener.get(),
                  SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    bool ok = false;
    n.active = n.readActive(ok);
    n.setSource("logind session " + n.sessionPath.toStdString()
                + (ok ? std::string() : " (its Active property cannot be read: the session counts as active)"));
}

ConsoleSession::~ConsoleSession()
{
    Native& n = *_native;
    if (n.listener)
        n.bus.disconnect(kService, n.sessionPath, kProperties, QStringLiteral("PropertiesChanged"), n.listener.get(),
                         SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    n.listener.reset();
    if (!n.connectionName.isEmpty()) {
        n.bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(n.connectionName);
    }
}

bool ConsoleSession::active() const
{
    return _native->active.load();
}

std::string ConsoleSession::source() const
{
    std::lock_guard lock(_native->sourceLock);
    return _native->source;
}

} // namespace platform

#include "console_session.moc"
