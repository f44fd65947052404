#pragma once

#include <QString>
#include <QtGlobal>

#include "systemcontext.h"

// The measurements behind the display's information requests, taken afresh on every call.
// Every probe answers its fallback (empty text or 0) instead of failing; none throws.
class SystemProbes
{
public:
    explicit SystemProbes(platform::SystemContext context = {});

    int accentColor();
    QString productId();
    quint8 osVersion();
    QString boardSerial();
    QString cpuName();
    int cpuTemperature();
    int cpuUsage();
    int memorySize();
    int memoryUsage();
    QString diskModel();
    int diskSize();
    int diskUsage();
    QString macAddress();
    QString dnsServers();
    int netReceiveRate();
    int netSendRate();

    const platform::SystemContext& context() const { return m_context; }

private:
    platform::SystemContext m_context;
};
