/*
 * Reads network state from the proc, sys, etc and run trees named by a SystemContext. It gives
 * traffic counters from net/dev, interface records from class/net merged with getifaddrs
 * addresses, and IPv4 DNS servers from resolv.conf. Because the roots come from the context, tests
 * can point them at fixture trees. Loopback interfaces are left out of the traffic list and passed
 * over when picking a hardware address.
 */
#include "netinfo.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "textfiles.h"

namespace platform {
namespace {
using namespace textfiles;

std::uint64_t interfaceFlags(const SystemContext& context, const std::string& name)
{
    // The flags file holds hex; a missing or unparsable file gives 0, so every flag reads as
    // clear.
    return parseUnsigned(readTrimmed(context.sysRoot + "/class/net/" + name + "/flags"), 16).value_or(0);
}

bool isLoopback(const SystemContext& context, const std::string& name)
{
    // "lo" counts as loopback even when its flags file cannot be read.
    return name == "lo" || (interfaceFlags(context, name) & IFF_LOOPBACK) != 0;
}

std::string upperCase(std::string text)
{
    // The cast through unsigned char keeps toupper defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

bool isZeroAddress(std::string_view address)
{
    // True for text made only of zeros and colons, such as "00:00:00:00:00:00", and also for empty
    // text.
    return address.find_first_not_of("0:") == std::string_view::npos;
}

std::vector<std::string> ipv4NameServers(const std::string& path)
{
    std::vector<std::string> servers;
    const auto text = read(path);
    if (!text)
        return servers;
    for (std::string_view line : splitLines(*text)) {
        const auto words = splitWhitespace(line);
        // Lines with fewer than two words or another first word, comments among them, are skipped.
        if (words.size() < 2 || words[0] != "nameserver")
            continue;
        const std::string address(words[1]);
        in_addr parsed{};
        // Only IPv4 addresses are kept; an IPv6 nameserver line fails inet_pton and is dropped.
        if (::inet_pton(AF_INET, address.c_str(), &parsed) == 1)
            servers.push_back(address);
    }
    return servers;
}

bool isLocalStubResolver(const std::string& address)
{
    // The two loopback addresses the local stub resolver answers on.
    return address == "127.0.0.53" || address == "127.0.0.54";
}
} // namespace

std::vector<InterfaceTraffic> readInterfaceTraffic(const SystemContext& context)
{
    std::vector<InterfaceTraffic> interfaces;
    const auto text = read(context.procRoot + "/net/dev");
    if (!text)
        return interfaces;
    for (std::string_view line : splitLines(*text)) {
        // Long interface names run into the counters, so split at the last colon.
        const auto colon = line.rfind(':');
        if (colon == std::string_view::npos)
            continue;
        // For example, "  eth0: 1234 ..." yields the name "eth0" after trimming.
        const std::string name(trim(line.substr(0, colon)));
        const auto fields = splitWhitespace(line.substr(colon + 1));
        if (name.empty() || fields.size() < 9 || isLoopback(context, name))
            continue;
        // After the colon, field 0 is bytes received and field 8 bytes sent; a line whose counters
        // fail to parse is dropped.
        const auto received = parseUnsigned(fields[0]);
        const auto sent = parseUnsigned(fields[8]);
        if (received && sent)
            interfaces.push_back({name, *received, *sent});
    }
    return interfaces;
}

// The system's (interface name, address) pairs, IPv4 and IPv6.
std::vector<std::pair<std::string, std::string>> systemInterfaceAddresses()
{
    std::vector<std::pair<std::string, std::string>> result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return result;
    // Families other than IPv4 and IPv6, such as packet entries, leave raw null and are skipped.
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr || !it->ifa_name)
            continue;
        // Sized for IPv6, the longer of the two texts.
        char text[INET6_ADDRSTRLEN] = {};
        const void* raw = nullptr;
        if (it->ifa_addr->sa_family == AF_INET)
            raw = &reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr;
        else if (it->ifa_addr->sa_family == AF_INET6)
            raw = &reinterpret_cast<const sockaddr_in6*>(it->ifa_addr)->sin6_addr;
        if (raw && inet_ntop(it->ifa_addr->sa_family, raw, text, sizeof text))
            result.emplace_back(it->ifa_name, text);
    }
    freeifaddrs(list);
    return result;
}

// Every interface of the class/net folder.
std::vector<InterfaceState> networkInterfaces(const SystemContext& context)
{
    std::vector<InterfaceState> interfaces;
    const std::string folder = context.sysRoot + "/class/net";
    for (const std::string& name : listFolder(folder)) {
        const std::string base = folder + '/' + name;
        InterfaceState state;
        state.name = name;
        // A missing ifindex gives 0, which sorts that interface before the others.
        state.index = int(parseUnsigned(readTrimmed(base + "/ifindex")).value_or(0));
        const std::uint64_t flags = interfaceFlags(context, name);
        state.up = (flags & IFF_UP) != 0;
        state.loopback = (flags & IFF_LOOPBACK) != 0;
        // The kernel reports a link as running when its operational state is up or unknown.
        const std::string operstate = readTrimmed(base + "/operstate");
        // Running also requires the administrative up flag, so a down interface never counts as
        // running.
        state.running = state.up && (operstate == "up" || operstate == "unknown");
        // Upper-cased, so "aa:bb:cc:dd:ee:ff" becomes "AA:BB:CC:DD:EE:FF".
        state.hardwareAddress = upperCase(readTrimmed(base + "/address"));
        interfaces.push_back(std::move(state));
    }
    // Each address goes to the record of its name; addresses of names absent from class/net are
    // dropped, and each interface keeps them in getifaddrs order.
    const auto addresses = context.listInterfaceAddresses ? context.listInterfaceAddresses() : systemInterfaceAddresses();
    for (const auto& [name, address] : addresses)
        for (InterfaceState& state : interfaces)
            if (state.name == name)
                state.addresses.push_back(address);
    // Sorted by kernel index, with the name breaking ties, as among interfaces with no ifindex.
    std::sort(interfaces.begin(), interfaces.end(), [](const InterfaceState& a, const InterfaceState& b) {
        return a.index != b.index ? a.index < b.index : a.name < b.name;
    });
    return interfaces;
}

std::string firstRunningHardwareAddress(const std::vector<InterfaceState>& interfaces)
{
    // The first match in the given order wins, so on networkInterfaces output it is the
    // lowest-index qualifying interface; empty when none qualifies.
    for (const InterfaceState& interface : interfaces) {
        // Tunnels have no hardware address; the display wants the address of a real adapter.
        if (interface.up && interface.running && !interface.loopback && !interface.hardwareAddress.empty()
            && !isZeroAddress(interface.hardwareAddress))
            return interface.hardwareAddress;
    }
    return {};
}

// The nameserver lines of resolv.conf; behind the local stub resolver, those of its upstream file.
std::vector<std::string> dnsServerAddresses(const SystemContext& context)
{
    std::vector<std::string> servers = ipv4NameServers(context.etcRoot + "/resolv.conf");
    // Falls back only when every listed server is a stub address; a mix keeps resolv.conf's list
    // as it is.
    if (!servers.empty() && std::all_of(servers.begin(), servers.end(), isLocalStubResolver)) {
        std::vector<std::string> upstream = ipv4NameServers(context.runRoot + "/systemd/resolve/resolv.conf");
        // An unreadable or empty upstream file leaves the stub addresses as the answer.
        if (!upstream.empty())
            return upstream;
    }
    return servers;
}

} // namespace platform
