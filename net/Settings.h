#pragma once

#include <QSettings>
#include <QString>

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
};
