/*
 * Holds the port number, baud rate and language code read from config.dat, and the language kept
 * in config.txt. ReadConfig must run first: it records whether config.dat named a language, and
 * both WriteToConfig and ReadGet_curlang depend on that. Paths and the desktop language come from
 * injected functions, which lets tests replace the current directory and the shared data folder.
 */
#include "LocalConfig.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>

#include "Logging.h"
#include "PUBComClass.h"

namespace {
// The toolkit's integer reading: a value that is not a number reads as 0.
int intValue(const QSettings& settings, const QString& key, int fallback)
{
    return settings.value(key, fallback).toInt();
}
} // namespace

// The path is relative, so it resolves against the process's current directory at the moment
// ReadConfig runs.
LocalConfig::LocalConfig()
    : LocalConfig(QStringLiteral("Settings/Config/config.dat"), [] { return g_pubCom.dataFolderPath(); })
{
}

LocalConfig::LocalConfig(QString configDatPath, std::function<QString()> dataFolder,
                         std::function<int()> systemLanguage)
    : _configDatPath(std::move(configDatPath))
    , _dataFolder(std::move(dataFolder))
    , _systemLanguage(std::move(systemLanguage))
{
}

LocalConfig& LocalConfig::instance()
{
    static LocalConfig config;
    return config;
}

QString LocalConfig::configTxtPath() const
{
    return _dataFolder() + "/config.txt";
}

void LocalConfig::ReadConfig()
{
    // Without config.dat, the port, rate and language take the same defaults as for missing keys,
    // and the language counts as not named.
    if (!QFile::exists(_configDatPath)) {
        _comNo = 1;
        _baudRate = 115200;
        _languageNamed = false;
        _languageCode = _systemLanguage();
        return;
    }
    QSettings settings(_configDatPath, QSettings::IniFormat);
    settings.setIniCodec("System");
    _comNo = intValue(settings, "COMMON/comno", 1);
    _baudRate = intValue(settings, "COMMON/baud", 115200);
    // A missing Langtype or a value of 0 means not named; any other number is kept as the code,
    // even one outside 1 to 32.
    const int named = intValue(settings, "LANGUAGE/Langtype", 0);
    _languageNamed = named != 0;
    _languageCode = _languageNamed ? named : _systemLanguage();
    qDebug() << "get_curlang" << _languageCode;
    logPrintf("ReadConfig", 6, "  comNo(%d), baudRate(%d),get_curlang(%d)", _comNo, _baudRate, _languageCode);
}

void LocalConfig::WriteToConfig()
{
    // Code 1 is never written, so when config.dat names English no config.txt appears and
    // ReadGet_curlang falls back to 1.
    if (!_languageNamed || _languageCode < 2)
        return;
    const QString path = configTxtPath();
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            file.close();
        else
            logPrintf("WriteToConfig", 3, "open \"%s\" failed: %s", path.toUtf8().constData(),
                      file.errorString().toUtf8().constData());
        logPrintf("WriteToConfig", 6, "+++++ \"config.txt\" not exist.");
        return;
    }
    // Written aside and renamed into place, so a crash never leaves a half-written file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        logPrintf("WriteToConfig", 3, "open \"%s\" failed: %s", path.toUtf8().constData(),
                  file.errorString().toUtf8().constData());
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "[LANGUAGE]\n" << "Langtype=" << _languageCode << "\n";
    out.flush();
    logPrintf("WriteToConfig", 6, "get_curlang(%d)", _languageCode);
    if (!file.commit())
        logPrintf("WriteToConfig", 3, "write \"%s\" failed: %s", path.toUtf8().constData(),
                  file.errorString().toUtf8().constData());
}

void LocalConfig::ReadGet_curlang()
{
    const QString path = configTxtPath();
    if (!QFile::exists(path)) {
        _languageCode = _languageNamed ? 1 : _systemLanguage();
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("System");
    // An existing config.txt without Langtype keeps the code ReadConfig chose. A config.txt
    // holding Langtype wins even when config.dat no longer names a language.
    _languageCode = intValue(settings, "LANGUAGE/Langtype", _languageCode);
    qDebug() << "get_curlang" << _languageCode;
    logPrintf("ReadGet_curlang", 6, "get_curlang(%d)", _languageCode);
}
