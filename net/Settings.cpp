#include "Settings.h"

#include <QTextCodec>

#include "paths.h"

namespace {
// Reads an integer key; garbage gives the default.
int intValue(const QSettings& s, const char* key, int fallback)
{
    bool ok = false;
    const int v = s.value(key, fallback).toInt(&ok);
    return ok ? v : fallback;
}

bool boolValue(const QSettings& s, const char* key, bool fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return fallback;
    const QString text = v.toString().trimmed().toLower();
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return fallback;
}
} // namespace

Settings::Settings(const QString& file)
    : QSettings(file, QSettings::IniFormat)
{
    setIniCodec("UTF - 8");
    _broadcastIp = value("server/broadcast_ip", "172.16.29.255").toString();
    _broadcastPort = intValue(*this, "server/broadcast_port", 61234);
    _broadcastSubnets = boolValue(*this, "server/broadcast_subnets", true);
    _localPort = intValue(*this, "local/port", 12346);
    _saveStartMenu = boolValue(*this, "debug/save_start_menu", false);
    _logLevel = intValue(*this, "debug/log_level", 10);
    _iconSize = intValue(*this, "icon/size", 256);
    _serialPort = value("serial/port", "COM1").toString();
    if (_serialPort.isEmpty())
        _serialPort = "COM1";
}

Settings& Settings::instance()
{
    // Function-local statics are built once even when threads race; a throwing
    // constructor leaves it unbuilt so the next call tries again.
    static Settings settings(QString::fromStdString(platform::applicationFolder()) + "/settings.ini");
    return settings;
}
