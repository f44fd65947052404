/*
 * Holds the compile-time table of command codes with their optional-field flags and names, and
 * looks codes up in it. The table is not listed in code order (0xA3A0 comes before 0xA1A0), so a
 * sorted array of pointers into it is built at compile time and searched by binary search. A
 * static_assert keeps codes unique, so each lookup has a single answer. commandAttributes throws
 * for an unknown code while commandName answers empty, so a caller can choose between a hard
 * failure and a soft one.
 */
#include "CommandCode.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Flags are passed as v, d, c, s and stored in that order as hasValue, hasData, hasChecksum,
// hasStatus. For example, entry(0xADA0, 1, 1, 1, 0) marks ItemIcon frames as carrying value, data
// and checksum but no status.
constexpr CommandTableEntry entry(std::uint16_t code, int v, int d, int c, int s, std::string_view name)
{
    return {code,
            {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(c),
             static_cast<std::uint8_t>(s)},
            name};
}

// Every odd code here has the status flag and no even code has it. The other flags can differ
// between a request and its reply, as GroupBegin (1, 1, 1, 0) and GroupBeginReply (0, 0, 1, 1)
// show. NoCommand has no flags, so commandAttributes(0) succeeds.
constexpr std::array<CommandTableEntry, kCommandTableSize> kTable{{
    entry(0x0000, 0, 0, 0, 0, "NoCommand"),
    entry(0xA0A0, 0, 0, 1, 0, "QueryMac"),
    entry(0xA0A1, 0, 1, 1, 1, "QueryMacReply"),
    entry(0xA3A0, 0, 1, 1, 0, "FindHost"),
    entry(0xA3A1, 0, 1, 1, 1, "FindHostReply"),
    entry(0xA1A0, 0, 1, 1, 0, "OpenApp"),
    entry(0xA1A1, 0, 1, 1, 1, "OpenAppReply"),
    entry(0xA2A0, 0, 1, 1, 0, "0xA2A0"),
    entry(0xA2A1, 0, 1, 1, 1, "0xA2A1"),
    entry(0xABA0, 1, 0, 1, 0, "ItemsBegin"),
    entry(0xABA1, 1, 0, 1, 1, "ItemsBeginReply"),
    entry(0xC000, 1, 1, 1, 0, "GroupBegin"),
    entry(0xC001, 0, 0, 1, 1, "GroupBeginReply"),
    entry(0xC100, 1, 1, 1, 0, "GroupEnd"),
    entry(0xC101, 0, 0, 1, 1, "GroupEndReply"),
    entry(0xACA0, 1, 1, 1, 0, "ItemBegin"),
    entry(0xACA1, 1, 1, 1, 1, "ItemBeginReply"),
    entry(0xADA0, 1, 1, 1, 0, "ItemIcon"),
    entry(0xADA1, 1, 0, 1, 1, "ItemIconReply"),
    entry(0xAEA0, 1, 1, 1, 0, "ItemEnd"),
    entry(0xAEA1, 1, 1, 1, 1, "ItemEndReply"),
    entry(0xAFA0, 1, 0, 1, 0, "ItemsEnd"),
    entry(0xAFA1, 1, 0, 1, 1, "ItemsEndReply"),
    entry(0x90A0, 0, 0, 1, 0, "0x90A0"),
    entry(0x90A1, 0, 0, 1, 1, "0x90A1"),
    entry(0x91A0, 1, 1, 1, 0, "RemoveItem"),
    entry(0x91A1, 1, 1, 1, 1, "RemoveItemReply"),
    entry(0xD000, 0, 0, 1, 0, "GetAccentColor"),
    entry(0xD001, 0, 1, 1, 1, "GetAccentColorReply"),
    entry(0xD002, 0, 0, 1, 0, "GetProductId"),
    entry(0xD003, 0, 1, 1, 1, "GetProductIdReply"),
    entry(0xD004, 0, 0, 1, 0, "GetOsVersion"),
    entry(0xD005, 0, 1, 1, 1, "GetOsVersionReply"),
    entry(0xD006, 0, 0, 1, 0, "GetBoardSerial"),
    entry(0xD007, 0, 1, 1, 1, "GetBoardSerialReply"),
    entry(0xD008, 0, 0, 1, 0, "GetCpuName"),
    entry(0xD009, 0, 1, 1, 1, "GetCpuNameReply"),
    entry(0xD00A, 0, 0, 1, 0, "GetMemorySize"),
    entry(0xD00B, 0, 1, 1, 1, "GetMemorySizeReply"),
    entry(0xD00C, 0, 0, 1, 0, "GetDiskInfo"),
    entry(0xD00D, 0, 1, 1, 1, "GetDiskInfoReply"),
    entry(0xD00E, 0, 0, 1, 0, "GetMacAddress"),
    entry(0xD00F, 0, 1, 1, 1, "GetMacAddressReply"),
    entry(0xD010, 0, 0, 1, 0, "GetDnsServers"),
    entry(0xD011, 0, 1, 1, 1, "GetDnsServersReply"),
    entry(0xD012, 0, 0, 1, 0, "GetCpuTemperature"),
    entry(0xD013, 0, 1, 1, 1, "GetCpuTemperatureReply"),
    entry(0xD014, 0, 0, 1, 0, "GetCpuUsage"),
    entry(0xD015, 0, 1, 1, 1, "GetCpuUsageReply"),
    entry(0xD016, 0, 0, 1, 0, "GetMemoryUsage"),
    entry(0xD017, 0, 1, 1, 1, "GetMemoryUsageReply"),
    entry(0xD018, 0, 0, 1, 0, "GetDiskUsage"),
    entry(0xD019, 0, 1, 1, 1, "GetDiskUsageReply"),
    entry(0xD01A, 0, 0, 1, 0, "GetNetSendRate"),
    entry(0xD01B, 0, 1, 1, 1, "GetNetSendRateReply"),
    entry(0xD01C, 0, 0, 1, 0, "GetNetReceiveRate"),
    entry(0xD01D, 0, 1, 1, 1, "GetNetReceiveRateReply"),
    entry(0xD100, 0, 0, 1, 0, "SleepPc"),
    entry(0xD101, 0, 0, 1, 1, "SleepPcReply"),
    entry(0xFF00, 0, 1, 1, 0, "Heartbeat"),
    entry(0xFF01, 0, 1, 1, 1, "HeartbeatReply"),
}};

