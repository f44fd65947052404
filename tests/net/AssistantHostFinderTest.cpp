/*
 * Tests for AssistantHostFinder, run against a FakeDisplay on loopback. The Discovery fixture
 * builds a finder that sends to the fake display's UDP port. Each host the finder reports is
 * stored in found under lock_, and changed wakes any test waiting in waitFound. Tests drive
 * startBroadcast and stopBroadcast, feed a MAC from the display or as serial bytes, and then check
 * which datagrams went out, which hosts were reported and what settings were saved. Standalone
 * tests cover how broadcast targets are built and how a port taken by another socket is retried
 * until it is free.
 */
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
#include "Waiting.h"

using namespace std::chrono_literals;

namespace {

// A 20 ms MAC poll and a 100 ms broadcast interval let a test see several passes well within its
// waits of a few seconds.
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
        // The callback appends under lock_ and notifies only after the lock is released, so a
        // waiter that wakes can take lock_ at once and see the new entry.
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
    // The predicate is checked again on every wakeup, spurious ones included. The call returns
    // false if fewer than count hosts arrive within 10 s.
    bool waitFound(std::size_t count)
    {
        std::unique_lock lock(lock_);
        return changed.wait_for(lock, 10s, [&] { return found.size() >= count; });
    }
    // Members are destroyed in reverse order, so found, changed and lock_ would go before finder.
    // Resetting finder first ensures that its callback can never touch them after they are gone.
    void TearDown() override { finder.reset(); }

    corvane::test::FakeDisplay display;
    std::unique_ptr<AssistantHostFinder> finder;
    std::mutex lock_;
    std::condition_variable changed;
    std::vector<std::pair<std::string, int>> found;
};

// Six bytes used as the display's MAC in QueryMac replies.
const QByteArray kMac = QByteArray::fromHex("001122334455");

} // namespace

TEST_F(Discovery, SendsNothingUntilTheMacIsKnown)
{
    corvane::test::DebugCapture debug;
    makeFinder(loopbackOptions());
    finder->startBroadcast();
    // Three of these messages mean three passes have run without a MAC, and by then nothing may
    // have been sent.
    ASSERT_TRUE(debug.waitCount("error here 2", 3));
    EXPECT_TRUE(display.udpDatagrams().empty());
}

TEST_F(Discovery, MacFromDisplayStartsBroadcastAndReplyReportsHost)
{
    makeFinder(loopbackOptions());
    display.setAnswerFindHost(true);
    finder->startBroadcast();
    // The MAC reply goes to the finder's own port, so startBroadcast must come first for
    // localPort() to be bound and receiving.
    display.sendQueryMacReply(finder->localPort(), kMac);

    ASSERT_TRUE(display.waitUdpCells(1));
    // The six kMac bytes appear in the sent frame, so the datagram was built from the MAC just
    // received.
    EXPECT_EQ(display.udpDatagrams().front().toHex(' ').toUpper(),
              "7F 0F 99 A2 B3 C4 02 FF A3 A0 00 11 22 33 44 55 04 CF");
    ASSERT_TRUE(waitFound(1));
    // The reported port is the display's TCP port taken from its FindHost reply, not the UDP port
    // that was queried.
    EXPECT_EQ(found.front(), std::make_pair(std::string("127.0.0.1"), int(display.tcpPort())));
    EXPECT_TRUE(finder->foundHost());
    EXPECT_EQ(finder->macText(), "0:17:34:51:68:85");

    // Learning the MAC also writes it to settingMac.ini in the data folder, under [server] as
    // broadcast_mac.
    QFile saved(g_pubCom.dataFolderPath() + "/settingMac.ini");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    EXPECT_TRUE(content.contains("[server]")) << content.toStdString();
    EXPECT_TRUE(content.contains("broadcast_mac=0:17:34:51:68:85")) << content.toStdString();
}

