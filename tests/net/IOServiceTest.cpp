#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <future>

#include "BigEndian.h"
#include "Command.h"
#include "LinkFixture.h"
#include "DesktopFixtures.h"
#include "Waiting.h"

using namespace std::chrono_literals;

namespace {

std::vector<std::uint32_t> heartbeatCounters(const std::vector<corvane::test::FakeDisplay::TcpFrame>& frames, int connection)
{
    std::vector<std::uint32_t> counters;
    for (const auto& frame : frames)
        if (frame.cell->code() == Heartbeat && frame.connection == connection)
            counters.push_back(fromBigEndian32(frame.cell->data().constData()));
    return counters;
}

std::size_t heartbeatsOn(const std::vector<corvane::test::FakeDisplay::TcpFrame>& frames, int connection)
{
    return heartbeatCounters(frames, connection).size();
}

} // namespace

TEST_F(LinkTest, ConnectRaisesStatesAndHubSignalsInOrder)
{
    connect();
    EXPECT_EQ(service.states(), (std::vector<int>{1, 2}));
    // The signals follow the state hook on the link task.
    ASSERT_TRUE(corvane::test::waitFor([&] { return hub.names().size() >= 2; }));
    const auto names = hub.names();
    EXPECT_EQ(names[0], "sendall");
    EXPECT_EQ(names[1], "check");
}

TEST_F(LinkTest, LocalAddressIsKnownWhileConnected)
{
    EXPECT_EQ(service.localAddress(), "");
    connect();
    EXPECT_EQ(service.localAddress(), "127.0.0.1");
    service.stop();
    ASSERT_TRUE(service.waitState(IOService::Idle));
    EXPECT_EQ(service.localAddress(), "");
}

TEST_F(LinkTest, HeartbeatCounterContinuesAcrossReconnect)
{
    connect();
    ASSERT_TRUE(display.waitTcp([](const auto& frames) { return heartbeatsOn(frames, 1) >= 2; }));
    // The peer drops the link: the client reconnects at once, without a failed attempt.
    display.closeConnection();
    ASSERT_TRUE(display.waitConnections(2));
    ASSERT_TRUE(display.waitTcp([](const auto& frames) { return heartbeatsOn(frames, 2) >= 1; }));

    ASSERT_TRUE(service.waitStateCount(IOService::Connected, 2));
    const auto frames = display.tcpFrames();
    const auto first = heartbeatCounters(frames, 1);
    const auto second = heartbeatCounters(frames, 2);
    EXPECT_EQ(first[0], 0u);
    EXPECT_EQ(first[1], 1u);
    EXPECT_EQ(second[0], first.back() + 1);
    EXPECT_TRUE(service.failures().empty());
    const auto states = service.states();
    EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 4), (std::vector<int>{1, 2, 1, 2}));
    // The heartbeat frame is exact: counter 1 gives 7F 0D ... 00 00 00 01 C0 CF.
    for (const auto& frame : frames) {
        if (frame.cell->code() == Heartbeat && fromBigEndian32(frame.cell->data().constData()) == 1) {
            EXPECT_EQ(frame.cell->fullCmd().toHex(' ').toUpper(), "7F 0D 99 A2 B3 C4 02 FF FF 00 00 00 00 01 C0 CF");
        }
    }
}

struct RequestCase {
    std::uint16_t request;
    std::uint8_t status;
    QByteArray data;
    bool hasData = true;
};

TEST_F(LinkTest, EveryRequestIsAnsweredWithItsReply)
{
    const std::vector<RequestCase> cases = {
        {GetAccentColor, 0, QByteArray::fromHex("11223344")},
        {GetProductId, 0, "fixed product"},
        {GetOsVersion, 0, QByteArray(1, 3)},
        {GetBoardSerial, 0, "fixed board"},
        {GetCpuName, 0, "fixed cpu"},
        {GetMemorySize, 0, toBigEndian32(16)},
        {GetDiskInfo, 0, QByteArray::fromHex("000001DC") + "ABC"},
        {GetMacAddress, 0, "fixed mac"},
        {GetDnsServers, 0, "fixed dns"},
        {GetCpuTemperature, 0, toBigEndian32(3051)},
        {GetCpuUsage, 0, toBigEndian32(42)},
        {GetMemoryUsage, 0, toBigEndian32(57)},
        {GetDiskUsage, 0, toBigEndian32(63)},
        {GetNetSendRate, 0, toBigEndian32(2000)},
        {GetNetReceiveRate, 0, toBigEndian32(1000)},
        {SleepPc, 0, {}, false},
    };
    connect();
    for (const auto& c : cases)
        display.sendTcp(frameOf(c.request));
    ASSERT_TRUE(waitReceived(cases.size()));
    const auto replies = received();
    ASSERT_EQ(replies.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string(commandName(cases[i].request)));
        EXPECT_EQ(replies[i]->code(), cases[i].request + 1);
        EXPECT_EQ(replies[i]->status(), cases[i].status);
        EXPECT_EQ(replies[i]->data().toHex(), cases[i].data.toHex());
    }
    // SleepPcReply carries status and checksum only.
    EXPECT_EQ(replies.back()->fullCmd().size(), 13);
}

