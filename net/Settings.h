#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// settings.ini in the application folder: read once, never written by the program.
class Settings : public QSettings {
public:
    static Settings& instance();

    QString broadcastIp() const { return _broadcastIp; }
    int broadcastPort() const { return _broadcastPort; }
    bool broadcastSubnets() const { return _broadcastSubnets; }
    int localPort() const { return _localPort; }
    bool saveStartMenu() const { return _saveStartMenu; }
    int logLevel() const { return _logLevel; }
    int iconSize() const { return _iconSize; }
    QString serialPort() const { return _serialPort; }

    // Whether the file was there to read; without it every value is the default.
    bool fileFound() const { return _fileFound; }
    // What keeps the display from being found: a file that cannot be read, and each value of
    // the server and serial keys that is given but unusable (its default, if any, is used).
    QStringList problems() const { return _problems; }

    // For tests: the settings read from an explicit file.
    explicit Settings(const QString& file);

private:
    QString _broadcastIp;
    int _broadcastPort;
    bool _broadcastSubnets;
    int _localPort;
    bool _saveStartMenu;
    int _logLevel;
    int _iconSize;
    QString _serialPort;
    bool _fileFound = false;
    QStringList _problems;
};
