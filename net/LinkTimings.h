#pragma once

#include <chrono>

namespace tessel::net_ {

// Periods of the link and of discovery; tests shorten them, the program uses the defaults.
struct LinkTimings {
    std::chrono::milliseconds heartbeatPeriod{10000};
    std::chrono::milliseconds connectRetryDelay{1000};
    std::chrono::milliseconds macPollInterval{1000};
    std::chrono::milliseconds broadcastInterval{5000};
};

} // namespace tessel::net_
