#pragma once

#include <chrono>
#include <mutex>
#include <string>

namespace tessel::net_ {

// Spaces connects to an address whose connects keep failing: the first wait after a failure is
// the base delay, each further failure doubles it up to the maximum. Another address, or a
// connect that succeeds, starts afresh. Thread-safe.
class ConnectBackoff {
public:
    using Clock = std::chrono::steady_clock;

    ConnectBackoff(std::chrono::milliseconds base, std::chrono::milliseconds maximum);

    // True when a connect to target may start at now; otherwise wait is set to the time left.
    bool mayConnect(const std::string& target, Clock::time_point now, std::chrono::milliseconds* wait = nullptr) const;
    void failed(const std::string& target, Clock::time_point now);
    void succeeded();
    // The wait the last failure imposed (0 before any).
    std::chrono::milliseconds currentDelay() const;

private:
    std::chrono::milliseconds _base;
    std::chrono::milliseconds _maximum;
    mutable std::mutex _lock;
    std::string _target;
    int _failures = 0;
    std::chrono::milliseconds _delay{0};
    Clock::time_point _notBefore{};
};

} // namespace tessel::net_
