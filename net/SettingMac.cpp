#include "SettingMac.h"

#include <QDebug>

#include "PUBComClass.h"

SettingMac::SettingMac(const QString& file)
    : QSettings(file, QSettings::IniFormat)
{
    setIniCodec("UTF - 8");
    _mac = value("server/broadcast_mac", QString()).toString();
}

SettingMac& SettingMac::instance()
{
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
