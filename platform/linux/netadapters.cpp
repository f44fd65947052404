/*
 * Builds the IPv4 adapter list. Each IPv4 address from getifaddrs, or from the context's
 * listAddresses hook, becomes one NetAdapter. An entry without a gateway takes the first nonzero
 * gateway of its interface in procRoot/net/route, or from the listGateways hook. An interface with
 * several IPv4 addresses yields several adapters that share that gateway.
 */
#include "netadapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdint>
#include <map>

#include "textfiles.h"

namespace platform {
namespace {

// Empty for a null address or one that is not IPv4, as when an entry has no netmask.
std::string ipv4Text(const sockaddr* address)
{
    if (!address || address->sa_family != AF_INET)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(address);
    return inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) ? std::string(text) : std::string();
}

std::vector<InterfaceAddress> systemAddresses()
{
    std::vector<InterfaceAddress> result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return result;
    // Entries without an address or of another family are skipped; the list is freed only after
    // the loop.
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET)
            continue;
        InterfaceAddress entry;
        entry.name = it->ifa_name ? it->ifa_name : "";
        entry.address = ipv4Text(it->ifa_addr);
        entry.mask = ipv4Text(it->ifa_netmask);
        // Counts as up only when the interface is both administratively up and running.
        entry.up = (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING);
        result.push_back(std::move(entry));
    }
    freeifaddrs(list);
    return result;
}

// First gateway per interface from the kernel's IPv4 routing table (hex, host byte order of the kernel).
std::map<std::string, std::string> gatewaysByInterface(const std::string& procRoot)
{
    std::map<std::string, std::string> gateways;
    const auto text = textfiles::read(procRoot + "/net/route");
    if (!text)
        return gateways;
    const auto lines = textfiles::splitLines(*text);
    // Fields are interface, destination, then gateway; a gateway of 0 marks a directly reachable
    // network and is skipped below.
    for (std::size_t i = 1; i < lines.size(); ++i) { // line 0 is the header
        const auto fields = textfiles::splitWhitespace(lines[i]);
        if (fields.size() < 3)
            continue;
        // A gateway that fails to parse as hex or exceeds 32 bits skips the line.
        const auto value = textfiles::parseUnsigned(fields[2], 16);
        if (!value || *value > UINT32_MAX)
            continue;
        const auto raw = static_cast<std::uint32_t>(*value);
        const std::string name(fields[0]);
        // Only the first nonzero gateway listed for an interface is kept; later routes for it do
        // not replace it.
        if (raw == 0 || gateways.count(name))
            continue;
        in_addr address{};
        // For example, "0101A8C0" parses to 0x0101A8C0, which on a little-endian machine lies in
        // memory as C0 A8 01 01 and prints as 192.168.1.1.
        address.s_addr = raw; // the file holds the address as the kernel stores it
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &address, text, sizeof text))
            gateways[name] = text;
    }
    return gateways;
}

} // namespace

std::vector<NetAdapter> netAdapters(const NetAdapterContext& context)
{
    // Set hooks replace the system sources; unset ones fall back to getifaddrs and the routing
    // file.
    const auto addresses = context.listAddresses ? context.listAddresses() : systemAddresses();
    const auto gateways = context.listGateways ? context.listGateways() : gatewaysByInterface(context.system.procRoot);
    std::vector<NetAdapter> adapters;
    for (const auto& entry : addresses) {
        NetAdapter adapter;
        adapter.name = entry.name;
        adapter.address = entry.address;
        adapter.mask = entry.mask;
        adapter.up = entry.up;
        // A gateway already on the entry, as a hook may supply, wins over the routing table's.
        adapter.gateway = entry.gateway;
        if (auto it = gateways.find(entry.name); adapter.gateway.empty() && it != gateways.end())
            adapter.gateway = it->second;
        adapters.push_back(std::move(adapter));
    }
    return adapters;
}

} // namespace platform
