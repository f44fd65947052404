/*
 * Turns cumulative counter readings into rates over a sliding window. readCounters timestamps one
 * snapshot. CounterWindow::add drops the readings no longer needed and recomputes the figures
 * whenever its readings span at least the window, and figuresBetween divides counter differences
 * by the elapsed time.
 */
#include "CounterWindow.h"

#include <string>
#include <unordered_map>

namespace {

WindowFigures figuresBetween(const CounterReading& before, const CounterReading& after)
{
    WindowFigures figures;
    if (before.processor && after.processor)
        figures.processorBusyPercent = platform::processorBusyPercent(*before.processor, *after.processor);

    const double seconds = std::chrono::duration<double>(after.at - before.at).count();
    if (seconds <= 0)
        return figures;
    // Interfaces are paired by name, so a change in their order between readings does not matter.
    std::unordered_map<std::string, const platform::InterfaceTraffic*> earlier;
    for (const platform::InterfaceTraffic& interface : before.traffic)
        earlier.emplace(interface.name, &interface);
    // Interfaces that came or went within the window have no traffic to compare.
    for (const platform::InterfaceTraffic& interface : after.traffic) {
        const auto found = earlier.find(interface.name);
        if (found == earlier.end())
            continue;
        const platform::InterfaceTraffic& old = *found->second;
        // A counter that wrapped or was reset counts as no traffic.
        if (interface.receivedBytes > old.receivedBytes)
            figures.receivedBytesPerSecond += double(interface.receivedBytes - old.receivedBytes) / seconds;
        if (interface.sentBytes > old.sentBytes)
            figures.sentBytesPerSecond += double(interface.sentBytes - old.sentBytes) / seconds;
    }
    return figures;
}

} // namespace

CounterReading readCounters(const platform::SystemContext& context)
{
    CounterReading reading;
    reading.at = std::chrono::steady_clock::now();
    reading.processor = platform::readProcessorTimes(context);
    reading.traffic = platform::readInterfaceTraffic(context);
    return reading;
}

CounterWindow::CounterWindow(std::chrono::milliseconds window)
    : m_window(window)
{
}

void CounterWindow::add(CounterReading reading)
{
    m_readings.push_back(std::move(reading));
    const auto newest = m_readings.back().at;
    // Keep, as the window's start, the newest reading that is still at least a window old.
    while (m_readings.size() > 2 && newest - m_readings[1].at >= m_window)
        m_readings.pop_front();
    // For example, with a 1000 ms window and readings at 0, 400 and 1100 ms, adding 1500 drops 0,
    // since 400 is 1100 ms old, and keeps 400; the figures then cover 400 to 1500. Until the
    // readings span a window, the earlier figures, or none, stand.
    if (m_readings.size() >= 2 && newest - m_readings.front().at >= m_window)
        m_figures = figuresBetween(m_readings.front(), m_readings.back());
}

void CounterWindow::clear()
{
    m_readings.clear();
    m_figures.reset();
}
