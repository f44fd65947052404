#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include "netinfo.h"
#include "sysinfo.h"
#include "systemcontext.h"

// One reading of the machine's cumulative processor and traffic counters.
struct CounterReading {
    std::chrono::steady_clock::time_point at;
    std::optional<platform::ProcessorTimes> processor; // none when unreadable
    std::vector<platform::InterfaceTraffic> traffic;
};

// Reads the counters of the context's machine now.
CounterReading readCounters(const platform::SystemContext& context);

// Processor load in percent and traffic in bytes per second over one window.
struct WindowFigures {
    double processorBusyPercent = 0;
    double receivedBytesPerSecond = 0;
    double sentBytesPerSecond = 0;
};

// The readings that span the most recent window, and the figures between its ends: the newest
// reading and the newest one at least a window older.
class CounterWindow {
public:
    explicit CounterWindow(std::chrono::milliseconds window);

    void add(CounterReading reading);
    void clear();

    // None until a reading comes at least a window after the first.
    const std::optional<WindowFigures>& figures() const { return m_figures; }

private:
    std::chrono::milliseconds m_window;
    std::deque<CounterReading> m_readings;
    std::optional<WindowFigures> m_figures;
};