// Codes are unique, so the first entry with a code is the only one; a sorted index finds it fast.
constexpr bool codesAreUnique()
{
    // This pairwise check runs only in the compiler: 61 entries make 1830 comparisons at no
    // runtime cost.
    for (std::size_t i = 0; i < kTable.size(); ++i)
        for (std::size_t j = i + 1; j < kTable.size(); ++j)
            if (kTable[i].code == kTable[j].code)
                return false;
    return true;
}
// A duplicate code stops the build; with one, find would return whichever duplicate the sort
// happened to place first.
static_assert(codesAreUnique());

constexpr auto kByCode = [] {
    std::array<const CommandTableEntry*, kCommandTableSize> index{};
    for (std::size_t i = 0; i < kTable.size(); ++i)
        index[i] = &kTable[i];
    // std::sort is constexpr from C++20, so the index is already sorted at compile time.
    std::sort(index.begin(), index.end(), [](auto* a, auto* b) { return a->code < b->code; });
    return index;
}();

const CommandTableEntry* find(std::uint16_t code)
{
    auto it = std::lower_bound(kByCode.begin(), kByCode.end(), code,
                               [](const CommandTableEntry* e, std::uint16_t c) { return e->code < c; });
    // lower_bound gives the first entry whose code is not less than the one asked for. A code that
    // falls between two table codes lands on the larger one, so the equality test is what rejects
    // it.
    return it != kByCode.end() && (*it)->code == code ? *it : nullptr;
}
} // namespace

const std::array<CommandTableEntry, kCommandTableSize>& commandTable()
{
    return kTable;
}

CommandAttributes commandAttributes(std::uint16_t code)
{
    if (const auto* e = find(code))
        return e->attributes;
    throw std::range_error("Invalid command code!");
}

std::string_view commandName(std::uint16_t code)
{
    const auto* e = find(code);
    return e ? e->name : std::string_view();
}
