#pragma once

#include "serial_port.h"

#include <chrono>
#include <functional>

namespace platform::win {

// How a read of the serial port waits out its time: ReadFile is asked to wait for the first
// bytes, but some drivers return at once with none. Such an early empty return is followed by
// a pause and another read, until bytes come, a read fails or the time is up, so the port's
// thread never spins on a silent line.
struct ReadWait {
    using Clock = std::chrono::steady_clock;
    // One read that may wait up to the time given; Done with bytes, Timeout with none.
    std::function<SerialPort::Result(std::chrono::milliseconds wait)> readOnce;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
    std::function<void(std::chrono::milliseconds)> pause;
    // The pause after an early empty read.
    std::chrono::milliseconds earlyReturnPause{50};

    SerialPort::Result run(std::chrono::milliseconds timeout) const;
};

} // namespace platform::win
