/*
 * Reads hardware and system facts for the platform readers. Most come from the first value of a
 * WMI class property in the standard namespace, with numbers parsed strictly, while free memory,
 * disk space and processor times come from Win32 calls. Every reader ignores its SystemContext and
 * returns empty, zero or no value when its source fails. The accent colour's entry point is looked
 * up once per process and shared by all later calls.
 */
#include "sysinfo.h"

#include "wide.h"
#include "wmi.h"

#include <algorithm>
#include <mutex>

#include <windows.h>

namespace platform {
namespace {
const std::wstring cimv2 = L"ROOT\\CIMV2";

std::string firstText(const std::wstring& nameSpace, const std::wstring& className, const std::wstring& property)
{
    const auto texts = win::wmiQuery(nameSpace, className, property);
    // Only the first instance counts; a class with no instances gives an empty string.
    return texts.empty() ? std::string() : texts.front();
}

std::optional<std::uint64_t> parseCount(const std::string& text)
{
    // Digits only, so signs, spaces and decimals are rejected rather than half parsed: "-5" or "12
    // " give no value.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // A digit run too long for 64 bits makes stoull throw, which becomes no value.
    try {
        return std::stoull(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::uint64_t ticks(const FILETIME& time)
{
    // Joins the two halves into one 64-bit count of 100-nanosecond units.
    return (std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

} // namespace

std::string processorName(const SystemContext&)
{
    return firstText(cimv2, L"Win32_Processor", L"Name");
}

std::optional<int> thermalZoneTenthsKelvin(const SystemContext&)
{
    // The performance counters' zones answer a standard user on most boards (in whole kelvin);
    // the ACPI class (in tenths) is denied to standard users and missing on many boards.
    for (const auto& text : win::wmiQuery(cimv2, L"Win32_PerfFormattedData_Counters_ThermalZoneInformation",
                                          L"Temperature")) {
        const auto kelvin = parseCount(text);
        // Whole kelvin from 1 to 10000 are scaled to tenths, so 300 becomes 3000; a zero or
        // out-of-range zone is skipped and the next one tried.
        if (kelvin && *kelvin > 0 && *kelvin <= 10000)
            return static_cast<int>(*kelvin * 10);
    }
    const auto tenths = parseCount(firstText(L"ROOT\\WMI", L"MSAcpi_ThermalZoneTemperature", L"CurrentTemperature"));
    // This class already reports tenths; zero or anything above 100000 counts as no reading.
    if (!tenths || *tenths == 0 || *tenths > 100000)
        return std::nullopt;
    return static_cast<int>(*tenths);
}

std::uint64_t installedMemoryBytes(const SystemContext&)
{
    std::uint64_t total = 0;
    // Sums every module's capacity, an unparsable one adding zero: two modules of 8589934592 give
    // 17179869184.
    for (const auto& text : win::wmiQuery(cimv2, L"Win32_PhysicalMemory", L"Capacity"))
        total += parseCount(text).value_or(0);
    if (total == 0) {
        // Some systems list no memory modules; what the system can use is the next best figure.
        MEMORYSTATUSEX status{};
        // GlobalMemoryStatusEx requires dwLength set to the structure size before the call.
        status.dwLength = sizeof status;
        if (GlobalMemoryStatusEx(&status))
            total = status.ullTotalPhys;
    }
    return total;
}

std::optional<std::uint64_t> availableMemoryBytes(const SystemContext&)
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return std::nullopt;
    return status.ullAvailPhys;
}

std::vector<DiskDrive> diskDrives(const SystemContext&)
{
    std::vector<DiskDrive> drives;
    for (auto& row : win::wmiRows(cimv2, L"Win32_DiskDrive", {L"DeviceID", L"Model", L"Size"})) {
        DiskDrive drive;
        drive.name = row[L"DeviceID"];
        drive.model = row[L"Model"];
        drive.sizeBytes = parseCount(row[L"Size"]).value_or(0);
        drives.push_back(std::move(drive));
    }
    // Sorted by device name so the order does not depend on the order WMI answers in.
    std::sort(drives.begin(), drives.end(), [](const DiskDrive& a, const DiskDrive& b) { return a.name < b.name; });
    return drives;
}

std::optional<double> diskFreePercent(const SystemContext&)
{
    wchar_t roots[512] = {};
    // The buffer holds 511 characters plus a terminator; a longer list makes the call return the
    // size it needs, which is above 511, so there is no value.
    const DWORD length = GetLogicalDriveStringsW(511, roots);
    if (length == 0 || length > 511)
        return std::nullopt;
    std::uint64_t free = 0;
    std::uint64_t total = 0;
    // The buffer is a run of null-terminated roots such as "C:\" closed by an empty one; each step
    // skips a root and its terminator.
    for (const wchar_t* root = roots; *root; root += wcslen(root) + 1) {
        if (GetDriveTypeW(root) != DRIVE_FIXED)
            continue;
        ULARGE_INTEGER available{}, size{}, unused{};
        if (!GetDiskFreeSpaceExW(root, &available, &size, &unused))
            continue;
        // Counts each fixed volume's total free bytes, not only those open to this user.
        free += unused.QuadPart;
        total += size.QuadPart;
    }
    if (total == 0)
        return std::nullopt;
    // 50 GB free of 200 GB in total gives 25.0.
    return double(free) * 100.0 / double(total);
}

std::optional<ProcessorTimes> readProcessorTimes(const SystemContext&)
{
    // The first figure returned is kernel plus user time, the second idle time, both in
    // 100-nanosecond units.
    FILETIME idle{}, kernel{}, user{};
    if (!GetSystemTimes(&idle, &kernel, &user))
        return std::nullopt;
    // Kernel time includes the idle time.
    return ProcessorTimes{ticks(kernel) + ticks(user), ticks(idle)};
}

std::string boardSerialNumber(const SystemContext&)
{
    return firstText(cimv2, L"Win32_BaseBoard", L"SerialNumber");
}

std::string productSerialNumber(const SystemContext&)
{
    return firstText(cimv2, L"Win32_ComputerSystemProduct", L"IdentifyingNumber");
}

std::string operatingSystemName(const SystemContext&)
{
    // "Microsoft Windows 10 Pro|C:\WINDOWS|\Device\Harddisk0\Partition2": the edition is the part
    // before the first bar.
    std::string name = firstText(cimv2, L"Win32_OperatingSystem", L"Name");
    // Keeps what comes before the first bar; a name without a bar is returned whole.
    if (const auto bar = name.find('|'); bar != std::string::npos)
        name.resize(bar);
    return name;
}

std::optional<std::uint32_t> desktopAccentColor(const SystemContext&)
{
    struct ColorPreference {
        DWORD colors[2];
    };
    using GetUserColorPreference = HRESULT(WINAPI*)(ColorPreference*, BOOL);
    // Both statics are shared by every call: the lookup runs once even with concurrent callers,
    // and a failed lookup leaves the pointer null for the rest of the process.
    static GetUserColorPreference getPreference = nullptr;
    static std::once_flag lookedUp;
    std::call_once(lookedUp, [] {
        HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
        HMODULE theme = LoadLibraryW(L"uxtheme.dll");
        // The libraries are never freed, so a pointer found in them stays valid.
        if (!dwm || !theme)
            return;
        // The colour preference is only there where all four entry points are.
        const bool complete = GetProcAddress(dwm, MAKEINTRESOURCEA(127)) && GetProcAddress(dwm, MAKEINTRESOURCEA(131))
            && GetProcAddress(theme, MAKEINTRESOURCEA(122));
        auto* entry = reinterpret_cast<void*>(GetProcAddress(theme, "GetUserColorPreference"));
        if (complete && entry)
            getPreference = reinterpret_cast<GetUserColorPreference>(entry);
    });
    if (!getPreference)
        return std::nullopt;
    ColorPreference preference{};
    // A failing call reports 0 rather than no value.
    if (FAILED(getPreference(&preference, FALSE)))
        return 0u;
    // The second of the two colour words is returned unchanged.
    return static_cast<std::uint32_t>(preference.colors[1]);
}

} // namespace platform
