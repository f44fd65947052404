/*
 * Turns failed connects to one target into a growing wait: failed() recomputes the delay and the
 * earliest next attempt, mayConnect() compares the time against it, and succeeded() clears the
 * count so the next failure starts at the base delay again.
 */
#include "ConnectBackoff.h"

#include <algorithm>

namespace tessel::net_ {

ConnectBackoff::ConnectBackoff(std::chrono::milliseconds base, std::chrono::milliseconds maximum)
    : _base(base)
    , _maximum(std::max(base, maximum))
{
}

bool ConnectBackoff::mayConnect(const std::string& target, Clock::time_point now, std::chrono::milliseconds* wait) const
{
    std::lock_guard lock(_lock);
    if (_failures == 0 || target != _target || now >= _notBefore)
        return true;
    if (wait)
        *wait = std::chrono::ceil<std::chrono::milliseconds>(_notBefore - now);
    return false;
}

void ConnectBackoff::failed(const std::string& target, Clock::time_point now)
{
    std::lock_guard lock(_lock);
    if (target != _target) {
        _target = target;
        _failures = 0;
    }
    ++_failures;
    _delay = _base;
    // With a 500 ms base and a 4 s maximum, failures 1 to 4 give 500, 1000, 2000 and 4000 ms; a
    // fifth stops doubling once the delay reaches the maximum and stays at 4000.
    for (int i = 1; i < _failures && _delay < _maximum; ++i)
        _delay *= 2;
    _delay = std::min(_delay, _maximum);
    _notBefore = now + _delay;
}

void ConnectBackoff::succeeded()
{
    std::lock_guard lock(_lock);
    _failures = 0;
    _delay = std::chrono::milliseconds(0);
}

std::chrono::milliseconds ConnectBackoff::currentDelay() const
{
    std::lock_guard lock(_lock);
    return _delay;
}

} // namespace tessel::net_
