/*
 * Turns platform queries into the integers and text the display asks for. Each probe runs inside
 * guarded, which logs any exception and returns the probe's fallback. Load and traffic rates read
 * the RollingSampler's latest window; the other probes query the platform through m_context on
 * every call. The helpers clamp results: percentages to 0..100, sizes to whole GiB, rates to
 * kibibits per second, and non-finite values to 0.
 */
#include "SystemProbes.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "netinfo.h"
#include "sysinfo.h"

namespace {
// A probe failure must never reach the link task, which answers every request in turn.
template <typename Result, typename Probe>
Result guarded(const char* name, Result fallback, Probe&& probe)
{
    try {
        return probe();
    } catch (const std::exception& error) {
        qWarning() << "SystemProbes:" << name << "failed:" << error.what();
    } catch (...) {
        qWarning() << "SystemProbes:" << name << "failed";
    }
    return fallback;
}

int clampToInt(double value)
{
    // Truncates toward zero and clamps to int's range before the cast, which would otherwise be
    // undefined: 99.9 gives 99, 1e12 gives INT_MAX, and NaN or infinity gives 0.
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

int percent(double value)
{
    // For example, 104.2 gives 100 and -3 gives 0.
    return std::clamp(clampToInt(value), 0, 100);
}

int gibibytes(std::uint64_t bytes)
{
    // The shift floors to whole GiB, so 8.5 GiB gives 8; results beyond int are capped.
    return int(std::min<std::uint64_t>(bytes >> 30, std::numeric_limits<int>::max()));
}

int kibibitsPerSecond(double bytesPerSecond)
{
    // Bytes to kibibits: 128000 bytes per second times 8 over 1024 gives 1000; a negative rate
    // gives 0.
    return std::max(clampToInt(bytesPerSecond * 8 / 1024), 0);
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// A hardware address that names an adapter: tunnels have none, loopback all zeros.
bool isHardwareAddress(const std::string& address)
{
    // An address made only of the characters 0 and ':' is all zeros, so 00:00:00:00:00:00 fails.
    return !address.empty() && address.find_first_not_of("0:") != std::string::npos;
}

RollingSampler::Reader machineCounters(const platform::SystemContext& context)
{
    // The context is captured by value; the reader runs on the sampler's thread.
    return [context] { return readCounters(context); };
}
} // namespace

SystemProbes::SystemProbes(platform::SystemContext context, RollingSampler::Reader counters)
    : m_context(std::move(context))
    , m_sampler(counters ? std::move(counters) : machineCounters(m_context))
{
}

int SystemProbes::accentColor()
{
    return guarded("accentColor", 0, [&] {
        // The colour travels as the signed 32-bit value of its 0xAABBGGRR bits.
        return int(std::int32_t(platform::desktopAccentColor(m_context).value_or(0)));
    });
}

QString SystemProbes::productId()
{
    return guarded("productId", QString(), [&] { return text(platform::productSerialNumber(m_context)); });
}

quint8 SystemProbes::osVersion()
{
    return guarded("osVersion", quint8(0), [&] {
        const std::string name = platform::operatingSystemName(m_context);
        // Server editions are checked first and answer 0 whatever version they name; otherwise the
        // answer is 1 for Windows 7, 2 for Windows 8 (8.1 included by the substring match), 3 for
        // 10 and 11, and 0 for anything else.
        if (name.find("Server") != std::string::npos)
            return quint8(0);
        // Windows 11 is the same NT 10 family as Windows 10.
        if (name.find("Windows 10") != std::string::npos || name.find("Windows 11") != std::string::npos)
            return quint8(3);
        if (name.find("Windows 7") != std::string::npos)
            return quint8(1);
        if (name.find("Windows 8") != std::string::npos)
            return quint8(2);
        return quint8(0);
    });
}

QString SystemProbes::boardSerial()
{
    return guarded("boardSerial", QString(), [&] { return text(platform::boardSerialNumber(m_context)); });
}

QString SystemProbes::cpuName()
{
    return guarded("cpuName", QString(), [&] { return text(platform::processorName(m_context)); });
}

int SystemProbes::cpuTemperature()
{
    // Passed on in tenths of kelvin as read; 0 when there is no reading.
    return guarded("cpuTemperature", 0, [&] { return platform::thermalZoneTenthsKelvin(m_context).value_or(0); });
}

int SystemProbes::cpuUsage()
{
    return guarded("cpuUsage", 0, [&] {
        const auto figures = m_sampler.latest();
        // There are no figures before the sampler's first window or while it is stopped, so the
        // answer is then 0.
        return figures ? percent(figures->processorBusyPercent) : 0;
    });
}

int SystemProbes::memorySize()
{
    return guarded("memorySize", 0, [&] { return gibibytes(platform::installedMemoryBytes(m_context)); });
}

int SystemProbes::memoryUsage()
{
    return guarded("memoryUsage", 0, [&] {
        const std::uint64_t total = platform::installedMemoryBytes(m_context);
        const auto available = platform::availableMemoryBytes(m_context);
        // A zero total is turned away before dividing; 16 GiB installed with 4 GiB available gives
        // 75.
        if (total == 0 || !available)
            return 0;
        return percent((1.0 - double(*available) / double(total)) * 100.0);
    });
}

QString SystemProbes::diskModel()
{
    return guarded("diskModel", QString(), [&] {
        const auto drives = platform::diskDrives(m_context);
        // Only the first drive's model, while diskSize sums all drives.
        return drives.empty() ? QString() : text(drives.front().model);
    });
}

int SystemProbes::diskSize()
{
    return guarded("diskSize", 0, [&] {
        std::uint64_t total = 0;
        for (const platform::DiskDrive& drive : platform::diskDrives(m_context))
            total += drive.sizeBytes;
        return gibibytes(total);
    });
}

int SystemProbes::diskUsage()
{
    return guarded("diskUsage", 0, [&] {
        const auto free = platform::diskFreePercent(m_context);
        // Usage is the complement of free space: 37.5 % free gives 62.
        return free ? percent(100.0 - *free) : 0;
    });
}

QString SystemProbes::macAddress(const std::string& linkAddress)
{
    return guarded("macAddress", QString(), [&] {
        const auto interfaces = platform::networkInterfaces(m_context);
        for (const platform::InterfaceState& interface : interfaces) {
            qDebug().nospace() << "SystemProbes::macAddress interface " << text(interface.name).toUtf8().constData()
                               << " index " << interface.index << " up " << interface.up << " running "
                               << interface.running << " loopback " << interface.loopback << " address "
                               << text(interface.hardwareAddress).toUtf8().constData();
        }
        // Virtual adapters (virtual machines, containers, VPNs) often come first: the display
        // wants the one it is linked through.
        if (!linkAddress.empty()) {
            for (const platform::InterfaceState& interface : interfaces) {
                const auto& addresses = interface.addresses;
                // The link address must equal one of the adapter's address strings exactly;
                // loopback adapters and adapters without a real hardware address are passed over.
                if (std::find(addresses.begin(), addresses.end(), linkAddress) != addresses.end()
                    && !interface.loopback && isHardwareAddress(interface.hardwareAddress))
                    return text(interface.hardwareAddress);
            }
        }
        return text(platform::firstRunningHardwareAddress(interfaces));
    });
}

QString SystemProbes::dnsServers()
{
    return guarded("dnsServers", QString(), [&] {
        QStringList servers;
        for (const std::string& server : platform::dnsServerAddresses(m_context))
            servers << text(server);
        // Two servers a and b give "a:b", and no servers give an empty string.
        return servers.join(':');
    });
}

int SystemProbes::netReceiveRate()
{
    return guarded("netReceiveRate", 0, [&] {
        const auto figures = m_sampler.latest();
        // Same rule as cpuUsage, in kibibits per second.
        return figures ? kibibitsPerSecond(figures->receivedBytesPerSecond) : 0;
    });
}

int SystemProbes::netSendRate()
{
    return guarded("netSendRate", 0, [&] {
        const auto figures = m_sampler.latest();
        return figures ? kibibitsPerSecond(figures->sentBytesPerSecond) : 0;
    });
}
