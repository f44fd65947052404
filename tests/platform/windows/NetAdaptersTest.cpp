#include <gtest/gtest.h>

#include "netadapters.h"

TEST(WindowsNetAdapters, ListedAddressesKeepTheirGatewayAndState)
{
    platform::NetAdapterContext context;
    context.listAddresses = [] {
        return std::vector<platform::InterfaceAddress>{{"{A1}", "192.168.1.20", "255.255.255.0", true, "192.168.1.1"},
                                                       {"{B2}", "0.0.0.0", "0.0.0.0", false, ""}};
    };
    const auto adapters = platform::netAdapters(context);
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters[0].name, "{A1}");
    EXPECT_EQ(adapters[0].address, "192.168.1.20");
    EXPECT_EQ(adapters[0].mask, "255.255.255.0");
    EXPECT_EQ(adapters[0].gateway, "192.168.1.1");
    EXPECT_TRUE(adapters[0].up);
    EXPECT_EQ(adapters[1].gateway, "");
    EXPECT_FALSE(adapters[1].up);

    // A routing table given beside the list fills only the gateways the list left out.
    context.listGateways = [] { return std::map<std::string, std::string>{{"{A1}", "192.168.1.254"}, {"{B2}", "10.0.0.1"}}; };
    const auto filled = platform::netAdapters(context);
    EXPECT_EQ(filled[0].gateway, "192.168.1.1");
    EXPECT_EQ(filled[1].gateway, "10.0.0.1");
}

TEST(WindowsNetAdapters, SystemListOffersNoRoutedAdapterInTheLoopbackOnlyNamespace)
{
    // The IP Helper lists no loopback adapter, and the suite's namespace has nothing else up.
    for (const auto& adapter : platform::netAdapters())
        EXPECT_TRUE(!adapter.up || adapter.gateway.empty() || adapter.gateway == "0.0.0.0")
            << adapter.name << " " << adapter.address << " via " << adapter.gateway;
}
