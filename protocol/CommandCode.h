#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Every code the display and this program exchange. Requests are even, their replies the next odd code.
enum CommandCode : std::uint16_t {
    NoCommand = 0x0000,
    QueryMac = 0xA0A0,
    QueryMacReply = 0xA0A1,
    FindHost = 0xA3A0,
    FindHostReply = 0xA3A1,
    OpenApp = 0xA1A0,
    OpenAppReply = 0xA1A1,
    ItemsBegin = 0xABA0,
    ItemsBeginReply = 0xABA1,
    GroupBegin = 0xC000,
    GroupBeginReply = 0xC001,
    GroupEnd = 0xC100,
    GroupEndReply = 0xC101,
    ItemBegin = 0xACA0,
    ItemBeginReply = 0xACA1,
    ItemIcon = 0xADA0,
    ItemIconReply = 0xADA1,
    ItemEnd = 0xAEA0,
    ItemEndReply = 0xAEA1,
    ItemsEnd = 0xAFA0,
    ItemsEndReply = 0xAFA1,
    RemoveItem = 0x91A0,
    RemoveItemReply = 0x91A1,
    GetAccentColor = 0xD000,
    GetAccentColorReply = 0xD001,
    GetProductId = 0xD002,
    GetProductIdReply = 0xD003,
    GetOsVersion = 0xD004,
    GetOsVersionReply = 0xD005,
    GetBoardSerial = 0xD006,
    GetBoardSerialReply = 0xD007,
    GetCpuName = 0xD008,
    GetCpuNameReply = 0xD009,
    GetMemorySize = 0xD00A,
    GetMemorySizeReply = 0xD00B,
    GetDiskInfo = 0xD00C,
    GetDiskInfoReply = 0xD00D,
    GetMacAddress = 0xD00E,
    GetMacAddressReply = 0xD00F,
    GetDnsServers = 0xD010,
    GetDnsServersReply = 0xD011,
    GetCpuTemperature = 0xD012,
    GetCpuTemperatureReply = 0xD013,
    GetCpuUsage = 0xD014,
    GetCpuUsageReply = 0xD015,
    GetMemoryUsage = 0xD016,
    GetMemoryUsageReply = 0xD017,
    GetDiskUsage = 0xD018,
    GetDiskUsageReply = 0xD019,
    GetNetSendRate = 0xD01A,
    GetNetSendRateReply = 0xD01B,
    GetNetReceiveRate = 0xD01C,
    GetNetReceiveRateReply = 0xD01D,
    SleepPc = 0xD100,
    SleepPcReply = 0xD101,
    Heartbeat = 0xFF00,
    HeartbeatReply = 0xFF01,
};

// Which optional fields a code's frames carry, in the order the code table stores them.
struct CommandAttributes {
    std::uint8_t hasValue = 0;
    std::uint8_t hasData = 0;
    std::uint8_t hasChecksum = 0;
    std::uint8_t hasStatus = 0;
};

struct CommandTableEntry {
    std::uint16_t code;
    CommandAttributes attributes;
    std::string_view name; // empty for the codes that have no use in this system
};

inline constexpr std::size_t kCommandTableSize = 61;
const std::array<CommandTableEntry, kCommandTableSize>& commandTable();

// Flags of the first table entry with this code; throws std::range_error("Invalid command code!").
CommandAttributes commandAttributes(std::uint16_t code);

// The code's name ("GetCpuName"), "0xA2A0" style for unnamed codes in the table, empty when unknown.
std::string_view commandName(std::uint16_t code);
