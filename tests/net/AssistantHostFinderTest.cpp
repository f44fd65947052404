#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <boost/system/system_error.hpp>
#include <condition_variable>
#include <future>
#include <mutex>

#include "AssistantHostFinder.h"
#include "DebugCapture.h"
#include "FakeDisplay.h"
#include "PUBComClass.h"
#include "TestEnvironment.h"

using namespace std::chrono_literals;

namespace {

tessel::net_::LinkTimings quickDiscovery()
{
    tessel::net_::LinkTimings timings;
    timings.macPollInterval = 20ms;
    timings.broadcastInterval = 100ms;
    return timings;
}

// Discovery on an ephemeral port, broadcasting to the fake display on 127.0.0.1 only.
class Discovery : public ::testing::Test {
protected:
    AssistantHostFinder::Options loopbackOptions()
    {
        AssistantHostFinder::Options options;
        options.udpPort = 0;
        options.broadcastSubnets = false;
        options.timings = quickDiscovery();
        return options;
    }
    void makeFinder(AssistantHostFinder::Options options)
    {
        finder = std::make_unique<AssistantHostFinder>(
            12346, QString(), QStringLiteral("127.0.0.1"), display.udpPort(),
            [this](const std::string& ip, int port) {
                {
                    std::lock_guard lock(lock_);
                    found.emplace_back(ip, port);
                }
                changed.notify_all();
            },
            options);
    }
    bool waitFound(std::size_t count)
    {
        std::unique_lock lock(lock_);
        return changed.wait_for(lock, 10s, [&] { return found.size() >= count; });
    }
    void TearDown() override { finder.reset(); }

    corvane::test::FakeDisplay display;
    std::unique_ptr<AssistantHostFinder> finder;
    std::mutex lock_;
    std::condition_variable changed;
    std::vector<std::pair<std::string, int>> found;
};

const QByteArray kMac = QByteArray::fromHex("001122334455");

} // namespace

TEST_F(Discovery, SendsNothingUntilTheMacIsKnown)
{
    corvane::test::DebugCapture debug;
    makeFinder(loopbackOptions());
    finder->startBroadcast();
    ASSERT_TRUE(debug.waitCount("error here 2", 3));
    EXPECT_TRUE(display.udpDatagrams().empty());
}

TEST_F(Discovery, MacFromDisplayStartsBroadcastAndReplyReportsHost)
{
    makeFinder(loopbackOptions());
    display.setAnswerFindHost(true);
    finder->startBroadcast();
    display.sendQueryMacReply(finder->localPort(), kMac);

    ASSERT_TRUE(display.waitUdpCells(1));
    EXPECT_EQ(display.udpDatagrams().front().toHex(' ').toUpper(),
              "7F 0F 99 A2 B3 C4 02 FF A3 A0 00 11 22 33 44 55 04 CF");
    ASSERT_TRUE(waitFound(1));
    EXPECT_EQ(found.front(), std::make_pair(std::string("127.0.0.1"), int(display.tcpPort())));
    EXPECT_TRUE(finder->foundHost());
    EXPECT_EQ(finder->macText(), "0:17:34:51:68:85");

    QFile saved(g_pubCom.dataFolderPath() + "/settingMac.ini");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    EXPECT_TRUE(content.contains("[server]")) << content.toStdString();
    EXPECT_TRUE(content.contains("broadcast_mac=0:17:34:51:68:85")) << content.toStdString();
}

TEST_F(Discovery, MalformedRepliesAndNoiseAreIgnored)
{
    makeFinder(loopbackOptions());
    finder->startBroadcast();
    const unsigned short port = finder->localPort();
    QByteArray random(8000, Qt::Uninitialized);
    QRandomGenerator generator(17);
    for (int i = 0; i < 8; ++i) { // 64 KB of random datagrams
        generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
        display.sendUdp(port, random);
    }
    display.sendUdp(port, QByteArray(120, 0)); // ends any frame the noise started
    display.sendQueryMacReply(port, kMac.left(5));                      // 9 data bytes
    display.sendQueryMacReply(port, kMac, QByteArray(5, 0));            // 11 data bytes
    display.sendFindHostReply(port, QByteArray::fromHex("C0A80114"), int(0x80000000u)); // negative port
    CommandCell shortReply(FindHostReply);
    shortReply.setData(QByteArray::fromHex("C0A8011400001388FF"));
    display.sendUdp(port, shortReply.fullCmd());                         // 9 data bytes
    display.sendFindHostReply(port, QByteArray::fromHex("C0A80114"), 5000);

    ASSERT_TRUE(waitFound(1));
    EXPECT_EQ(found, (std::vector<std::pair<std::string, int>>{{"192.168.1.20", 5000}}));
    EXPECT_FALSE(finder->foundHost());
    EXPECT_EQ(finder->macFrame().mid(10, 7), QByteArray(7, 0));
}

