/*
 * Checks that platform::netAdapters turns a list of interface addresses into adapters with a mask,
 * an up state and a gateway. The first test supplies the addresses through context.listAddresses
 * and a route file under a private procRoot, so every gateway comes from that file. The second
 * test reads the live system.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestEnvironment.h"
#include "netadapters.h"

TEST(NetAdapters, GatewayComesFromTheRouteTableOfTheSameInterface)
{
    // The route file lives under the test's isolated root, so procRoot can point netAdapters at it
    // instead of the real /proc.
    const QString proc = corvane::test::isolatedRoot() + "/adapters-proc";
    QDir().mkpath(proc + "/net");
    QFile route(proc + "/net/route");
    ASSERT_TRUE(route.open(QIODevice::WriteOnly));
    // Writes a header row, two eth0 routes and a row with too few columns. Only the eth0 row whose
    // gateway column is set gives a gateway, and the short row must be skipped without failing the
    // whole read.
    route.write("Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
                "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                "broken\tzz\n");
    route.close();

    platform::NetAdapterContext context;
    context.system.procRoot = proc.toStdString();
    context.listAddresses = [] {
        return std::vector<platform::InterfaceAddress>{{"eth0", "192.168.1.20", "255.255.255.0", true},
                                                       {"wlan0", "10.1.2.3", "255.0.0.0", false},
                                                       {"eth0", "192.168.1.21", "255.255.255.0", true, "192.168.1.254"}};
    };
    // Results keep the order of listAddresses. wlan0 has no route rows, so its gateway stays empty
    // while eth0's first entry takes the one from the route file.
    const auto adapters = platform::netAdapters(context);
    ASSERT_EQ(adapters.size(), 3u);
    EXPECT_EQ(adapters[2].gateway, "192.168.1.254"); // a gateway listed with the address wins
    EXPECT_EQ(adapters[0].gateway, "192.168.1.1");
    EXPECT_EQ(adapters[0].mask, "255.255.255.0");
    EXPECT_TRUE(adapters[0].up);
    EXPECT_EQ(adapters[1].gateway, "");
    EXPECT_FALSE(adapters[1].up);

    // With no route file at all the call still returns the adapters, and the gateway is left
    // empty.
    context.system.procRoot = (corvane::test::isolatedRoot() + "/missing").toStdString();
    EXPECT_EQ(platform::netAdapters(context)[0].gateway, "");
}

TEST(NetAdapters, SystemListHasLoopbackUpWithoutGateway)
{
    // The suite runs in a namespace where only lo is up.
    const auto adapters = platform::netAdapters();
    // Loopback is picked by its address, since its interface name is not asserted.
    const auto lo = std::find_if(adapters.begin(), adapters.end(), [](const auto& a) { return a.address == "127.0.0.1"; });
    ASSERT_NE(lo, adapters.end());
    EXPECT_EQ(lo->mask, "255.0.0.0");
    EXPECT_TRUE(lo->up);
    EXPECT_EQ(lo->gateway, "");
}
