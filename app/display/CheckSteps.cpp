/*
 * Builds each CheckStep the link check reports, with one function per outcome of the settings,
 * serial, discovery and link stages, so wording, advice and failure codes live in one place.
 * Passed steps carry no advice and the Linked code. Failed steps carry the advice that checkLine
 * appends and the CheckResult that becomes the exit code. Helpers also join the discovery targets
 * into one text and turn a MAC given as decimal bytes into hex.
 */
#include "CheckSteps.h"

#include <QDir>

#include "SerialLink.h"
#include "Settings.h"

namespace CheckSteps {
namespace {
CheckStep passed(const char* step, const QString& details)
{
    return {QString::fromLatin1(step), true, details, QString(), CheckResult::Linked};
}

CheckStep failed(const char* step, const QString& details, const QString& advice, CheckResult failure)
{
    return {QString::fromLatin1(step), false, details, advice, failure};
}

QString within(std::chrono::seconds waited)
{
    return QStringLiteral("within %1 s").arg(waited.count());
}
} // namespace

CheckStep settings(const Settings& s)
{
    const QString path = QDir::toNativeSeparators(s.fileName());
    QString port = s.serialPort();
    const QString device = SerialLink::devicePath(port);
    // When SerialLink maps the configured port name to a different device path, both are shown:
    // the setting first, then the path in parentheses.
    if (device != port)
        port += QStringLiteral(" (%1)").arg(device);
    const QString values = QStringLiteral("serial port %1, discovery to %2 port %3%4")
                               .arg(port, s.broadcastIp())
                               .arg(s.broadcastPort())
                               .arg(s.broadcastSubnets() ? QStringLiteral(" and to each local network") : QString());
    // Reported problems win over a missing file. The step fails with every problem joined by "; ",
    // and the advice points at the same file. The computed values appear only in passed steps.
    if (!s.problems().isEmpty())
        return failed("settings", path + ": " + s.problems().join(QStringLiteral("; ")),
                      QStringLiteral("the values in %1").arg(path), CheckResult::Settings);
    // A missing settings file is not a failure; the step passes and says the defaults are in use.
    if (!s.fileFound())
        return passed("settings", QStringLiteral("%1 not found, the defaults are used: %2").arg(path, values));
    return passed("settings", QStringLiteral("%1 read: %2").arg(path, values));
}

CheckStep serialOpened(const QString& device)
{
    return passed("serial", QStringLiteral("%1 opened").arg(device));
}

CheckStep serialNotOpened(const QString& device, const QString& reason)
{
    // An empty reason from the caller falls back to a generic line naming the device.
    return failed("serial", reason.isEmpty() ? QStringLiteral("%1 does not open").arg(device) : reason,
                  QStringLiteral("[serial] port in settings.ini names the port of the display's serial cable, "
                                 "and that the cable or its USB adapter is plugged in"),
                  CheckResult::Serial);
}

CheckStep macAnswered(const QString& macText)
{
    return passed("serial", QStringLiteral("QueryMac answered: the display's MAC is %1").arg(displayMac(macText)));
}

CheckStep macNotAnswered(const QString& portSetting, std::chrono::seconds waited)
{
    return failed("serial", QStringLiteral("no answer to QueryMac %1").arg(within(waited)),
                  QStringLiteral("that the display is on and that its serial cable is the one on %1 "
                                 "([serial] port in settings.ini)")
                      .arg(portSetting),
                  CheckResult::NoMac);
}

QString targetList(const std::vector<std::string>& addresses, int port)
{
    // A local network's broadcast address may also be the configured one: it is named once.
    QStringList targets;
    for (const std::string& address : addresses) {
        const QString target = QStringLiteral("%1:%2").arg(QString::fromStdString(address)).arg(port);
        if (!targets.contains(target))
            targets << target;
    }
    return targets.join(QStringLiteral(", "));
}

CheckStep findHostSent(const QString& targets)
{
    return passed("discovery", QStringLiteral("FindHost sent to %1").arg(targets));
}

CheckStep findHostNotSent(const QString& targets, int udpPort, bool portBound)
{
    // An unusable UDP port is told apart from a failed send because the advice differs. The first
    // points at whatever else holds the port, the second at the settings and the network. Both
    // give NoDiscoveryAnswer.
    if (!portBound)
        return failed("discovery", QStringLiteral("UDP port %1 cannot be used, so no FindHost was sent").arg(udpPort),
                      QStringLiteral("what holds UDP port %1: another program, or the assistant of another user "
                                     "of this PC")
                          .arg(udpPort),
                      CheckResult::NoDiscoveryAnswer);
    return failed("discovery", QStringLiteral("FindHost could not be sent to %1").arg(targets),
                  QStringLiteral("[server] broadcast_ip in settings.ini and this PC's network connection"),
                  CheckResult::NoDiscoveryAnswer);
}

CheckStep findHostNotAnswered(const QString& targets, int broadcastPort, int udpPort, std::chrono::seconds waited)
{
    // Two ports are named: broadcastPort is where FindHost went, and udpPort is where the
    // display's answer comes back.
    return failed("discovery", QStringLiteral("no answer to FindHost (sent to %1) %2").arg(targets, within(waited)),
                  QStringLiteral("that the display is on the network FindHost went to ([server] broadcast_ip and "
                                 "broadcast_port in settings.ini), and that no firewall drops UDP to port %1 or "
                                 "from the display to port %2")
                      .arg(broadcastPort)
                      .arg(udpPort),
                  CheckResult::NoDiscoveryAnswer);
}

CheckStep displayAnswered(const QString& address, int port)
{
    return passed("discovery", QStringLiteral("the display answered: %1, link port %2").arg(address).arg(port));
}

CheckStep connected(const QString& address, int port)
{
    return passed("link", QStringLiteral("connected to %1:%2").arg(address).arg(port));
}

CheckStep notConnected(const QString& address, int port, std::chrono::seconds waited)
{
    return failed("link", QStringLiteral("no connection to %1:%2 %3").arg(address).arg(port).arg(within(waited)),
                  QStringLiteral("that no firewall blocks TCP from this PC to the display at that address"),
                  CheckResult::NoLink);
}

CheckStep heartbeatAnswered()
{
    return passed("link", QStringLiteral("the display answered the heartbeat"));
}

CheckStep heartbeatNotAnswered(std::chrono::seconds waited)
{
    // This separates an address that was reached but stays silent from notConnected. Both give
    // NoLink, but the advice here questions the announced address instead of a firewall.
    return failed("link", QStringLiteral("connected, but the display did not answer the heartbeat %1").arg(within(waited)),
                  QStringLiteral("that the address the display announced is the display's own"), CheckResult::NoLink);
}

QString displayMac(const QString& macText)
{
    // Turns a MAC given as six colon-separated decimal bytes into upper-case two-digit hex. For
    // example, "10:171:205:0:1:255" becomes "0A:AB:CD:00:01:FF". Any other shape, or a part that
    // is not a decimal number in 0..255, returns the text unchanged.
    const QStringList parts = macText.split(':');
    if (parts.size() != 6)
        return macText;
    QStringList hex;
    for (const QString& part : parts) {
        bool ok = false;
        const int byte = part.toInt(&ok);
        if (!ok || byte < 0 || byte > 255)
            return macText;
        // Width 2, base 16 and a '0' fill pad single digits, so 5 becomes "05".
        hex << QStringLiteral("%1").arg(byte, 2, 16, QChar('0')).toUpper();
    }
    return hex.join(':');
}

} // namespace CheckSteps