TEST_F(LinkTest, SampledFiguresDoNotHoldUpTheRequestsBehindThem)
{
    assistant.holdSampled = true;
    connect();
    // A dashboard polling load and traffic, then a tap on a tile and two more requests.
    display.sendTcp(frameOf(GetCpuUsage) + frameOf(GetNetSendRate) + frameOf(GetNetReceiveRate) + frameOf(GetCpuUsage) +
                    frameOf(OpenApp, "Calc") + frameOf(GetCpuName) + frameOf(SleepPc));
    ASSERT_TRUE(waitReceived(3));
    auto replies = received();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0]->code(), OpenAppReply);
    EXPECT_EQ(replies[1]->code(), GetCpuNameReply);
    EXPECT_EQ(replies[2]->code(), SleepPcReply);
    EXPECT_EQ(assistant.heldCount(), 4u);

    // Once the figures are there, the held requests are answered in the order they came.
    assistant.releaseSampled();
    ASSERT_TRUE(waitReceived(7));
    replies = received();
    const std::vector<std::uint16_t> expected = {GetCpuUsageReply, GetNetSendRateReply, GetNetReceiveRateReply,
                                                 GetCpuUsageReply};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(replies[3 + i]->code(), expected[i]) << i;
        EXPECT_EQ(replies[3 + i]->status(), 0);
    }
    EXPECT_EQ(replies[3]->data(), toBigEndian32(42));
    EXPECT_EQ(replies[4]->data(), toBigEndian32(2000));
}

TEST_F(LinkTest, ProbesThatHangHoldUpNeitherHeartbeatsNorOtherReplies)
{
    assistant.holdProbed = true;
    connect();
    ASSERT_TRUE(display.waitTcp([](const auto& frames) { return heartbeatsOn(frames, 1) >= 1; }));
    const std::size_t beatsBefore = heartbeatsOn(display.tcpFrames(), 1);
    // The processor's name and the system's version hang; a second request for the name comes
    // while the first is stuck, then requests answered on the link itself.
    display.sendTcp(frameOf(GetCpuName) + frameOf(GetOsVersion) + frameOf(GetCpuName) + frameOf(OpenApp, "Calc") +
                    frameOf(SleepPc) + frameOf(GetCpuUsage));
    ASSERT_TRUE(waitReceived(4));
    auto replies = received();
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0]->code(), GetCpuNameReply); // at once, as "not available"
    EXPECT_TRUE(replies[0]->data().isEmpty());
    EXPECT_EQ(replies[1]->code(), OpenAppReply);
    EXPECT_EQ(replies[2]->code(), SleepPcReply);
    EXPECT_EQ(replies[3]->code(), GetCpuUsageReply);
    EXPECT_EQ(assistant.heldProbeCount(), 2u);
    ASSERT_TRUE(display.waitTcp([&](const auto& frames) { return heartbeatsOn(frames, 1) >= beatsBefore + 2; }));

    // The stuck probes return: their replies follow, with their figures.
    assistant.releaseProbed();
    ASSERT_TRUE(waitReceived(6));
    replies = received();
    EXPECT_EQ(replies[4]->code(), GetCpuNameReply);
    EXPECT_EQ(replies[4]->data(), "fixed cpu");
    EXPECT_EQ(replies[5]->code(), GetOsVersionReply);
    EXPECT_EQ(replies[5]->data(), QByteArray(1, 3));
    EXPECT_EQ(service.state(), IOService::Connected);
}

TEST_F(LinkTest, ProbeAnswerOfADroppedLinkIsNotSentOnTheNext)
{
    assistant.holdProbed = true;
    connect();
    display.sendTcp(frameOf(GetCpuName));
    ASSERT_TRUE(corvane::test::waitFor([&] { return assistant.heldProbeCount() == 1; }));
    display.closeConnection();
    ASSERT_TRUE(display.waitConnections(2));
    ASSERT_TRUE(service.waitStateCount(IOService::Connected, 2));
    assistant.releaseProbed();
    display.sendTcp(frameOf(GetBoardSerial));
    // Had the late answer gone out, it would have been queued before this request's reply.
    ASSERT_TRUE(waitReceived(1));
    const auto replies = received();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->code(), GetBoardSerialReply);
}

