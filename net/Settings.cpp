/*
 * Reads settings.ini once into typed fields, giving each key a default that replaces absent,
 * unparsable or out-of-range values. It also collects readable problem texts for an unreadable
 * file and for given but unusable values of the link keys. The helpers in the unnamed namespace
 * parse one key each and are shared by the constructor and linkProblems().
 */
#include "Settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>

#include "paths.h"

namespace {
// Reads an integer key; garbage gives the default.
int intValue(const QSettings& s, const char* key, int fallback)
{
    bool ok = false;
    const int v = s.value(key, fallback).toInt(&ok);
    // value() already returns the fallback when the key is absent; toInt clears ok on text such as
    // "abc", which also gives the fallback.
    return ok ? v : fallback;
}

// A port outside 1..65535 is as unusable as garbage.
int portValue(const QSettings& s, const char* key, int fallback)
{
    const int v = intValue(s, key, fallback);
    // For example, 0 or 70000 gives the fallback.
    return v >= 1 && v <= 65535 ? v : fallback;
}

bool boolValue(const QSettings& s, const char* key, bool fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return fallback;
    // Only true, false, 1 and 0 are recognised, in any case and with surrounding spaces; "yes"
    // gives the fallback.
    const QString text = v.toString().trimmed().toLower();
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return fallback;
}

// "[server] broadcast_port" for "server/broadcast_port".
QString keyName(const char* key)
{
    const QString text = QString::fromLatin1(key);
    const int slash = text.indexOf('/');
    return QStringLiteral("[%1] %2").arg(text.left(slash), text.mid(slash + 1));
}

QString givenText(const QSettings& s, const char* key)
{
    return s.value(key).toString().trimmed();
}

// Four decimal numbers from 0 to 255 without leading zeros. Windows' parser also takes short
// and octal forms ("192.168.1" is 192.168.0.1, "010" is 8), never what a technician meant.
bool isDottedQuad(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^(0|[1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i)
        if (match.captured(i).toInt() > 255)
            return false;
    return true;
}

// The given values of the keys the link depends on that the program cannot use.
QStringList linkProblems(const QSettings& s, int broadcastPort)
{
    QStringList problems;
    if (s.contains("server/broadcast_ip") && !isDottedQuad(givenText(s, "server/broadcast_ip")))
        problems << QStringLiteral("%1 \"%2\" is not an IPv4 address")
                        .arg(keyName("server/broadcast_ip"), givenText(s, "server/broadcast_ip"));
    // portValue differs from the raw number only when the raw value was garbage or out of range.
    // For example, "abc" reads as 0 against the default now in use, so it is reported, while a
    // valid 8080 matches and is not.
    if (s.contains("server/broadcast_port") && broadcastPort != intValue(s, "server/broadcast_port", 0))
        problems << QStringLiteral("%1 \"%2\" is not a port from 1 to 65535, %3 is used")
                        .arg(keyName("server/broadcast_port"), givenText(s, "server/broadcast_port"))
                        .arg(broadcastPort);
    // The two calls differ only for unrecognised text: "yes" gives true with fallback true and
    // true with fallback false, so it is reported, whereas "0" makes the first call false.
    if (s.contains("server/broadcast_subnets") && boolValue(s, "server/broadcast_subnets", true)
        && !boolValue(s, "server/broadcast_subnets", false))
        problems << QStringLiteral("%1 \"%2\" is neither true nor false, true is used")
                        .arg(keyName("server/broadcast_subnets"), givenText(s, "server/broadcast_subnets"));
    // A blank value is replaced with COM1 by the constructor; this only reports it.
    if (s.contains("serial/port") && givenText(s, "serial/port").isEmpty())
        problems << QStringLiteral("%1 is empty, COM1 is used").arg(keyName("serial/port"));
    return problems;
}
} // namespace

Settings::Settings(const QString& file)
    : QSettings(file, QSettings::IniFormat)
{
    setIniCodec("UTF - 8");
    // A malformed address is kept as given; it is only listed in problems().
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

    const QFileInfo info(file);
    _fileFound = info.exists();
    // Only one of the three outcomes is recorded. A missing file leaves status() without error and
    // no keys present, so problems() stays empty and fileFound() alone tells of it.
    if (_fileFound && (!info.isFile() || !info.isReadable() || status() == QSettings::AccessError))
        _problems << QStringLiteral("the file cannot be read, every value is the default");
    else if (status() == QSettings::FormatError)
        _problems << QStringLiteral("the file is not in the settings format, every value is the default");
    else
        _problems << linkProblems(*this, _broadcastPort);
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
