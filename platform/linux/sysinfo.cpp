/*
 * Reads processor, memory, disk, temperature, serial-number and OS-release facts from text files
 * under the procRoot, sysRoot, etcRoot and usrRoot folders of a SystemContext. The textfiles
 * helpers do the reading and parsing. Most functions answer with an empty string, zero or nothing
 * when a file is missing or cannot be parsed, rather than failing. diskFreePercent and
 * readProcessorTimes give raw figures for the caller to turn into readings.
 */
#include "sysinfo.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sys/statvfs.h>
#include <unistd.h>

#include "textfiles.h"

namespace platform {
namespace {
using namespace textfiles;

// "key : value" lines of cpuinfo and meminfo.
std::optional<std::string_view> fieldOf(std::string_view text, std::string_view key)
{
    // The first line whose trimmed key matches wins. For example, "model name\t: X" matches the
    // key "model name" and yields "X".
    for (std::string_view line : splitLines(text)) {
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && trim(line.substr(0, colon)) == key)
            return trim(line.substr(colon + 1));
    }
    return std::nullopt;
}

std::optional<std::uint64_t> meminfoBytes(const SystemContext& context, std::string_view key)
{
    const auto text = read(context.procRoot + "/meminfo");
    if (!text)
        return std::nullopt;
    const auto value = fieldOf(*text, key);
    if (!value)
        return std::nullopt;
    const auto words = splitWhitespace(*value);
    if (words.empty())
        return std::nullopt;
    const auto number = parseUnsigned(words[0]);
    if (!number)
        return std::nullopt;
    // meminfo gives sizes with a "kB" unit that stands for 1024 bytes, so "MemTotal: 16 kB" yields
    // 16384. A value with no unit is taken as bytes.
    const bool kibibytes = words.size() > 1 && words[1] == "kB";
    return kibibytes ? *number * 1024 : *number;
}

// Numeric suffix of names like "thermal_zone12" or "memory3".
std::optional<std::uint64_t> indexAfter(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return std::nullopt;
    return parseUnsigned(name.substr(prefix.size()));
}

std::vector<std::pair<std::uint64_t, std::string>> numberedEntries(const std::string& folder,
                                                                   std::string_view prefix)
{
    std::vector<std::pair<std::uint64_t, std::string>> entries;
    for (std::string& name : listFolder(folder)) {
        if (const auto index = indexAfter(name, prefix))
            entries.emplace_back(*index, std::move(name));
    }
    // Pairs sort by number first, so thermal_zone2 comes before thermal_zone10, which a plain
    // string sort would reverse.
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool isPhysicalDiskName(std::string_view name)
{
    // These are prefix tests, so "sr0", "md127" and "dm-3" are all rejected, while "sda" and
    // "nvme0n1" pass.
    for (std::string_view virtualPrefix : {"loop", "ram", "zram", "dm-", "md", "sr", "fd", "nbd"}) {
        if (name.starts_with(virtualPrefix))
            return false;
    }
    return true;
}

std::string unquoteShellValue(std::string_view value)
{
    value = trim(value);
    // An unquoted value, or one only one character long, is returned trimmed but otherwise
    // unchanged.
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\''))
        return std::string(value);
    const char quote = value.front();
    std::string out;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c == quote)
            break;
        // Only double quotes honour backslash escapes: "a\"b" yields a"b. Single-quoted text is
        // taken literally, and anything after the closing quote is dropped.
        if (quote == '"' && c == '\\' && i + 1 < value.size()) {
            out += value[++i];
            continue;
        }
        out += c;
    }
    return out;
}

std::optional<std::string> osReleaseField(const std::string& path, std::string_view key)
{
    const auto text = read(path);
    if (!text)
        return std::nullopt;
    for (std::string_view line : splitLines(*text)) {
        line = trim(line);
        const auto equals = line.find('=');
        if (equals != std::string_view::npos && line.substr(0, equals) == key)
            return unquoteShellValue(line.substr(equals + 1));
    }
    // A missing key gives an empty string, not nothing. Nothing is returned only when the file
    // cannot be read, which is the one case in which operatingSystemName tries the second file.
    return std::string();
}
} // namespace

// "model name" of cpuinfo; "Hardware" or "Processor" on ARM.
std::string processorName(const SystemContext& context)
{
    const auto text = read(context.procRoot + "/cpuinfo");
    if (!text)
        return {};
    // Keys are tried in this order, so "model name" wins over "Hardware" when both are present.
    for (std::string_view key : {"model name", "Hardware", "Processor"}) {
        if (const auto value = fieldOf(*text, key))
            return std::string(*value);
    }
    return {};
}

