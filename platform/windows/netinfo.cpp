/*
 * Reads the machine's network state through the IP Helper: per-interface byte counters, each
 * interface's name, index, state, hardware address and unicast addresses, and the DNS servers.
 * Each reader fills its own buffer or system table, walks the records in it and returns plain
 * values, so no system memory outlives a call. The SystemContext argument is not used.
 * firstRunningHardwareAddress chooses from networkInterfaces' result, which comes sorted by
 * interface index.
 */
#include "netinfo.h"

#include "wide.h"

#include <algorithm>
#include <cstdio>

#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <iphlpapi.h>

namespace platform {
namespace {

bool isZeroAddress(const std::string& address)
{
    // True for text made only of zeros and colons, such as 00:00:00:00:00:00 or ::, and also for
    // empty text.
    return address.find_first_not_of("0:") == std::string::npos;
}

// An IPv4 or IPv6 address as text, without an IPv6 zone.
std::string addressText(const SOCKADDR* address)
{
    if (!address)
        return {};
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = nullptr;
    // Any other family leaves raw null and gives empty text; inet_ntop is given no scope, so an
    // IPv6 address comes out without a zone.
    if (address->sa_family == AF_INET)
        raw = &reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    else if (address->sa_family == AF_INET6)
        raw = &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return raw && inet_ntop(address->sa_family, raw, text, sizeof text) ? std::string(text) : std::string();
}

} // namespace

std::vector<InterfaceTraffic> readInterfaceTraffic(const SystemContext&)
{
    std::vector<InterfaceTraffic> traffic;
    MIB_IF_TABLE2* table = nullptr;
    if (GetIfTable2(&table) != NO_ERROR || !table)
        return traffic;
    for (ULONG i = 0; i < table->NumEntries; ++i) {
        const MIB_IF_ROW2& row = table->Table[i];
        // The per-adapter counters, as the network-interface counter object lists them: no
        // loopback, and no filter layers that repeat an adapter's counts.
        if (row.Type == IF_TYPE_SOFTWARE_LOOPBACK || row.InterfaceAndOperStatusFlags.FilterInterface)
            continue;
        // The index is appended so that two adapters with the same description stay apart; for
        // example, a description D with index 12 gives D#12.
        traffic.push_back({wide::toUtf8(row.Description) + "#" + std::to_string(row.InterfaceIndex),
                           row.InOctets, row.OutOctets});
    }
    // The system allocates the table, and it must be given back through FreeMibTable.
    FreeMibTable(table);
    return traffic;
}

std::vector<InterfaceState> networkInterfaces(const SystemContext&)
{
    std::vector<InterfaceState> interfaces;
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    constexpr ULONG flags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    // Starts at 16 KiB; on ERROR_BUFFER_OVERFLOW the call writes the size it needs into size, and
    // the loop retries with that size, making three calls at most.
    for (int attempt = 0; attempt < 3 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(size);
        result = GetAdaptersAddresses(AF_UNSPEC, flags, nullptr,
                                      reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result != NO_ERROR)
        return interfaces;
    for (auto* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter; adapter = adapter->Next) {
        InterfaceState state;
        state.name = adapter->FriendlyName ? wide::toUtf8(adapter->FriendlyName) : std::string(adapter->AdapterName);
        // IfIndex is zero when IPv4 is not enabled on the interface, and the IPv6 index is used
        // then.
        state.index = static_cast<int>(adapter->IfIndex ? adapter->IfIndex : adapter->Ipv6IfIndex);
        state.up = adapter->OperStatus == IfOperStatusUp;
        // No separate running state is read, so running mirrors up.
        state.running = state.up;
        state.loopback = adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK;
        for (ULONG i = 0; i < adapter->PhysicalAddressLength; ++i) {
            char pair[4];
            // Each byte becomes two uppercase hex digits joined by colons, as in
            // 00:1A:2B:3C:4D:5E; an adapter without a hardware address keeps an empty string.
            std::snprintf(pair, sizeof pair, "%02X", adapter->PhysicalAddress[i]);
            state.hardwareAddress += (i ? ":" : "") + std::string(pair);
        }
        for (const auto* unicast = adapter->FirstUnicastAddress; unicast; unicast = unicast->Next)
            if (std::string text = addressText(unicast->Address.lpSockaddr); !text.empty())
                state.addresses.push_back(std::move(text));
        interfaces.push_back(std::move(state));
    }
    // stable_sort keeps the system's order among entries with the same index.
    std::stable_sort(interfaces.begin(), interfaces.end(),
                     [](const InterfaceState& a, const InterfaceState& b) { return a.index < b.index; });
    return interfaces;
}

std::string firstRunningHardwareAddress(const std::vector<InterfaceState>& interfaces)
{
    for (const InterfaceState& state : interfaces) {
        // Tunnels have no hardware address; the display wants the address of a real adapter.
        if (state.up && state.running && !state.loopback && !state.hardwareAddress.empty()
            && !isZeroAddress(state.hardwareAddress))
            return state.hardwareAddress;
    }
    return {};
}

std::vector<std::string> dnsServerAddresses(const SystemContext&)
{
    std::vector<std::string> servers;
    ULONG size = 600;
    std::vector<unsigned char> buffer(size, 0);
    // The first try uses 600 bytes; on failure, size holds what the call asks for, and the call is
    // tried once more in a buffer of that size.
    if (GetNetworkParams(reinterpret_cast<FIXED_INFO*>(buffer.data()), &size) != ERROR_SUCCESS) {
        buffer.assign(size, 0);
        if (GetNetworkParams(reinterpret_cast<FIXED_INFO*>(buffer.data()), &size) != ERROR_SUCCESS)
            return servers;
    }
    const auto* info = reinterpret_cast<const FIXED_INFO*>(buffer.data());
    for (const IP_ADDR_STRING* server = &info->DnsServerList; server; server = server->Next)
        if (server->IpAddress.String[0])
            servers.emplace_back(server->IpAddress.String);
    return servers;
}

} // namespace platform