TEST(LinkProbes, AnswerArrivingAfterTheServiceWentIsDropped)
{
    corvane::test::FakeDisplay display;
    FixedAssistant assistant;
    assistant.holdProbed = true;
    auto service = std::make_unique<RecordingService>(&assistant, fastTimings());
    service->setEndpoint(QStringLiteral("127.0.0.1"), display.tcpPort());
    service->start();
    ASSERT_TRUE(display.waitConnections(1));
    ASSERT_TRUE(service->waitState(IOService::Connected));
    display.sendTcp(frameOf(GetCpuTemperature));
    ASSERT_TRUE(corvane::test::waitFor([&] { return assistant.heldProbeCount() == 1; }));
    service.reset();
    assistant.releaseProbed(); // a probe stuck past its owner's end touches nothing that went
    EXPECT_EQ(assistant.calls.load(), 1);
}

TEST_F(LinkTest, DisconnectedCallbackFollowsTheLinkDown)
{
    // Shared with the callbacks, which the service may still call after an early return.
    auto ups = std::make_shared<std::atomic<int>>(0);
    auto downs = std::make_shared<std::atomic<int>>(0);
    service.setConnectedCallback([ups] { ++*ups; });
    service.setDisconnectedCallback([downs] { ++*downs; });
    connect();
    EXPECT_EQ(*downs, 0);
    display.closeConnection();
    ASSERT_TRUE(service.waitStateCount(IOService::Connected, 2));
    EXPECT_EQ(*ups, 2);
    EXPECT_EQ(*downs, 1);
    service.stopAndWait();
    EXPECT_EQ(*downs, 2);
}

TEST_F(LinkTest, AccentColourZeroIsAnsweredWithStatusOne)
{
    assistant.accent = 0;
    connect();
    display.sendTcp(frameOf(GetAccentColor));
    ASSERT_TRUE(waitReceived(1));
    EXPECT_EQ(received()[0]->status(), 1);
    EXPECT_EQ(received()[0]->data(), QByteArray(4, 0));
}

TEST_F(LinkTest, OpenAppRaisesHubSignalAndEchoesName)
{
    connect();
    const QByteArray name = QStringLiteral("Rechner \u00e4").toUtf8();
    display.sendTcp(frameOf(OpenApp, name));
    ASSERT_TRUE(waitReceived(1));
    EXPECT_EQ(received()[0]->code(), OpenAppReply);
    EXPECT_EQ(received()[0]->status(), 0);
    EXPECT_EQ(received()[0]->data(), name);
    const auto names = hub.names();
    EXPECT_NE(std::find(names.begin(), names.end(), "open:" + QString::fromUtf8(name)), names.end());
}

TEST_F(LinkTest, FailingAssistantIsAnsweredAsUnavailableAndLinkKeepsReading)
{
    connect();
    assistant.failing = true;
    display.sendTcp(frameOf(GetCpuName) + frameOf(GetAccentColor) + frameOf(SleepPc));
    ASSERT_TRUE(waitReceived(3));
    auto replies = received();
    EXPECT_EQ(replies[0]->code(), GetCpuNameReply);
    EXPECT_TRUE(replies[0]->data().isEmpty());
    EXPECT_EQ(replies[1]->status(), 1); // colour not available
    EXPECT_EQ(replies[2]->status(), 1); // sleep not started

    assistant.failing = false;
    display.sendTcp(frameOf(GetCpuName));
    ASSERT_TRUE(waitReceived(4));
    EXPECT_EQ(received()[3]->data(), "fixed cpu");
    EXPECT_EQ(service.state(), IOService::Connected);
    // The link task wrote the sleep answer before the last one: a sleep would have come by now.
    EXPECT_EQ(assistant.sleeps, 0);
}

TEST_F(LinkTest, SleepStartsOnlyOnceTheDisplayHasItsAnswer)
{
    connect();
    // Run on the link task: the answer must be on its way to the display already, as the
    // machine may be asleep a moment later.
    std::atomic<bool> answeredBeforeSleep{false};
    assistant.onSleep = [&] { answeredBeforeSleep = waitReceived(1); };
    display.sendTcp(frameOf(SleepPc));
    ASSERT_TRUE(waitReceived(1));
    EXPECT_EQ(received()[0]->code(), SleepPcReply);
    EXPECT_EQ(received()[0]->status(), 0);
    ASSERT_TRUE(corvane::test::waitFor([&] { return assistant.sleeps == 1; }));
    EXPECT_TRUE(answeredBeforeSleep);
}

