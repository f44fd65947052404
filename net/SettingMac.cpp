/*
 * Keeps the MAC text last stored under server/broadcast_mac in an INI file in the data folder. The
 * text is read and checked once when the object is built and written back on each setMac(). A
 * mutex guards the cached copy, so any thread may read or set it.
 */
#include "SettingMac.h"

#include <QDebug>
#include <QStringList>

#include "PUBComClass.h"

namespace {
// Six decimal byte values joined by ':'; anything else was not written by the program.
bool isMacText(const QString& text)
{
    const QStringList parts = text.split(':');
    if (parts.size() != 6)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const int byte = part.toInt(&ok);
        // The leading-digit test rejects forms that toInt accepts, such as "+12" or "-0"; an empty
        // part already fails toInt, so front() is never reached on it.
        if (!ok || byte < 0 || byte > 255 || part.isEmpty() || !part.front().isDigit())
            return false;
    }
    return true;
}
} // namespace

SettingMac::SettingMac(const QString& file)
    : QSettings(file, QSettings::IniFormat)
{
    setIniCodec("UTF - 8");
    const QVariant stored = value("server/broadcast_mac");
    // A value that is not plain text, such as a list, counts as nothing stored, the same as text
    // that fails isMacText; either way _mac starts empty.
    const QString text = stored.type() == QVariant::String ? stored.toString() : QString();
    _mac = isMacText(text) ? text : QString();
}

SettingMac& SettingMac::instance()
{
    // Built on the first call, from the data folder path known at that moment.
    static SettingMac settings(g_pubCom.dataFolderPath() + "/settingMac.ini");
    return settings;
}

QString SettingMac::mac() const
{
    std::lock_guard lock(_lock);
    return _mac;
}

void SettingMac::setMac(const QString& mac)
{
    std::lock_guard lock(_lock);
    _mac = mac;
    setValue("server/broadcast_mac", mac);
    sync();
}
