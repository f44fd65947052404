#include "serial_read_wait.h"

#include <algorithm>

namespace platform::win {

SerialPort::Result ReadWait::run(std::chrono::milliseconds timeout) const
{
    using std::chrono::milliseconds;
    const Clock::time_point deadline = now() + std::max(timeout, milliseconds(0));
    for (;;) {
        // At least a millisecond: the port's "wait for the first bytes" mode needs a time above zero.
        const auto left = std::chrono::ceil<milliseconds>(deadline - now());
        const SerialPort::Result result = readOnce(std::max(left, milliseconds(1)));
        if (result.status != SerialPort::Status::Timeout || result.count > 0)
            return result;
        const auto stillLeft = std::chrono::ceil<milliseconds>(deadline - now());
        if (stillLeft <= milliseconds(0))
            return result;
        pause(std::min(stillLeft, earlyReturnPause));
    }
}

} // namespace platform::win
