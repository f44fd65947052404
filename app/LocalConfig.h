#pragma once

#include <QString>
#include <functional>

// The program's own small configuration: config.dat (placed by an installer, read only) and
// config.txt in the data folder (written by the program, decides the language from then on).
class LocalConfig {
public:
    // config.dat at "Settings/Config/config.dat" below the current directory, config.txt in the
    // data folder.
    LocalConfig();
    // For tests: explicit config.dat path and data folder.
    LocalConfig(QString configDatPath, std::function<QString()> dataFolder);

    // The process-wide configuration that start-up fills and the window reads.
    static LocalConfig& instance();

    // Reads config.dat: port number, baud rate and language code.
    void ReadConfig();
    // Writes the language code to config.txt (codes 2 and up only); a missing file is only
    // created empty, so the next call fills it.
    void WriteToConfig();
    // Reads the language code from config.txt, or 1 when there is none.
    void ReadGet_curlang();

    int languageCode() const { return _languageCode; }
    int comNo() const { return _comNo; }
    int baudRate() const { return _baudRate; }

private:
    QString configTxtPath() const;

    QString _configDatPath;
    std::function<QString()> _dataFolder;
    int _languageCode = 0;
    int _comNo = 0;
    int _baudRate = 0;
};
