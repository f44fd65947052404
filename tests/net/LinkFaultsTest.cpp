#include <gtest/gtest.h>

#include <future>

#include "Command.h"
#include "LinkFixture.h"
#include "PacketDrop.h"
#include "Waiting.h"

using namespace std::chrono_literals;

namespace {

tessel::net_::LinkTimings faultTimings()
{
    auto timings = fastTimings();
    timings.connectTimeout = 500ms;
    timings.liveness.keepaliveIdle = 1s;
    timings.liveness.keepaliveInterval = 1s;
    timings.liveness.keepaliveProbes = 2;
    timings.liveness.userTimeout = 1500ms;
    return timings;
}

StartMenuItemPtr itemWithIcon(const QString& name, int iconBytes)
{
    auto item = std::make_shared<StartMenuItem>();
    item->displayName = name;
    item->icon = QByteArray(iconBytes, 'i');
    return item;
}

std::vector<StartMenuItemPtr> favourites(int count, int iconBytes)
{
    std::vector<StartMenuItemPtr> items;
    for (int i = 0; i < count; ++i)
        items.push_back(itemWithIcon(QStringLiteral("App %1").arg(i), iconBytes));
    return items;
}

// Position of the first frame with the code on the connection, or -1.
long firstIndexOf(const std::vector<corvane::test::FakeDisplay::TcpFrame>& frames, std::uint16_t code, int connection = 1)
{
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i].connection == connection && frames[i].cell->code() == code)
            return long(i);
    return -1;
}

std::vector<QByteArray> removalsOn(const std::vector<corvane::test::FakeDisplay::TcpFrame>& frames, int connection)
{
    std::vector<QByteArray> names;
    for (const auto& frame : frames)
        if (frame.connection == connection && frame.cell->code() == RemoveItem)
            names.push_back(frame.cell->data());
    return names;
}

std::size_t heartbeatsAfter(const std::vector<corvane::test::FakeDisplay::TcpFrame>& frames, long index)
{
    std::size_t n = 0;
    for (std::size_t i = std::size_t(index) + 1; i < frames.size(); ++i)
        n += frames[i].cell->code() == Heartbeat ? 1 : 0;
    return n;
}

// A link to a fake display, connected. Data a display leaves unread may wait for far longer than
// these tests take: the user timeout (which also ends a link whose window stays shut) is long.
class LinkFaults : public ::testing::Test {
protected:
    void SetUp() override { service.setEndpoint(QStringLiteral("127.0.0.1"), display.tcpPort()); }
    void connect()
    {
        service.start();
        ASSERT_TRUE(display.waitConnections(1));
        ASSERT_TRUE(service.waitState(IOService::Connected));
    }

    corvane::test::FakeDisplay display;
    FixedAssistant assistant;
    RecordingService service{&assistant, fastTimings()};
};

} // namespace

// The display loses power: it sends nothing more, not even acknowledgements or a reset.
TEST(SilentDisplay, EndsTheLinkAndHandsBackToDiscovery)
{
    corvane::test::FakeDisplay display;
    FixedAssistant assistant;
    RecordingService service{&assistant, faultTimings()};
    service.setEndpoint(QStringLiteral("127.0.0.1"), display.tcpPort());
    std::promise<void> failed;
    service.setConnectFailedCallback([&] { failed.set_value(); });
    service.start();
    ASSERT_TRUE(service.waitState(IOService::Connected));
    corvane::test::PacketDrop silence(display.tcpPort());
    if (!silence.available())
        GTEST_SKIP() << "cannot drop packets here: " << silence.error().toStdString();
    // Heartbeats stay unacknowledged: the user timeout fails the link, and the reconnect to an
    // address that does not answer gives up after its connect timeout.
    ASSERT_EQ(failed.get_future().wait_for(60s), std::future_status::ready);
    ASSERT_TRUE(service.waitState(IOService::Idle, 30s));
    EXPECT_EQ(service.states(), (std::vector<int>{1, 2, 1, 0}));
    EXPECT_EQ(service.failures(), std::vector<int>{1});
    EXPECT_EQ(service.send(frameOf(GetCpuName)), -1);
}

// The display keeps its link open but reads nothing: no caller may wait for it.
TEST_F(LinkFaults, DisplayThatStopsReadingBlocksNoSenderAndRepliesGoFirst)
{
    connect();
    display.pauseReading(true);
    // 200 favourites of 100 KB icons each: far more than the socket buffers hold.
    const auto items = favourites(200, 100 * 1024);
    auto publish = std::async(std::launch::async, [&] { return service.sendItems(items); });
    ASSERT_EQ(publish.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(publish.get(), 0);

    // The queue is bounded: more lists are refused as a whole, not half sent.
    int refused = 0;
    for (int i = 0; i < 4 && refused == 0; ++i)
        refused += service.sendItems(items) == -1 ? 1 : 0;
    EXPECT_EQ(refused, 1);
    EXPECT_LE(service.queuedBytes(), IOService::kMaxQueuedBytes + IOService::kUrgentHeadroom);

    // A request while the publish is stuck is answered ahead of the rest of the list.
    display.sendTcp(frameOf(GetCpuName));
    display.pauseReading(false);
    ASSERT_TRUE(display.waitTcp(
        [](const auto& frames) { return firstIndexOf(frames, GetCpuNameReply) >= 0 && firstIndexOf(frames, ItemsEnd) >= 0; },
        120s));
    const auto frames = display.tcpFrames();
    EXPECT_LT(firstIndexOf(frames, GetCpuNameReply), firstIndexOf(frames, ItemsEnd));
    EXPECT_EQ(service.state(), IOService::Connected);
}

TEST(LinkRemovals, RemovalsJustBeforeADropAreSentAgainAfterReconnect)
{
    corvane::test::FakeDisplay display;
    FixedAssistant assistant;
    auto timings = faultTimings();
    timings.heartbeatPeriod = 2s; // the margin for "just before"
    RecordingService service{&assistant, timings};
    service.setEndpoint(QStringLiteral("127.0.0.1"), display.tcpPort());
    service.start();
    ASSERT_TRUE(service.waitState(IOService::Connected));

    EXPECT_EQ(service.removeItem("Old"), 0);
    // Two heartbeats after it, the removal is more than one period old: taken as arrived.
    ASSERT_TRUE(display.waitTcp([](const auto& frames) {
        const long old = firstIndexOf(frames, RemoveItem);
        return old >= 0 && heartbeatsAfter(frames, old) >= 2;
    }, 30s));
    EXPECT_EQ(service.removeItem("Recent"), 0);
    EXPECT_EQ(service.removeItem("Again"), 0);
    // A favourite published again after its removal is not removed again.
    EXPECT_EQ(service.sendItems({itemWithIcon("Again", 10)}), 0);
    ASSERT_TRUE(display.waitTcp([](const auto& frames) { return firstIndexOf(frames, ItemsEnd) >= 0; }));

    display.closeConnection();
    ASSERT_TRUE(display.waitConnections(2));
    ASSERT_TRUE(display.waitTcp([](const auto& frames) { return !removalsOn(frames, 2).empty(); }));
    EXPECT_EQ(removalsOn(display.tcpFrames(), 1), (std::vector<QByteArray>{"Old", "Recent", "Again"}));
    EXPECT_EQ(removalsOn(display.tcpFrames(), 2), std::vector<QByteArray>{"Recent"});
}
