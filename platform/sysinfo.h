#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "systemcontext.h"

// Readers behind the system-information answers. Each returns what the Windows source would
// have: the same unit and an empty text, 0 or no value when nothing can be read. None throws.
namespace platform {

// The processor's name.
std::string processorName(const SystemContext& context = {});

// The first thermal zone's temperature in tenths of a kelvin; no value without thermal zones.
std::optional<int> thermalZoneTenthsKelvin(const SystemContext& context = {});

// Installed memory in bytes; 0 when unknown.
std::uint64_t installedMemoryBytes(const SystemContext& context = {});

// Memory available to programs, in bytes.
std::optional<std::uint64_t> availableMemoryBytes(const SystemContext& context = {});

struct DiskDrive {
    std::string name;  // the system's name of the drive
    std::string model; // empty when the drive reports none
    std::uint64_t sizeBytes = 0;
};

// Physical disks in name order (no virtual, RAM, RAID or optical devices).
std::vector<DiskDrive> diskDrives(const SystemContext& context = {});

// Free space in percent over all mounted disk file systems.
std::optional<double> diskFreePercent(const SystemContext& context = {});

struct ProcessorTimes {
    std::uint64_t total = 0;
    std::uint64_t idle = 0; // idle + iowait
};

// The processor times of all processors since start-up, in the system's own ticks.
std::optional<ProcessorTimes> readProcessorTimes(const SystemContext& context = {});

// Busy share between two readings in percent; a counter that went backwards counts as no time.
// Plain arithmetic on the readings, the same for every system.
inline double processorBusyPercent(const ProcessorTimes& before, const ProcessorTimes& after)
{
    const std::uint64_t total = after.total > before.total ? after.total - before.total : 0;
    const std::uint64_t idle = after.idle > before.idle ? after.idle - before.idle : 0;
    if (total == 0)
        return 0;
    return double(total - (idle < total ? idle : total)) * 100.0 / double(total);
}

// The board's and the product's serial numbers, each read on its own; empty when unreadable.
std::string boardSerialNumber(const SystemContext& context = {});
std::string productSerialNumber(const SystemContext& context = {});

// The operating system's name as it shows it to users.
std::string operatingSystemName(const SystemContext& context = {});

// The desktop's accent colour in the Windows colour-preference layout (0xAABBGGRR, alpha 0xFF);
// no value when the desktop has none.
std::optional<std::uint32_t> desktopAccentColor(const SystemContext& context = {});

} // namespace platform
