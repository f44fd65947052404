#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

#include "RollingSampler.h"
#include "systemcontext.h"

// The measurements behind the display's information requests. Most are taken afresh on every
// call; the processor load and the traffic rates come from the rolling sampler's latest window
// (0 before its first). Every probe answers its fallback (empty text or 0) instead of failing;
// none throws.
class SystemProbes
{
public:
    // counters: where the sampler reads the cumulative counters; the context's machine by default.
    explicit SystemProbes(platform::SystemContext context = {}, RollingSampler::Reader counters = {});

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
    // The hardware address of the adapter that holds linkAddress (the local address of the
    // display's link); without a link, or when that adapter has none, the first running
    // adapter's.
    QString macAddress(const std::string& linkAddress = {});
    QString dnsServers();
    int netReceiveRate();
    int netSendRate();

    const platform::SystemContext& context() const { return m_context; }
    RollingSampler& sampler() { return m_sampler; }

private:
    platform::SystemContext m_context;
    RollingSampler m_sampler;
};
