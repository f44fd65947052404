#pragma once

#include <chrono>

#include "tcp_liveness.h"

namespace tessel::net_ {

// Periods of the link and of discovery; tests shorten them, the program uses the defaults.
// With these, a display that goes silent is noticed within one heartbeat period plus the user
// timeout, and the reconnect that follows gives up after the connect timeout.
struct LinkTimings {
    std::chrono::milliseconds heartbeatPeriod{10000};
    std::chrono::milliseconds connectRetryDelay{1000};
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds macPollInterval{1000};
    std::chrono::milliseconds broadcastInterval{5000};
    // How long the discovery socket waits before trying its port again when it is taken.
    std::chrono::milliseconds bindRetryInterval{5000};
    // Longest wait before connecting again to an address whose connects keep failing.
    std::chrono::milliseconds maxConnectBackoff{30000};
    platform::TcpLiveness liveness;
};

} // namespace tessel::net_