TEST_F(Discovery, MalformedRepliesAndNoiseAreIgnored)
{
    makeFinder(loopbackOptions());
    // setFoundHost(true) makes the finder send FindHost even though it knows no MAC, so replies
    // are awaited without a QueryMac step.
    finder->setFoundHost(true);
    finder->startBroadcast();
    ASSERT_TRUE(display.waitUdpCells(1)); // a FindHost went out: replies are awaited
    const unsigned short port = finder->localPort();
    // Each pass fills 8000 bytes as 2000 32-bit words, so eight datagrams give 64000 random bytes.
    QByteArray random(8000, Qt::Uninitialized);
    QRandomGenerator generator(17);
    for (int i = 0; i < 8; ++i) { // 64 KB of random datagrams
        generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
        display.sendUdp(port, random);
    }
    display.sendQueryMacReply(port, kMac.left(5));                      // 9 data bytes
    display.sendQueryMacReply(port, kMac, QByteArray(5, 0));            // 11 data bytes
    CommandCell shortReply(FindHostReply);
    shortReply.setData(QByteArray::fromHex("C0A8011400001388FF"));
    display.sendUdp(port, shortReply.fullCmd());                         // 9 data bytes
    // Addresses and ports no display can have: a connect to them could only fail or go astray.
    const std::pair<const char*, int> unusable[] = {
        {"C0A80114", int(0x80000000u)}, {"C0A80114", 0}, {"C0A80114", 65536}, {"00000000", 5000},
        {"FFFFFFFF", 5000},             {"E0000001", 5000},
    };
    // Each pair is sent as a well-formed FindHostReply, so only the checks on address and port can
    // keep it out of found.
    for (const auto& [address, tcpPort] : unusable)
        display.sendFindHostReply(port, QByteArray::fromHex(address), tcpPort);
    // A frame cut short at the end of one datagram ends there: the next datagram's reply counts.
    display.sendUdp(port, QByteArray::fromHex("7F0F99A2B3C402FFA3A1C0A8"));
    // This is the only acceptable reply, so found must hold exactly one entry. That single entry
    // proves every earlier datagram was dropped.
    display.sendFindHostReply(port, QByteArray::fromHex("C0A80114"), 5000);

    ASSERT_TRUE(waitFound(1));
    EXPECT_EQ(found, (std::vector<std::pair<std::string, int>>{{"192.168.1.20", 5000}}));
    // Bytes 10 to 16 are where kMac lands in the frame, as the expected frame of the next test
    // shows; they stay zero here.
    EXPECT_EQ(finder->macFrame().mid(10, 7), QByteArray(7, 0));
}

TEST_F(Discovery, RepliesAreTakenOnlyWhileAFindHostIsAnswered)
{
    corvane::test::DebugCapture debug;
    // The count of this debug message is how the test tells that a reply was dropped rather than
    // still pending.
    const QString ignored = QStringLiteral("FindHostReply ignored: no discovery waiting for one");
    makeFinder(loopbackOptions());
    const unsigned short port = finder->localPort();
    // Receiving, but no MAC known and so no FindHost sent: an unsolicited reply is ignored.
    finder->startBroadcast();
    // No FindHost has gone out yet, so this reply must be the first ignored one.
    display.sendFindHostReply(port, QByteArray::fromHex("7F000001"), 1);
    ASSERT_TRUE(debug.waitCount(ignored, 1));
    // After discovery has stopped, a late reply is ignored too.
    finder->setFoundHost(true);
    ASSERT_TRUE(display.waitUdpCells(1));
    finder->stopBroadcast();
    // This reply comes after stopBroadcast and is ignored; that makes the second count.
    display.sendFindHostReply(port, QByteArray::fromHex("7F000001"), 2);
    ASSERT_TRUE(debug.waitCount(ignored, 2));
    finder->startBroadcast();
    ASSERT_TRUE(display.waitUdpCells(2));
    // A FindHost from the restarted pass is out, so port 3 is accepted. The expected vector shows
    // that ports 1 and 2 never reached found.
    display.sendFindHostReply(port, QByteArray::fromHex("7F000001"), 3);
    ASSERT_TRUE(waitFound(1));
    EXPECT_EQ(found, (std::vector<std::pair<std::string, int>>{{"127.0.0.1", 3}}));
}

TEST_F(Discovery, ThrowingHostHandlerDoesNotEndReceiving)
{
    int calls = 0;
    std::promise<void> second;
    finder = std::make_unique<AssistantHostFinder>(
        12346, QString(), QStringLiteral("127.0.0.1"), display.udpPort(),
        [&](const std::string&, int) {
            // The first call throws. The second reply must still reach the handler, so the throw
            // cannot have ended receiving.
            if (++calls == 1)
                throw std::runtime_error("bad address");
            second.set_value();
        },
        loopbackOptions());
    finder->setFoundHost(true);
    finder->startBroadcast();
    ASSERT_TRUE(display.waitUdpCells(1));
    display.sendFindHostReply(finder->localPort(), QByteArray::fromHex("7F000001"), 1);
    display.sendFindHostReply(finder->localPort(), QByteArray::fromHex("7F000001"), 2);
    // Waiting is bounded because a receive loop stopped by the exception would leave the promise
    // unset forever.
    EXPECT_EQ(second.get_future().wait_for(10s), std::future_status::ready);
}

