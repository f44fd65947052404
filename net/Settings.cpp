#include "Settings.h"

#include <cerrno>
#include <cstdio>

#include "paths.h"

namespace {
// Reads an integer key; garbage gives the default.
int intValue(const QSettings& s, const char* key, int fallback)
{
    bool ok = false;
    const int v = s.value(key, fallback).toInt(&ok);
    return ok ? v : fallback;
}

// A port outside 1..65535 is as unusable as garbage.
int portValue(const QSettings& s, const char* key, int fallback)
{
    const int v = intValue(s, key, fallback);
    return v >= 1 && v <= 65535 ? v : fallback;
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
    _broadcastIp = value("server/broadcast_ip", "172.16.29.255").toString().trimmed();
    _broadcastPort = portValue(*this, "server/broadcast_port", 61234);
    _broadcastSubnets = boolValue(*this, "server/broadcast_subnets", true);
    _localPort = portValue(*this, "local/port", 12346);
    _saveStartMenu = boolValue(*this, "debug/save_start_menu", false);
    _logLevel = intValue(*this, "debug/log_level", 10);
    _iconSize = intValue(*this, "icon/size", 256);
    _serialPort = value("serial/port", "COM1").toString().trimmed();
    if (_serialPort.isEmpty())
        _serialPort = "COM1";
}

namespace {
QString settingsFile()
{
    const std::string folder = platform::applicationFolder();
    if (folder.empty())
        std::printf("Cannot install service (%d)\n", errno);
    return QString::fromStdString(folder) + "/settings.ini";
}
} // namespace

Settings& Settings::instance()
{
    // Function-local statics are built once even when threads race; a throwing
    // constructor leaves it unbuilt so the next call tries again.
    static Settings settings(settingsFile());
    return settings;
}
