/*
 * Checks readInterfaceTraffic against a fixture /proc/net/dev and /sys/class/net tree. Loopbacks
 * are dropped, whether named lo or flagged as loopback under another name, and so are lines with
 * too few counters. The remaining adapters keep file order.
 */
#include <gtest/gtest.h>

#include "FixtureTree.h"
#include "netinfo.h"

using corvane::test::FixtureTree;

namespace {

TEST(ReadInterfaceTraffic, ParsesEveryAdapterButLoopback)
{
    FixtureTree tree;
    platform::SystemContext context;
    // Both roots point into the fixture tree, so nothing from the real host is read.
    context.procRoot = tree.root("proc");
    context.sysRoot = tree.root("sys");
    // A loopback under another name is known by its flags.
    tree.write("sys/class/net/lo2/flags", "0x49\n");
    tree.write("proc/net/dev",
               "Inter-|   Receive                                                |  Transmit\n"
               " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls carrier compressed\n"
               "    lo: 5000 50 0 0 0 0 0 0 5000 50 0 0 0 0 0 0\n"
               "   lo2: 7000 50 0 0 0 0 0 0 7000 50 0 0 0 0 0 0\n"
               "  eth0: 18446744073709551615 10 0 0 0 0 0 0 42 3 0 0 0 0 0 0\n"
               "veth:a1b2c3d4:123456 9 0 0 0 0 0 0 654321 8 0 0 0 0 0 0\n"
               " short: 1 2 3\n");
    // Of the six data lines only eth0 and the veth line survive. lo and lo2 are loopback, and
    // short has only three counters.
    const auto traffic = platform::readInterfaceTraffic(context);
    ASSERT_EQ(traffic.size(), 2u);
    EXPECT_EQ(traffic[0].name, "eth0");
    // The largest 64-bit unsigned value must parse without overflowing.
    EXPECT_EQ(traffic[0].receivedBytes, 18446744073709551615ull);
    EXPECT_EQ(traffic[0].sentBytes, 42u);
    // Long names touch the counters; the last colon separates them.
    EXPECT_EQ(traffic[1].name, "veth:a1b2c3d4");
    EXPECT_EQ(traffic[1].receivedBytes, 123456u);
    EXPECT_EQ(traffic[1].sentBytes, 654321u);
}

} // namespace
