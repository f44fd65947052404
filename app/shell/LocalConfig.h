#pragma once

#include <QString>
#include <functional>

#include "LanguageTable.h"

// The program's own small configuration: config.dat (placed by an installer, read only) and
// config.txt in the data folder (written by the program, decides the language from then on).
class LocalConfig {
public:
    // config.dat at "Settings/Config/config.dat" below the current directory, config.txt in the
    // data folder.
    LocalConfig();
    // For tests: explicit config.dat path, data folder and desktop language.
    LocalConfig(QString configDatPath, std::function<QString()> dataFolder,
                std::function<int()> systemLanguage = systemLanguageCode);

    // The process-wide configuration that start-up fills and the window reads.
    static LocalConfig& instance();

    // Reads config.dat: port number, baud rate and language code. When it is missing or names no
    // language (no Langtype, or 0), the desktop's language is taken instead: no installer writes
    // config.dat on Linux.
    void ReadConfig();
    // Writes the language code that config.dat named to config.txt (codes 2 and up only); a
    // missing file is only created empty, so the next call fills it. The desktop's language is
    // never written, so it follows the desktop from run to run.
    void WriteToConfig();
    // Reads the language code from config.txt; without one, English when config.dat named a
    // language, else the desktop's language.
    void ReadGet_curlang();

    int languageCode() const { return _languageCode; }
    int comNo() const { return _comNo; }
    int baudRate() const { return _baudRate; }

private:
    QString configTxtPath() const;

    QString _configDatPath;
    std::function<QString()> _dataFolder;
    std::function<int()> _systemLanguage;
    bool _languageNamed = false;
    int _languageCode = 0;
    int _comNo = 0;
    int _baudRate = 0;
};