std::optional<int> thermalZoneTenthsKelvin(const SystemContext& context)
{
    const std::string folder = context.sysRoot + "/class/thermal";
    for (const auto& [index, name] : numberedEntries(folder, "thermal_zone")) {
        const auto milliCelsius = parseSigned(readTrimmed(folder + '/' + name + "/temp"));
        // Readings of 10,000,000 millidegrees or more in either direction are skipped, and the
        // lowest-numbered zone with a usable reading wins. For example, 45000 gives (45000 +
        // 273150) / 100 = 3181.5, which rounds to 3182, meaning 318.2 K.
        if (milliCelsius && std::abs(*milliCelsius) < 10'000'000)
            return int(std::lround((double(*milliCelsius) + 273'150.0) / 100.0));
    }
    return std::nullopt;
}

// Memory blocks, else MemTotal.
std::uint64_t installedMemoryBytes(const SystemContext& context)
{
    const std::string folder = context.sysRoot + "/devices/system/memory";
    // block_size_bytes is written in hex: "8000000" is 134,217,728 bytes, which is multiplied by
    // the number of memoryN folders.
    const auto blockSize = parseUnsigned(readTrimmed(folder + "/block_size_bytes"), 16);
    if (blockSize && *blockSize > 0) {
        const auto blocks = numberedEntries(folder, "memory").size();
        if (blocks > 0)
            return *blockSize * blocks;
    }
    // MemTotal is used when the block size or the block folders cannot be read.
    return meminfoBytes(context, "MemTotal").value_or(0);
}

// MemAvailable.
std::optional<std::uint64_t> availableMemoryBytes(const SystemContext& context)
{
    return meminfoBytes(context, "MemAvailable");
}

// Kernel names ("sda"); no loop, RAM, compressed-RAM, mapper, RAID or optical devices.
std::vector<DiskDrive> diskDrives(const SystemContext& context)
{
    const std::string folder = context.sysRoot + "/block";
    std::vector<std::string> names = listFolder(folder);
    std::sort(names.begin(), names.end());
    std::vector<DiskDrive> drives;
    for (const std::string& name : names) {
        const std::string device = folder + '/' + name;
        // Virtual block devices have no backing device entry.
        if (!isPhysicalDiskName(name) || ::access((device + "/device").c_str(), F_OK) != 0)
            continue;
        DiskDrive drive;
        drive.name = name;
        drive.model = readTrimmed(device + "/device/model");
        // The size attribute counts 512-byte sectors whatever the drive's own sector size.
        drive.sizeBytes = parseUnsigned(readTrimmed(device + "/size")).value_or(0) * 512;
        drives.push_back(std::move(drive));
    }
    return drives;
}

std::optional<double> diskFreePercent(const SystemContext& context)
{
    const auto text = read(context.procRoot + "/self/mounts");
    std::vector<std::string> mountPoints;
    std::set<std::string> sources;
    if (text) {
        for (std::string_view line : splitLines(*text)) {
            const auto fields = splitWhitespace(line);
            if (fields.size() < 2 || !fields[0].starts_with("/dev/") || fields[0].starts_with("/dev/loop"))
                continue;
            // A device mounted several times (bind mounts, subvolumes) counts once.
            if (sources.insert(std::string(fields[0])).second)
                mountPoints.push_back(unescapeMountField(fields[1]));
        }
    }
    // Containers often mount no block device at all; their root file system is the disk then.
    if (mountPoints.empty())
        mountPoints.push_back("/");

    long double available = 0;
    long double used = 0;
    for (const std::string& mountPoint : mountPoints) {
        struct statvfs info {};
        if (::statvfs(mountPoint.c_str(), &info) != 0 || info.f_blocks == 0)
            continue;
        // f_blocks counts in units of f_frsize; f_bsize stands in when f_frsize is 0.
        const long double unit = info.f_frsize ? info.f_frsize : info.f_bsize;
        available += (long double)info.f_bavail * unit;
        // Blocks reserved for root (f_bfree minus f_bavail) count as neither used nor available.
        // With 1000 blocks, 300 free and 250 available, used is 700 and the result is 250 / 950,
        // or about 26.3%.
        used += (long double)(info.f_blocks - std::min(info.f_bfree, info.f_blocks)) * unit;
    }
    if (available + used <= 0)
        return std::nullopt;
    // Totals are summed across all mounts, so larger disks weigh more in the percentage.
    return double(available / (available + used) * 100.0L);
}

std::optional<ProcessorTimes> readProcessorTimes(const SystemContext& context)
{
    const auto text = read(context.procRoot + "/stat");
    if (!text)
        return std::nullopt;
    for (std::string_view line : splitLines(*text)) {
        const auto fields = splitWhitespace(line);
        if (fields.size() < 5 || fields[0] != "cpu")
            continue;
        // user nice system idle iowait irq softirq steal; guest time is already inside user.
        ProcessorTimes times;
        // Only the aggregate "cpu" line counts, not "cpu0" and the like. Up to eight fields are
        // summed, and idle plus iowait (fields 4 and 5) form the idle time.
        for (std::size_t i = 1; i < fields.size() && i <= 8; ++i) {
            const auto value = parseUnsigned(fields[i]);
            // One field that cannot be parsed discards the whole reading.
            if (!value)
                return std::nullopt;
            times.total += *value;
            if (i == 4 || i == 5)
                times.idle += *value;
        }
        return times;
    }
    return std::nullopt;
}

// DMI's board_serial and product_serial, each file read on its own.
std::string boardSerialNumber(const SystemContext& context)
{
    return readTrimmed(context.sysRoot + "/class/dmi/id/board_serial");
}

std::string productSerialNumber(const SystemContext& context)
{
    return readTrimmed(context.sysRoot + "/class/dmi/id/product_serial");
}

// PRETTY_NAME of os-release (falling back to the one under usr/lib).
std::string operatingSystemName(const SystemContext& context)
{
    if (auto name = osReleaseField(context.etcRoot + "/os-release", "PRETTY_NAME"))
        return *name;
    return osReleaseField(context.usrRoot + "/lib/os-release", "PRETTY_NAME").value_or(std::string());
}

} // namespace platform
