/*
 * Runs the system probes against a default SystemContext, meaning the real machine, and checks
 * only that each figure lies in a plausible range. The checks cover memory, disk, processor times,
 * and a network that holds only loopback. Figures this system cannot supply must come back empty.
 */
#include <gmock/gmock.h>

#include "netinfo.h"
#include "sysinfo.h"

namespace {

TEST(ProbesTest, MachineFiguresAreInTheirRanges)
{
    const platform::SystemContext context;
    EXPECT_FALSE(platform::processorName(context).empty());
    EXPECT_THAT(platform::operatingSystemName(context), testing::HasSubstr("Windows"));
    EXPECT_THAT(platform::operatingSystemName(context), testing::Not(testing::HasSubstr("|")));

    const std::uint64_t installed = platform::installedMemoryBytes(context);
    // 64u << 20 is 67,108,864 bytes, 64 MiB, which is a floor that any real machine exceeds.
    EXPECT_GT(installed, 64u << 20);
    const auto available = platform::availableMemoryBytes(context);
    ASSERT_TRUE(available);
    EXPECT_GT(*available, 0u);

    const auto free = platform::diskFreePercent(context);
    ASSERT_TRUE(free);
    EXPECT_GE(*free, 0.0);
    EXPECT_LE(*free, 100.0);

    // Two readings taken one after the other: the counters may only grow, and idle time can never
    // exceed total time.
    const auto before = platform::readProcessorTimes(context);
    ASSERT_TRUE(before);
    EXPECT_GE(before->total, before->idle);
    const auto after = platform::readProcessorTimes(context);
    ASSERT_TRUE(after);
    EXPECT_GE(after->total, before->total);
    EXPECT_GE(after->idle, before->idle);
    // processorBusyPercent works from the difference between the two readings and must stay
    // between 0 and 100, even when almost no time has passed between them.
    const double busy = platform::processorBusyPercent(*before, *after);
    EXPECT_GE(busy, 0.0);
    EXPECT_LE(busy, 100.0);

    for (const auto& drive : platform::diskDrives(context))
        EXPECT_FALSE(drive.name.empty());
}

TEST(ProbesTest, LoopbackOnlyNetworkHasNoTrafficCountersAndNoHardwareAddress)
{
    // The tests run in a network namespace holding only the loopback interface.
    const platform::SystemContext context;
    // The only interface is loopback, so there are no traffic counters to read.
    EXPECT_TRUE(platform::readInterfaceTraffic(context).empty());
    const auto interfaces = platform::networkInterfaces(context);
    for (const auto& state : interfaces) {
        EXPECT_TRUE(state.loopback) << state.name;
        EXPECT_THAT(state.addresses, testing::Contains("127.0.0.1")) << state.name;
    }
    // Loopback has no hardware address, so no running interface yields one.
    EXPECT_EQ(platform::firstRunningHardwareAddress(interfaces), "");
    for (const auto& server : platform::dnsServerAddresses(context))
        EXPECT_THAT(server, testing::MatchesRegex("\\d+\\.\\d+\\.\\d+\\.\\d+"));
}

TEST(ProbesTest, FiguresThisSystemLacksGiveTheirFailureValues)
{
    const platform::SystemContext context;
    // Both probes give an empty result here rather than a made-up value.
    EXPECT_FALSE(platform::thermalZoneTenthsKelvin(context));
    EXPECT_FALSE(platform::desktopAccentColor(context));
}

} // namespace
