/*
 * Tests a window over timed counter readings that reports processor busy percentage and per-second
 * network traffic. The figures are taken between the newest reading and the newest earlier one at
 * least the window length older. Helpers build readings at a steady-clock offset, and ticks turns
 * busy and idle counts into a total-and-idle pair. Figures stay absent until two readings are a
 * window apart, and clear starts that wait again.
 */
#include <gtest/gtest.h>

#include "CounterWindow.h"

using namespace std::chrono_literals;

namespace {

// An empty processor optional stands for times that could not be read.
CounterReading reading(std::chrono::milliseconds at, std::optional<platform::ProcessorTimes> processor,
                       std::vector<platform::InterfaceTraffic> traffic = {})
{
    return {std::chrono::steady_clock::time_point(at), processor, std::move(traffic)};
}

// The first field is the total and the second the idle count: ticks(10, 90) gives {100, 90}.
platform::ProcessorTimes ticks(std::uint64_t busy, std::uint64_t idle)
{
    return {busy + idle, idle};
}

TEST(CounterWindow, SpansTheNewestReadingsAtLeastAWindowApart)
{
    CounterWindow window(300ms);
    auto add = [&](int at, std::uint64_t busy, std::uint64_t idle, std::uint64_t received) {
        window.add(reading(std::chrono::milliseconds(at), ticks(busy, idle), {{"eth0", received, received / 2}}));
    };
    add(0, 0, 0, 0);
    add(150, 10, 90, 1000);
    EXPECT_FALSE(window.figures()) << "150 ms is no window yet";

    // Worked figures against the reading at 0: busy 40 of 200 total ticks is 20%, 3000 bytes
    // received over 0.3 s is 10000/s, and sent is half of that.
    add(300, 40, 160, 3000);
    ASSERT_TRUE(window.figures());
    EXPECT_DOUBLE_EQ(window.figures()->processorBusyPercent, 20);
    EXPECT_DOUBLE_EQ(window.figures()->receivedBytesPerSecond, 10000);
    EXPECT_DOUBLE_EQ(window.figures()->sentBytesPerSecond, 5000);

    // The base is now the reading at 150: busy 90 - 10 = 80 of 300 - 100 = 200 ticks is 40%, and
    // 6000 - 1000 = 5000 bytes over 0.3 s.
    add(450, 90, 210, 6000);
    EXPECT_DOUBLE_EQ(window.figures()->processorBusyPercent, 40) << "from 150 ms on";
    EXPECT_NEAR(window.figures()->receivedBytesPerSecond, 5000 / 0.3, 1e-6);

    // A late reading: the newest one at least 300 ms older is the one at 300 ms, so 400 ms pass.
    add(700, 100, 300, 10000);
    // Against the reading at 300: busy 60 of 200 ticks is 30%, and 10000 - 3000 = 7000 bytes over
    // 0.4 s.
    EXPECT_DOUBLE_EQ(window.figures()->processorBusyPercent, 30);
    EXPECT_DOUBLE_EQ(window.figures()->receivedBytesPerSecond, 7000 / 0.4);

    window.clear();
    add(1000, 200, 400, 20000);
    EXPECT_FALSE(window.figures()) << "a cleared window starts again";
}

TEST(CounterWindow, TrafficOfInterfacesPresentAtBothEnds)
{
    struct Case {
        const char* name;
        std::vector<platform::InterfaceTraffic> before, after;
        double received, sent; // bytes per second over 0.5 s
    };
    const Case cases[] = {
        {"summed over interfaces", {{"eth0", 100, 10}, {"wlan0", 1000, 20}}, {{"eth0", 400, 60}, {"wlan0", 1600, 70}}, 1800, 200},
        {"one came, one went", {{"eth0", 0, 0}, {"usb0", 0, 0}}, {{"eth0", 50, 5}, {"wg0", 9000, 9000}}, 100, 10},
        {"a counter reset or wrapped counts as none", {{"eth0", 5000, 100}, {"eth1", 0, 0}},
         {{"eth0", 10, 600}, {"eth1", 500, 0}}, 1000, 1000},
        {"no interfaces", {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CounterWindow window(300ms);
        // The processor ticks stay at zero at both ends, so only the traffic figures are checked
        // here.
        window.add(reading(0ms, ticks(0, 0), c.before));
        window.add(reading(500ms, ticks(0, 0), c.after));
        ASSERT_TRUE(window.figures());
        EXPECT_DOUBLE_EQ(window.figures()->receivedBytesPerSecond, c.received);
        EXPECT_DOUBLE_EQ(window.figures()->sentBytesPerSecond, c.sent);
    }
}

TEST(CounterWindow, UnreadableProcessorCountsAsIdle)
{
    CounterWindow window(300ms);
    window.add(reading(0ms, std::nullopt));
    window.add(reading(300ms, ticks(100, 100)));
    ASSERT_TRUE(window.figures()) << "the traffic still has its window";
    // The older reading has no processor times, so the 100 busy ticks at the newer end do not make
    // a percentage.
    EXPECT_DOUBLE_EQ(window.figures()->processorBusyPercent, 0);
}

} // namespace
