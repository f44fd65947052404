/*
 * Lists each IPv4 address of each adapter with its mask, first gateway and whether the adapter is
 * up, then turns that list into NetAdapter records. systemAddresses reads the IP Helper's adapter
 * list through adapterInfoBuffer and asks GetIfEntry for each adapter's state. netAdapters can
 * take both the address list and a gateway table from the context instead, and uses the table only
 * where an entry's own gateway is empty.
 */
#include "netadapters.h"

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

#include <cstdio>
#include <vector>

namespace platform {
namespace {

// The IP Helper's adapter list: first into room for one entry, then once more into the size it
// asks for. Any other failure leaves the list empty.
std::vector<unsigned char> adapterInfoBuffer()
{
    std::vector<unsigned char> buffer(sizeof(IP_ADAPTER_INFO));
    ULONG size = ULONG(buffer.size());
    DWORD result = GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()), &size);
    if (result == ERROR_BUFFER_OVERFLOW) {
        buffer.assign(size, 0);
        result = GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()), &size);
    }
    if (result != NO_ERROR)
        buffer.clear();
    return buffer;
}

std::vector<InterfaceAddress> systemAddresses()
{
    std::vector<InterfaceAddress> result;
    const auto buffer = adapterInfoBuffer();
    if (buffer.empty())
        return result;
    // The records form a chain inside the buffer, and their Next links point into that same
    // buffer, so the buffer must outlive the loop.
    for (auto* adapter = reinterpret_cast<const IP_ADAPTER_INFO*>(buffer.data()); adapter; adapter = adapter->Next) {
        MIB_IFROW row{};
        row.dwIndex = adapter->Index;
        // An adapter whose state cannot be read is left out together with all of its addresses.
        if (const DWORD error = GetIfEntry(&row); error != NO_ERROR) {
            std::printf("ErrorCode = %d\n", int(error));
            continue;
        }
        const bool up = row.dwOperStatus == IF_OPER_STATUS_CONNECTED || row.dwOperStatus == IF_OPER_STATUS_OPERATIONAL;
        for (const IP_ADDR_STRING* ip = &adapter->IpAddressList; ip; ip = ip->Next) {
            InterfaceAddress entry;
            entry.name = adapter->AdapterName;
            entry.address = ip->IpAddress.String;
            entry.mask = ip->IpMask.String;
            // Only the first gateway in the adapter's list is taken, and each of the adapter's
            // addresses gets that same one.
            entry.gateway = adapter->GatewayList.IpAddress.String;
            entry.up = up;
            result.push_back(std::move(entry));
        }
    }
    return result;
}

} // namespace

std::vector<NetAdapter> netAdapters(const NetAdapterContext& context)
{
    const auto addresses = context.listAddresses ? context.listAddresses() : systemAddresses();
    // The adapter list carries each adapter's gateways; a given table only fills the gaps.
    const auto gateways = context.listGateways ? context.listGateways() : std::map<std::string, std::string>{};
    std::vector<NetAdapter> adapters;
    for (const auto& entry : addresses) {
        NetAdapter adapter{entry.name, entry.address, entry.mask, entry.gateway, entry.up};
        // Example: an entry with an empty gateway whose name is in the table takes the table's
        // gateway; an entry with its own gateway keeps it.
        if (auto it = gateways.find(entry.name); adapter.gateway.empty() && it != gateways.end())
            adapter.gateway = it->second;
        adapters.push_back(std::move(adapter));
    }
    return adapters;
}

} // namespace platform
