#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <string>
#include <vector>

#include "CheckReport.h"

class Settings;

// The lines of the check that the self-check and the running copy's answer share.
namespace CheckSteps {

// The settings file read, its serial port and where discovery goes; FAIL with its problems.
CheckStep settings(const Settings& settings);

CheckStep serialOpened(const QString& device);
// reason: the system's reason as the serial link logs it.
CheckStep serialNotOpened(const QString& device, const QString& reason);
// macText: the program's decimal form "2:0:76:10:94:1"; shown as the display shows it.
CheckStep macAnswered(const QString& macText);
CheckStep macNotAnswered(const QString& portSetting, std::chrono::seconds waited);

// "192.168.1.255:61234, 127.0.0.1:61234", each address once.
QString targetList(const std::vector<std::string>& addresses, int port);
CheckStep findHostSent(const QString& targets);
CheckStep findHostNotSent(const QString& targets, int udpPort, bool portBound);
CheckStep findHostNotAnswered(const QString& targets, int broadcastPort, int udpPort, std::chrono::seconds waited);
CheckStep displayAnswered(const QString& address, int port);

CheckStep connected(const QString& address, int port);
CheckStep notConnected(const QString& address, int port, std::chrono::seconds waited);
CheckStep heartbeatAnswered();
CheckStep heartbeatNotAnswered(std::chrono::seconds waited);

// The display's MAC in capital hexadecimal pairs; the text as it is when it is no MAC.
QString displayMac(const QString& macText);

} // namespace CheckSteps