TEST_F(Discovery, SerialBytesArmDiscoveryEvenWhenSplit)
{
    makeFinder(loopbackOptions());
    CommandCell reply(QueryMacReply);
    // kMac plus four zero bytes makes the 10-byte payload that counts as a MAC reply, unlike the
    // 9- and 11-byte ones ignored over UDP.
    reply.setData(kMac + QByteArray(4, 0));
    const QByteArray frame = reply.fullCmd();
    // Five bytes are only part of a frame, so nothing may be decided yet. The rest, with one
    // trailing byte, must complete the frame from the buffered part.
    finder->handleSerialBytes(frame.left(5));
    EXPECT_FALSE(finder->foundHost());
    finder->handleSerialBytes(frame.mid(5) + QByteArray(1, 0x01));
    EXPECT_TRUE(finder->foundHost());
    EXPECT_EQ(finder->macFrame().toHex(' ').toUpper(), "7F 0F 99 A2 B3 C4 02 FF A3 A0 00 11 22 33 44 55 04 CF");

    finder->startBroadcast();
    // Two cells mean a first pass and then a second one after the interval, so broadcasting
    // repeats once armed by the serial MAC.
    ASSERT_TRUE(display.waitUdpCells(2)); // one pass after another
}

TEST_F(Discovery, StopBroadcastEndsALongSleepAtOnce)
{
    auto options = loopbackOptions();
    // With an hour between passes, stopping can only finish in time if the sleeping thread is
    // woken instead of waited out.
    options.timings.broadcastInterval = 1h;
    makeFinder(options);
    finder->setFoundHost(true);
    finder->startBroadcast();
    ASSERT_TRUE(display.waitUdpCells(1));
    // The stop runs on its own thread so that a hang fails the 5 s check instead of blocking the
    // test forever.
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
    // The count is taken after both stops, so the next cell can only come from the restarted
    // broadcast.
    const auto sent = display.udpCells().size();
    finder->startBroadcast();
    ASSERT_TRUE(display.waitUdpCells(sent + 1));
    display.sendFindHostReply(finder->localPort(), QByteArray::fromHex("7F000001"), 7);
    // A found host shows that startBroadcast brought receiving back after stopReceiving.
    ASSERT_TRUE(waitFound(1)); // receiving runs again too
}

TEST(DiscoveryTargets, SubnetsFromUsableAdaptersLastFirstThenConfiguredAddress)
{
    AssistantHostFinder::Options options;
    options.udpPort = 0;
    options.adapters.listGateways = [] { return std::map<std::string, std::string>{}; };
    options.adapters.listAddresses = [] { return std::vector<platform::InterfaceAddress>{}; };
    // Without any adapters, the configured address is the only target.
    AssistantHostFinder none(12346, {}, "127.0.0.1", 61234, nullptr, options);
    EXPECT_EQ(none.broadcastTargets(), std::vector<std::string>{"127.0.0.1"});

    // The gateways come with the listed addresses, as the system reports them on Windows; the
    // Linux lookup in the routing table has its own test with the platform layer.
    options.adapters.listAddresses = [] {
        // collectLocalIps keeps eth0 and eth1 only. wlan0 and lo have no gateway, and down0 is not
        // up. The targets are those addresses with the last part set to 255, last one first,
        // followed by the configured address.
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
    // With subnet broadcasting off, adapters are ignored even when they qualify.
    AssistantHostFinder configuredOnly(12346, {}, "127.0.0.1", 61234, nullptr, options);
    EXPECT_EQ(configuredOnly.broadcastTargets(), std::vector<std::string>{"127.0.0.1"});
}

TEST(DiscoverySocket, TakenPortIsReportedAndRetriedUntilFree)
{
    corvane::test::FakeDisplay display;
    // Another program holds the port when discovery starts.
    boost::asio::io_context io;
    // Binding to port 0 takes a free port, and holding it makes the finder's bind to the same port
    // fail.
    auto holder = std::make_unique<boost::asio::ip::udp::socket>(
        io, boost::asio::ip::udp::endpoint(boost::asio::ip::address_v4::any(), 0));
    const unsigned short taken = holder->local_endpoint().port();
    AssistantHostFinder::Options options;
    options.udpPort = taken;
    options.broadcastSubnets = false;
    options.timings = quickDiscovery();
    options.timings.bindRetryInterval = 50ms;
    std::promise<int> found;
    corvane::test::DebugCapture debug;
    AssistantHostFinder finder(12346, {}, "127.0.0.1", display.udpPort(),
                               [&](const std::string&, int port) { found.set_value(port); }, options);
    EXPECT_FALSE(finder.isBound());
    EXPECT_EQ(debug.count(QStringLiteral("Discovery cannot use UDP port %1").arg(taken)), 1);
    finder.setFoundHost(true);
    finder.startBroadcast();
    // Retries do not repeat the message.
    ASSERT_TRUE(debug.waitCount("no broadcast: the discovery port is not bound yet", 2));
    EXPECT_EQ(debug.count("Discovery cannot use UDP port"), 1);

    // Releasing the port lets a retry bind it. Discovery then runs on that very port and reaches
    // the display's TCP port through its reply.
    holder.reset();
    ASSERT_TRUE(corvane::test::waitFor([&] { return finder.isBound(); }));
    EXPECT_EQ(finder.localPort(), taken);
    display.setAnswerFindHost(true);
    auto port = found.get_future();
    ASSERT_EQ(port.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(port.get(), display.tcpPort());
    finder.shutdown();
}