TEST_F(LinkTest, LongTextRepliesAreShortenedAtCharacterBoundary)
{
    // 60 two-byte characters: 120 bytes, more than a reply frame carries.
    assistant.text = QString(60, QChar(0x00E9));
    connect();
    display.sendTcp(frameOf(GetCpuName) + frameOf(GetDiskInfo) + frameOf(GetCpuUsage));
    ASSERT_TRUE(waitReceived(3)); // the reader only yields frames within its length bound
    const auto replies = received();
    const QByteArray cpu = replies[0]->data();
    EXPECT_EQ(cpu.size(), 100); // 101 would split a character
    EXPECT_EQ(QString::fromUtf8(cpu), QString(50, QChar(0x00E9)));
    EXPECT_EQ(replies[1]->code(), GetDiskInfoReply);
    EXPECT_EQ(replies[2]->code(), GetCpuUsageReply);
}

TEST(ReplyFitting, CutsAtCharacterStarts)
{
    const QByteArray mixed = QStringLiteral("a\u00e9\u20ac\U0001F600").toUtf8(); // 1 + 2 + 3 + 4 bytes
    struct Case {
        int max;
        int expected;
    };
    for (const Case c : {Case{10, 10}, Case{9, 6}, Case{6, 6}, Case{5, 3}, Case{2, 1}, Case{0, 0}})
        EXPECT_EQ(IOService::fitUtf8(mixed, c.max).size(), c.expected) << c.max;
    EXPECT_EQ(IOService::maxReplyDataSize(GetCpuNameReply), 101);
    EXPECT_EQ(IOService::maxReplyDataSize(OpenAppReply), 101);
}

