#pragma once

#include <QSettings>
#include <QString>
#include <mutex>

// settingMac.ini in the data folder: the last MAC text the display reported.
class SettingMac : public QSettings {
public:
    static SettingMac& instance();

    explicit SettingMac(const QString& file);

    QString mac() const;
    // Sets the member and the key server/broadcast_mac, and syncs the file at once.
    void setMac(const QString& mac);

private:
    mutable std::mutex _lock;
    QString _mac;
};