TEST_F(Discovery, ThrowingHostHandlerDoesNotEndReceiving)
{
    int calls = 0;
    std::promise<void> second;
    finder = std::make_unique<AssistantHostFinder>(
        12346, QString(), QStringLiteral("127.0.0.1"), display.udpPort(),
        [&](const std::string&, int) {
            if (++calls == 1)
                throw std::runtime_error("bad address");
            second.set_value();
        },
        loopbackOptions());
    finder->startBroadcast();
    display.sendFindHostReply(finder->localPort(), QByteArray::fromHex("7F000001"), 1);
    display.sendFindHostReply(finder->localPort(), QByteArray::fromHex("7F000001"), 2);
    EXPECT_EQ(second.get_future().wait_for(10s), std::future_status::ready);
}

TEST_F(Discovery, SerialBytesArmDiscoveryEvenWhenSplit)
{
    makeFinder(loopbackOptions());
    CommandCell reply(QueryMacReply);
    reply.setData(kMac + QByteArray(4, 0));
    const QByteArray frame = reply.fullCmd();
    finder->handleSerialBytes(frame.left(5));
    EXPECT_FALSE(finder->foundHost());
    finder->handleSerialBytes(frame.mid(5) + QByteArray(1, 0x01));
    EXPECT_TRUE(finder->foundHost());
    EXPECT_EQ(finder->macFrame().toHex(' ').toUpper(), "7F 0F 99 A2 B3 C4 02 FF A3 A0 00 11 22 33 44 55 04 CF");

    finder->startBroadcast();
    ASSERT_TRUE(display.waitUdpCells(2)); // one pass after another
}

TEST_F(Discovery, StopBroadcastEndsALongSleepAtOnce)
{
    auto options = loopbackOptions();
    options.timings.broadcastInterval = 1h;
    makeFinder(options);
    finder->setFoundHost(true);
    finder->startBroadcast();
    ASSERT_TRUE(display.waitUdpCells(1));
    auto stopped = std::async(std::launch::async, [&] {
        finder->stopBroadcast();
        finder->stopReceiving();
        finder.reset();
    });
    EXPECT_EQ(stopped.wait_for(5s), std::future_status::ready);
}

TEST_F(Discovery, StartAgainAfterStopBroadcastsAgain)
{
    makeFinder(loopbackOptions());
    finder->setFoundHost(true);
    finder->startBroadcast();
    ASSERT_TRUE(display.waitUdpCells(1));
    finder->stopReceiving();
    finder->stopBroadcast();
    const auto sent = display.udpCells().size();
    finder->startBroadcast();
    ASSERT_TRUE(display.waitUdpCells(sent + 1));
    display.sendFindHostReply(finder->localPort(), QByteArray::fromHex("7F000001"), 7);
    ASSERT_TRUE(waitFound(1)); // receiving runs again too
}

TEST(DiscoveryTargets, SubnetsFromUsableAdaptersLastFirstThenConfiguredAddress)
{
    AssistantHostFinder::Options options;
    options.udpPort = 0;
    options.adapters.procRoot = (corvane::test::isolatedRoot() + "/no-proc").toStdString();
    options.adapters.listAddresses = [] { return std::vector<platform::InterfaceAddress>{}; };
    AssistantHostFinder none(12346, {}, "127.0.0.1", 61234, nullptr, options);
    EXPECT_EQ(none.broadcastTargets(), std::vector<std::string>{"127.0.0.1"});

    // The gateways come with the listed addresses, as the system reports them on Windows; the
    // Linux lookup in the routing table has its own test with the platform layer.
    options.adapters.listAddresses = [] {
        return std::vector<platform::InterfaceAddress>{
            {"eth0", "192.168.1.20", "255.255.255.0", true, "192.168.1.1"},
            {"wlan0", "172.16.5.9", "255.255.0.0", true}, // no gateway
            {"eth1", "10.0.0.5", "255.0.0.0", true, "10.0.0.1"},
            {"down0", "10.9.9.9", "255.0.0.0", false, "10.0.0.1"},
            {"lo", "127.0.0.1", "255.0.0.0", true},
        };
    };
    AssistantHostFinder finder(12346, {}, "127.0.0.1", 61234, nullptr, options);
    EXPECT_EQ(finder.collectLocalIps(), (std::vector<std::string>{"192.168.1.20", "10.0.0.5"}));
    EXPECT_EQ(finder.broadcastTargets(), (std::vector<std::string>{"10.0.0.255", "192.168.1.255", "127.0.0.1"}));

    options.broadcastSubnets = false;
    AssistantHostFinder configuredOnly(12346, {}, "127.0.0.1", 61234, nullptr, options);
    EXPECT_EQ(configuredOnly.broadcastTargets(), std::vector<std::string>{"127.0.0.1"});
}

TEST(DiscoverySocket, SecondFinderOnTheSamePortFailsToBind)
{
    AssistantHostFinder::Options options;
    options.udpPort = 0;
    AssistantHostFinder first(12346, {}, "127.0.0.1", 61234, nullptr, options);
    options.udpPort = first.localPort();
    try {
        AssistantHostFinder second(12346, {}, "127.0.0.1", 61234, nullptr, options);
        FAIL() << "bound twice";
    } catch (const boost::system::system_error& error) {
        EXPECT_NE(std::string(error.what()).find("bind"), std::string::npos) << error.what();
    }
}