TEST_F(LinkTest, BadInputNeverStopsTheLink)
{
    connect();
    QByteArray noise = QByteArray::fromHex("00FF13") + frameOf(GetCpuName).left(7);       // truncated frame
    noise += frameOf(HeartbeatReply, toBigEndian32(1)) + frameOf(HeartbeatReply, toBigEndian32(2));
    QByteArray unknown = frameOf(GetCpuName);
    unknown[8] = char(0x12), unknown[9] = char(0x34);                                        // code 0x1234
    noise += unknown;
    QByteArray random(64 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(4711);
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    display.sendTcp(noise);
    display.sendTcp(random);
    // A stray 7F at the end of the noise could swallow the next frame's start: resynchronise first.
    display.sendTcp(QByteArray(120, 0));
    display.sendTcp(frameOf(GetCpuName));
    ASSERT_TRUE(display.waitTcp([](const auto& frames) {
        return std::any_of(frames.begin(), frames.end(), [](const auto& f) { return f.cell->code() == GetCpuNameReply; });
    }));
    EXPECT_EQ(service.state(), IOService::Connected);
    for (const auto& cell : received())
        EXPECT_NE(cell->code(), HeartbeatReply + 1);
}

TEST_F(LinkTest, SendOperationsFailWhileNotConnected)
{
    EXPECT_EQ(service.send(frameOf(GetCpuName)), -1);
    Command command(ItemsBegin);
    EXPECT_EQ(service.sendCells(command.cells()), 0);
    EXPECT_EQ(service.removeItem("x"), -1);
}

TEST_F(LinkTest, FailedConnectStopsLinkAndCallsBack)
{
    std::promise<void> called;
    service.setConnectFailedCallback([&] { called.set_value(); });
    display.refuse();
    service.start();
    ASSERT_EQ(called.get_future().wait_for(10s), std::future_status::ready);
    ASSERT_TRUE(service.waitState(IOService::Idle));
    EXPECT_EQ(service.failures(), std::vector<int>{1});
    EXPECT_EQ(service.states(), (std::vector<int>{1, 0}));
    EXPECT_EQ(hub.names(), std::vector<QString>{"timerstop"});

    // The link can be started again once the display listens.
    display.listen();
    service.start();
    ASSERT_TRUE(display.waitConnections(1));
    ASSERT_TRUE(service.waitState(IOService::Connected));
}

TEST_F(LinkTest, StartTwiceLaunchesOneLinkAndStopReportsIdleOnce)
{
    service.start();
    service.start();
    ASSERT_TRUE(display.waitConnections(1));
    ASSERT_TRUE(service.waitState(IOService::Connected));
    service.stop();
    ASSERT_TRUE(service.waitState(IOService::Idle));
    EXPECT_EQ(display.connectionCount(), 1);
    EXPECT_EQ(service.states(), (std::vector<int>{1, 2, 0}));
    service.stop(); // idle: nothing happens
}

// Destroying the link must not wait for the operating system's connect or read timeouts.
enum class Pending { Connect, Read, BlockedWrite };

class StopWhilePending : public ::testing::TestWithParam<Pending> {};

TEST_P(StopWhilePending, EndsPromptly)
{
    corvane::test::FakeDisplay display;
    corvane::test::StalledListener stalled;
    FixedAssistant assistant;
    auto timings = fastTimings();
    timings.heartbeatPeriod = 10ms;
    auto service = std::make_unique<RecordingService>(&assistant, timings);
    const bool connecting = GetParam() == Pending::Connect;
    service->setEndpoint(QStringLiteral("127.0.0.1"), connecting ? stalled.port() : display.tcpPort());
    service->start();
    if (connecting) {
        ASSERT_TRUE(service->waitState(IOService::Connecting));
        // The connect really hangs: no attempt fails on its own.
        EXPECT_FALSE(service->waitFor([](const auto&, const auto& failures) { return !failures.empty(); }, 300ms));
    } else {
        ASSERT_TRUE(service->waitState(IOService::Connected));
    }
    std::future<void> writer;
    Command big(ItemIcon);
    if (GetParam() == Pending::BlockedWrite) {
        // The display stops reading: the writes fill the buffers and wait in the link's queue,
        // while the caller goes on at once.
        display.pauseReading(true);
        big.setData(QByteArray(8 * 1024 * 1024, 'x'));
        writer = std::async(std::launch::async, [&] { EXPECT_EQ(service->sendCells(big.cells()), int(big.cells().size())); });
        ASSERT_EQ(writer.wait_for(10s), std::future_status::ready);
    }
    // The writer still uses the service: stop first, then let it return, then destroy.
    auto destroyed = std::async(std::launch::async, [&] {
        service->stopAndWait();
        if (writer.valid())
            writer.wait();
        service.reset();
    });
    EXPECT_EQ(destroyed.wait_for(5s), std::future_status::ready);
    destroyed.wait();
}

INSTANTIATE_TEST_SUITE_P(Link, StopWhilePending, ::testing::Values(Pending::Connect, Pending::Read, Pending::BlockedWrite));

TEST_F(LinkTest, HandOverWithdrawsTheItemsBehindWhatIsQueuedAndWaitsForTheDisplayToClose)
{
    connect();
    auto calc = std::make_shared<StartMenuItem>();
    calc->displayName = "Calc";
    ASSERT_EQ(service.sendItems({calc}), 0);
    const IOService::Withdrawal withdrawal = service.withdrawAndClose({calc}, 10s);
    EXPECT_EQ(withdrawal.removals, 1);
    EXPECT_TRUE(withdrawal.orderly);
    ASSERT_TRUE(display.waitDisconnected());
    // The list went out whole before its withdrawal.
    const auto cells = received();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front()->code(), ItemsBegin);
    EXPECT_EQ(cells.back()->code(), RemoveItem);
    EXPECT_EQ(cells.back()->data(), "Calc");
    EXPECT_EQ(service.state(), IOService::Idle);
}

TEST_F(LinkTest, RequestsArrivingWhileTheLinkIsHandedOverAreNotServed)
{
    connect();
    // The display reads no further than the withdrawal (a read it has armed takes that), so it
    // never sees the end of stream behind it and the close waits for its limit.
    display.pauseReading(true);
    auto calc = std::make_shared<StartMenuItem>();
    calc->displayName = "Calc";
    auto closed = std::async(std::launch::async, [&] { return service.withdrawAndClose({calc}, 1s); });
    ASSERT_TRUE(corvane::test::waitFor([&] { return service.isClosing(); }));
    display.sendTcp(frameOf(OpenApp, "Calc") + frameOf(GetCpuName));
    const IOService::Withdrawal withdrawal = closed.get();
    EXPECT_EQ(withdrawal.removals, 1);
    EXPECT_FALSE(withdrawal.orderly);
    display.pauseReading(false);
    ASSERT_TRUE(display.waitDisconnected());
    EXPECT_TRUE(withCode(received(), OpenAppReply).empty());
    EXPECT_TRUE(withCode(received(), GetCpuNameReply).empty());
    EXPECT_EQ(withCode(received(), RemoveItem).size(), 1u);
    const auto names = hub.names();
    EXPECT_EQ(std::find(names.begin(), names.end(), "open:Calc"), names.end());
}
