#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "systemcontext.h"

namespace platform {

// One IPv4 address of a network interface, with what discovery needs to judge it.
struct NetAdapter {
    std::string name;    // interface name
    std::string address; // dotted decimal
    std::string mask;    // dotted decimal, empty when unknown
    std::string gateway; // first gateway of the interface, empty when it has none
    bool up = false;     // administratively up and operational
};

// An interface address as the system lists it. Some systems list the gateway with the address;
// where it is empty, the gateway is looked up in the routing table.
struct InterfaceAddress {
    std::string name;
    std::string address;
    std::string mask;
    bool up = false;
    std::string gateway;
};

struct NetAdapterContext {
    // Where the system's own lists are read.
    SystemContext system;
    // Lists the IPv4 interface addresses; empty means the system's own list.
    std::function<std::vector<InterfaceAddress>()> listAddresses;
    // The routing table's first gateway of each interface, asked for addresses listed without
    // one; empty means the system's own table.
    std::function<std::map<std::string, std::string>()> listGateways;
};

// IPv4 adapters in the system's order; empty when the list cannot be read.
std::vector<NetAdapter> netAdapters(const NetAdapterContext& context = {});

} // namespace platform
