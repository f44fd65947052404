#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "systemcontext.h"

// Network readers behind the system-information answers: traffic rates, hardware address and
// DNS servers. None throws.
namespace platform {

struct InterfaceTraffic {
    std::string name;
    std::uint64_t receivedBytes = 0;
    std::uint64_t sentBytes = 0;
};

// Cumulative byte counters of every interface except loopback.
std::vector<InterfaceTraffic> readInterfaceTraffic(const SystemContext& context = {});

struct InterfaceState {
    std::string name;
    int index = 0;
    bool up = false;
    bool running = false;
    bool loopback = false;
    std::string hardwareAddress; // upper-case hex pairs joined by ':'; empty when none
    std::vector<std::string> addresses; // its IPv4 (dotted) and IPv6 (without zone) addresses
};

// Every network interface, in interface-index order.
std::vector<InterfaceState> networkInterfaces(const SystemContext& context = {});

// Hardware address of the first interface that is up, running, not loopback and has one.
std::string firstRunningHardwareAddress(const std::vector<InterfaceState>& interfaces);

// The IPv4 DNS servers the machine asks (behind a local stub resolver, its upstream servers).
std::vector<std::string> dnsServerAddresses(const SystemContext& context = {});

} // namespace platform
