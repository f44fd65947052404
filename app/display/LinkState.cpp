/*
 * Derives LinkState's status word, the user's translated line and a one-line technical summary
 * from its five parts.
 */
#include "LinkState.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
QString stamp(const QDateTime& time)
{
    return time.toString("yyyy-MM-dd hh:mm:ss");
}

// Open wins over a stored reason; a port that is not open and has no reason has simply not been
// tried yet.
QString serialPart(const LinkState::SerialLine& serial)
{
    if (serial.port.isEmpty())
        return QStringLiteral("no serial line");
    if (serial.open)
        return QStringLiteral("serial %1 open").arg(serial.port);
    if (serial.reason.isEmpty())
        return QStringLiteral("serial %1 not opened yet").arg(serial.port);
    return QStringLiteral("serial %1 not available (%2)").arg(serial.port, serial.reason);
}

QString macPart(const LinkState::DisplayMac& mac)
{
    if (mac.known)
        return QStringLiteral("display MAC %1").arg(mac.text);
    // Until this run's answer arrives, any MAC text is the one remembered from an earlier run.
    if (!mac.text.isEmpty())
        return QStringLiteral("display MAC unknown (last run's %1)").arg(mac.text);
    return QStringLiteral("display MAC unknown");
}

QString discoveryPart(const LinkState::Discovery& discovery)
{
    return discovery.looking ? QStringLiteral("discovery looking since %1").arg(stamp(discovery.since))
                             : QStringLiteral("discovery idle");
}

QString linkPart(const LinkState::Link& link)
{
    if (link.connected)
        return QStringLiteral("link to %1:%2 since %3").arg(link.address).arg(link.port).arg(stamp(link.since));
    if (!link.dropReason.isEmpty())
        return QStringLiteral("link down since %1 (%2)").arg(stamp(link.since), link.dropReason);
    return QStringLiteral("link not up yet");
}

QString publishPart(const LinkState::Publish& publish)
{
    // A null time, not a zero count, marks that nothing was published, so a publish of an empty
    // list still shows.
    if (publish.at.isNull())
        return QStringLiteral("nothing published yet");
    // One favourite gives "1 favourite"; any other count, zero included, gives "favourites".
    return QStringLiteral("last publish %1 favourite%2 at %3")
        .arg(publish.favourites)
        .arg(publish.favourites == 1 ? "" : "s")
        .arg(stamp(publish.at));
}
} // namespace

bool LinkState::serialUnavailable() const
{
    // Needs a port, not open, and a reason: a port not yet tried is not counted as unusable.
    return !serial.port.isEmpty() && !serial.open && !serial.reason.isEmpty();
}

LinkState::Word LinkState::word() const
{
    // A live link wins even without a MAC; a serial fault counts only while the MAC is unknown.
    if (link.connected)
        return Word::Connected;
    if (!mac.known && serialUnavailable())
        return Word::SerialUnavailable;
    if (!mac.known)
        return Word::WaitingForMac;
    return Word::Searching;
}

const char* LinkState::wordText(Word word)
{
    switch (word) {
    case Word::Connected: return "connected";
    case Word::Searching: return "searching";
    case Word::WaitingForMac: return "waiting-for-mac";
    case Word::SerialUnavailable: return "serial-unavailable";
    }
    // Reached only for a value outside the enum.
    return "searching";
}

QString LinkState::details() const
{
    // Fixed order: serial, MAC, discovery, link, publish, joined by "; ".
    return QStringList{serialPart(serial), macPart(mac), discoveryPart(discovery), linkPart(link),
                       publishPart(lastPublish)}
        .join(QStringLiteral("; "));
}

QString LinkState::userLine() const
{
    // Shown in the main window and its tray icon, so the window's translation context.
    switch (word()) {
    case Word::Connected:
        return QCoreApplication::translate("MainDialog", "Connected to the display (%1)").arg(link.address);
    case Word::SerialUnavailable:
        return QCoreApplication::translate("MainDialog", "The serial port %1 to the display is not available")
            .arg(serial.port);
    case Word::WaitingForMac:
        return QCoreApplication::translate("MainDialog", "Waiting for the display's answer on %1").arg(serial.port);
    // Searching leaves the switch and shares the closing line.
    case Word::Searching: break;
    }
    return QCoreApplication::translate("MainDialog", "Looking for the display…");
}
