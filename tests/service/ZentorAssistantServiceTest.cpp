/*
 * Drives ZentorAssistantService against one FakeDisplay over loopback. The service finds the
 * display through UDP FindHost broadcasts and a QueryMac reply, connects over TCP, keeps
 * heartbeats going, answers probe commands and publishes start-menu items. Tests also cover giving
 * up and taking back the display (releaseDisplay, takeDisplay) and the link-state signals sent
 * through g_pubCom. The display and the settings.ini naming its UDP port are shared by the whole
 * suite. SetUp therefore resets the display before every test and builds a service with short
 * timings, and TearDown releases any hanging probe before destroying the service.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <atomic>
#include <future>
#include <set>

#include "BigEndian.h"
#include "DebugCapture.h"
#include "FakeDisplay.h"
#include "PUBComClass.h"
#include "SystemProbes.h"
#include "TestEnvironment.h"
#include "Waiting.h"
#include "DesktopFixtures.h"
#include "ZentorAssistantService.h"

using namespace std::chrono_literals;

namespace {

// One display for the whole program: settings.ini is read once per process and must name its port.
corvane::test::FakeDisplay* g_display = nullptr;

class ServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_display = new corvane::test::FakeDisplay;
        // The settings file names this display's UDP port. It is written once before any service
        // exists, because it is read once per process.
        corvane::test::writeLoopbackSettings(corvane::test::appDir(), {}, g_display->udpPort());
    }
    static void TearDownTestSuite()
    {
        delete g_display;
        g_display = nullptr;
    }
    void SetUp() override
    {
        // Discovery goes unanswered until a test asks for it, so a new service cannot link on its
        // own. Leftover connections and TCP cells from the previous test are dropped before the
        // service is built.
        g_display->setAnswerFindHost(false);
        g_display->listen();
        g_display->closeConnection();
        g_display->clearTcp();
        service = std::make_unique<ZentorAssistantService>(fastOptions());
    }
    void TearDown() override
    {
        // Releasing first lets a probe blocked in the hang return before the service is destroyed.
        // Being declared earlier, hang is also destroyed after service.
        hang.release();
        service.reset();
    }
    static ZentorAssistantService::Options fastOptions()
    {
        ZentorAssistantService::Options options;
        options.udpPort = 0; // the product's 11111 is left to the program
        // Timings are cut to tens of milliseconds so that reconnects, polls and broadcasts happen
        // within a test's waits.
        options.timings.heartbeatPeriod = 200ms;
        options.timings.connectRetryDelay = 20ms;
        options.timings.macPollInterval = 20ms;
        options.timings.broadcastInterval = 50ms;
        return options;
    }

    // Counts every FindHost broadcast the display has received so far. Tests compare it before and
    // after an event to see discovery running.
    std::size_t findHostCount() const
    {
        std::size_t n = 0;
        for (const auto& cell : g_display->udpCells())
            n += cell->code() == FindHost ? 1 : 0;
        return n;
    }
    bool waitFindHostCount(std::size_t count) const
    {
        return corvane::test::waitFor([&] { return findHostCount() >= count; });
    }
    // Discovery from the MAC to a connected link, as the main window starts it.
    void discoverAndConnect()
    {
        // The connection count is taken first, so the wait below looks for one new connection, not
        // for any connection made earlier.
        const int connections = g_display->connectionCount();
        g_display->setAnswerFindHost(true);
        service->hostFinder().startBroadcast();
        // The MAC reply goes to the port the finder listens on, which is what lets it move from
        // asking for the MAC to broadcasting FindHost.
        g_display->sendQueryMacReply(service->hostFinder().localPort(), QByteArray::fromHex("001122334455"));
        ASSERT_TRUE(g_display->waitConnections(connections + 1));
        ASSERT_TRUE(corvane::test::waitFor([&] { return service->ioService().isConnected(); }));
        // Answering is switched off again, so later broadcasts in the test do not connect on their
        // own.
        g_display->setAnswerFindHost(false);
    }
    // Heartbeats arrive on their own timer at any moment. Filtering them out keeps the reply
    // indices stable.
    std::vector<CommandCellPtr> nonHeartbeat() const
    {
        std::vector<CommandCellPtr> cells;
        for (const auto& cell : g_display->tcpCells())
            if (cell->code() != Heartbeat)
                cells.push_back(cell);
        return cells;
    }
    bool waitNonHeartbeat(std::size_t count) const
    {
        return corvane::test::waitFor([&] { return nonHeartbeat().size() >= count; });
    }

    std::size_t heartbeatCount() const
    {
        std::size_t n = 0;
        for (const auto& cell : g_display->tcpCells())
            n += cell->code() == Heartbeat ? 1 : 0;
        return n;
    }

    corvane::test::Hang hang; // outlives the service, whose probe may pass it
    std::unique_ptr<ZentorAssistantService> service;
};

// A service whose processor-name probe hangs until released, as a query of a hung system
// service does.
class HangingNameService : public ZentorAssistantService {
public:
    HangingNameService(corvane::test::Hang& hang, Options options)
        : ZentorAssistantService(std::move(options))
        , _hang(hang)
    {
    }
    QString cpuName() override
    {
        _hang.pass();
        return QStringLiteral("late name");
    }

private:
    corvane::test::Hang& _hang;
};

StartMenuItemPtr item(const QString& name, const QByteArray& icon)
{
    auto result = std::make_shared<StartMenuItem>();
    result->displayName = name;
    result->icon = icon;
    return result;
}

} // namespace

TEST_F(ServiceTest, FindsConnectsAnswersPublishesAndFallsBackToDiscovery)
{
    discoverAndConnect();

    // A request is answered by the system probes.
    g_display->sendTcp(CommandCell(GetCpuName).fullCmd());
    ASSERT_TRUE(waitNonHeartbeat(1));
    EXPECT_EQ(nonHeartbeat()[0]->code(), GetCpuNameReply);
    // The expected data is the real machine's CPU name, fitted to at most 101 bytes as the service
    // sends it.
    EXPECT_EQ(nonHeartbeat()[0]->data(), IOService::fitUtf8(SystemProbes().cpuName().toUtf8(), 101));

    // Items go out through the link.
    EXPECT_EQ(service->onStartMenuItemsAdd({item("Calc", "png")}), 0);
    // One item gives five cells after the earlier reply, with ItemsBegin first and ItemsEnd last,
    // so indices 1 to 5.
    ASSERT_TRUE(waitNonHeartbeat(6));
    EXPECT_EQ(nonHeartbeat()[1]->code(), ItemsBegin);
    EXPECT_EQ(nonHeartbeat()[5]->code(), ItemsEnd);
    EXPECT_EQ(service->onStartMenuItemsRemoved({item("Calc", {})}), 0);
    ASSERT_TRUE(waitNonHeartbeat(7));
    // A removal carries only the item's name.
    EXPECT_EQ(nonHeartbeat()[6]->data(), "Calc");
    EXPECT_EQ(service->onStartMenuItemsAdd({}), 0);

    // The display drops the link: the service reconnects at once, without discovery.
    const std::size_t broadcasts = findHostCount();
    g_display->closeConnection();
    // A dropped link leads straight to a second connection to the known address, with no broadcast
    // needed first.
    ASSERT_TRUE(g_display->waitConnections(2));

    // Then connects fail: discovery starts again and finds the display once it listens.
    g_display->refuse();
    g_display->closeConnection();
    // A refused connect restarts discovery, seen as at least two FindHost broadcasts beyond those
    // counted before.
    ASSERT_TRUE(waitFindHostCount(broadcasts + 2));
    g_display->listen();
    g_display->setAnswerFindHost(true);
    ASSERT_TRUE(g_display->waitConnections(3));
}

TEST_F(ServiceTest, SamplesLoadAndTrafficOnlyWhileLinked)
{
    EXPECT_FALSE(service->probes().sampler().sampling()) << "no display, no sampling";
    discoverAndConnect();
    EXPECT_TRUE(corvane::test::waitFor([&] { return service->probes().sampler().sampling(); }));

    CommandCell open(OpenApp);
    open.setData(QByteArray("Calc"));
    // Four commands go out in one TCP write, so the service must split them itself. Replies are
    // compared as a set because their order is not fixed.
    g_display->sendTcp(CommandCell(GetCpuUsage).fullCmd() + CommandCell(GetNetReceiveRate).fullCmd() +
                       CommandCell(GetNetSendRate).fullCmd() + open.fullCmd());
    ASSERT_TRUE(waitNonHeartbeat(4));
    std::set<std::uint16_t> codes;
    for (const auto& reply : nonHeartbeat()) {
        codes.insert(reply->code());
        EXPECT_EQ(reply->status(), 0);
        if (reply->code() == GetCpuUsageReply) {
            // The usage figure is a big-endian 32-bit value and cannot exceed 100.
            EXPECT_LE(fromBigEndian32(reply->data().constData()), 100u);
        }
    }
    EXPECT_EQ(codes, (std::set<std::uint16_t>{GetCpuUsageReply, GetNetReceiveRateReply, GetNetSendRateReply, OpenAppReply}));

    // The display goes away: sampling ends with the link.
    g_display->refuse();
    g_display->closeConnection();
    EXPECT_TRUE(corvane::test::waitFor([&] { return !service->probes().sampler().sampling(); }));
}

TEST_F(ServiceTest, AHangingProbeHoldsUpNeitherHeartbeatsNorOtherReplies)
{
    service.reset();
    // The fixture's own service is destroyed first, and the replacement takes the same fast
    // timings.
    service = std::make_unique<HangingNameService>(hang, fastOptions());
    discoverAndConnect();
    g_display->sendTcp(CommandCell(GetCpuName).fullCmd());
    // Nothing else is sent until the probe is inside the hang, so the first GetCpuName is surely
    // stuck.
    ASSERT_TRUE(corvane::test::waitFor([&] { return hang.entered(); }));
    const std::size_t beats = heartbeatCount();

    // Meanwhile: the name again, another probe that may block (it waits its turn on the probe
    // thread), quick figures, a sampled one, and an opening.
    CommandCell open(OpenApp);
    open.setData(QByteArray("Calc"));
    // Six commands, five replies: GetOsVersion waits behind the stuck name on the probe thread and
    // does not answer yet.
    g_display->sendTcp(CommandCell(GetCpuName).fullCmd() + CommandCell(GetOsVersion).fullCmd() +
                       CommandCell(GetDnsServers).fullCmd() + CommandCell(GetMacAddress).fullCmd() +
                       open.fullCmd() + CommandCell(GetCpuUsage).fullCmd());
    ASSERT_TRUE(waitNonHeartbeat(5));
    auto replies = nonHeartbeat();
    ASSERT_EQ(replies.size(), 5u);
    // This reply answers the second GetCpuName, given at once and empty while the first one is
    // still running.
    EXPECT_EQ(replies[0]->code(), GetCpuNameReply); // the stuck kind: "not available" at once
    EXPECT_TRUE(replies[0]->data().isEmpty());
    std::set<std::uint16_t> codes;
    for (std::size_t i = 1; i < replies.size(); ++i)
        codes.insert(replies[i]->code());
    EXPECT_EQ(codes, (std::set<std::uint16_t>{GetDnsServersReply, GetMacAddressReply, OpenAppReply, GetCpuUsageReply}));
    // Two or more heartbeats after the snapshot show that the stuck probe does not stall the link.
    ASSERT_TRUE(corvane::test::waitFor([&] { return heartbeatCount() >= beats + 2; }));
    EXPECT_TRUE(service->ioService().isConnected());

    // The probe returns: its answer goes out, then the one that waited behind it.
    hang.release();
    ASSERT_TRUE(waitNonHeartbeat(7));
    replies = nonHeartbeat();
    EXPECT_EQ(replies[5]->code(), GetCpuNameReply);
    EXPECT_EQ(replies[5]->data(), "late name");
    // Once released, the late name goes out first, then the GetOsVersion that waited behind it, in
    // that order.
    EXPECT_EQ(replies[6]->code(), GetOsVersionReply);
}

TEST_F(ServiceTest, SleepIsAnsweredFirstAndStartsTheSuspendCommandAfterwards)
{
    QFile::remove(corvane::test::standInLog("systemctl"));
    EXPECT_EQ(service->sleepPc(), 0);
    EXPECT_FALSE(QFile::exists(corvane::test::standInLog("systemctl")));
    service->enterSleep();
    EXPECT_TRUE(corvane::test::waitFor([] {
        QFile log(corvane::test::standInLog("systemctl"));
        return log.open(QIODevice::ReadOnly) && log.readAll() == "suspend\n";
    }));
}

TEST_F(ServiceTest, UnusableHostAddressIsLoggedAndDiscoveryGoesOn)
{
    corvane::test::DebugCapture debug;
    service->hostFinder().setFoundHost(true);
    service->hostFinder().startBroadcast();
    // Both calls are rejected and logged: the first address does not parse, and 70000 lies outside
    // the port range.
    service->onHostFound("not an address", 5000);
    service->onHostFound("127.0.0.1", 70000);
    EXPECT_EQ(debug.count("Unusable server address"), 2);
    const std::size_t sent = findHostCount();
    ASSERT_TRUE(waitFindHostCount(sent + 2));
    // After the rejections, broadcasts go on and the link stays Idle.
    EXPECT_EQ(service->ioService().state(), IOService::Idle);
}

TEST_F(ServiceTest, AddressWhereNothingListensIsRetriedOnlyAfterItsBackoff)
{
    // The display answers discovery with a port where nothing listens.
    service.reset();
    ZentorAssistantService::Options options;
    options.udpPort = 0;
    // A one-hour back-off means a second connect attempt inside this test would show the back-off
    // was ignored.
    options.timings.connectRetryDelay = 1h; // the first back-off outlasts the test
    options.timings.macPollInterval = 20ms;
    options.timings.broadcastInterval = 50ms;
    service = std::make_unique<ZentorAssistantService>(options);
    std::atomic<int> failedConnects{0};
    const auto connection =
        QObject::connect(&g_pubCom, &PUBComClass::signal_Timerstop, [&] { ++failedConnects; });
    corvane::test::DebugCapture debug;
    g_display->refuse();
    g_display->setAnswerFindHost(true);
    service->hostFinder().setFoundHost(true);
    service->hostFinder().startBroadcast();
    ASSERT_TRUE(corvane::test::waitFor([&] { return failedConnects.load() == 1; }));
    // Discovery goes on at its own pace and its answers are held back, not connected to.
    const std::size_t sent = findHostCount();
    ASSERT_TRUE(waitFindHostCount(sent + 3));
    // Discovery answers that arrive during the back-off are logged as "held back" rather than
    // connected to.
    ASSERT_TRUE(debug.waitCount("held back", 2));
    EXPECT_EQ(failedConnects.load(), 1);
    QObject::disconnect(connection);
}

TEST_F(ServiceTest, TakenDiscoveryPortDoesNotStopTheService)
{
    boost::asio::io_context io;
    // The socket takes a free port, and the service is then told to use that same port, so its
    // first bind fails.
    boost::asio::ip::udp::socket holder(io, boost::asio::ip::udp::endpoint(boost::asio::ip::address_v4::any(), 0));
    service.reset();
    ZentorAssistantService::Options options;
    options.udpPort = holder.local_endpoint().port();
    options.timings.bindRetryInterval = 20ms;
    service = std::make_unique<ZentorAssistantService>(options);
    service->hostFinder().startBroadcast();
    // Right after startBroadcast the port is still held, so the finder is not bound, and the
    // service keeps running.
    EXPECT_FALSE(service->hostFinder().isBound());
    holder.close();
    // Once the holder closes, a later retry (every 20 ms) binds the port.
    EXPECT_TRUE(corvane::test::waitFor([&] { return service->hostFinder().isBound(); }));
}

TEST_F(ServiceTest, ItemOperationsFailWhileDisconnectedAndUnknownNamesFindNothing)
{
    // Without a link, both item operations return -1.
    EXPECT_EQ(service->onStartMenuItemsAdd({item("Calc", "png")}), -1);
    EXPECT_EQ(service->onStartMenuItemsRemoved({item("Calc", {})}), -1);
    EXPECT_EQ(service->findUWPMenuItems("No such app"), nullptr);
    EXPECT_TRUE(service->Getuwpicon("No such app").isEmpty());
}

TEST_F(ServiceTest, DestroyingWhileConnectedEndsEveryTask)
{
    discoverAndConnect();
    // Reset runs on another thread, so if destruction hangs the test fails after 5 s instead of
    // blocking where it stands.
    auto destroyed = std::async(std::launch::async, [&] { service.reset(); });
    EXPECT_EQ(destroyed.wait_for(5s), std::future_status::ready);
}

namespace {
// A UDP port that was free a moment ago, so a test can see whether the service holds it.
unsigned short freeUdpPort()
{
    // Binding port 0 lets the system pick a free port. The socket closes on return, so the port is
    // free again, unless something else takes it meanwhile.
    boost::asio::io_context io;
    boost::asio::ip::udp::socket probe(io, boost::asio::ip::udp::endpoint(boost::asio::ip::address_v4::any(), 0));
    return probe.local_endpoint().port();
}

bool portIsFree(unsigned short port)
{
    boost::asio::io_context io;
    boost::asio::ip::udp::socket probe(io, boost::asio::ip::udp::v4());
    boost::system::error_code ec;
    // Bind failure is taken as the port being in use. The probe socket closes at scope end and
    // frees the port again.
    probe.bind(boost::asio::ip::udp::endpoint(boost::asio::ip::address_v4::any(), port), ec);
    return !ec;
}

ZentorAssistantService::Options handOverOptions(unsigned short port, bool holdDisplay)
{
    ZentorAssistantService::Options options;
    options.udpPort = port;
    // holdDisplay decides whether the service takes the UDP port and starts linking at
    // construction, or waits for takeDisplay().
    options.holdDisplay = holdDisplay;
    options.timings.heartbeatPeriod = 200ms;
    options.timings.connectRetryDelay = 20ms;
    options.timings.macPollInterval = 20ms;
    options.timings.broadcastInterval = 50ms;
    options.timings.bindRetryInterval = 20ms;
    return options;
}

// Collects removal names in the order the display received them.
std::vector<QByteArray> removedNames(const std::vector<CommandCellPtr>& cells)
{
    std::vector<QByteArray> names;
    for (const auto& cell : cells)
        if (cell->code() == RemoveItem)
            names.push_back(cell->data());
    return names;
}
} // namespace

TEST_F(ServiceTest, HandingOverWithdrawsEveryItemClosesTheLinkInOrderAndFreesThePortUntilTakenBack)
{
    const unsigned short port = freeUdpPort();
    // Assigning replaces the SetUp service, which used port 0, so the two do not contend for this
    // port.
    service = std::make_unique<ZentorAssistantService>(handOverOptions(port, true));
    discoverAndConnect();
    ASSERT_EQ(service->hostFinder().localPort(), port);
    auto group = item("Tools", {});
    group->isGroup = true;
    group->children = {item("Saw", {}), item("Drill", {})};

    // The group itself is not removed, only its two children with the group name as prefix, which
    // gives 3 removals. The children were given as Saw then Drill, but go out as Drill then Saw.
    const IOService::Withdrawal withdrawal = service->releaseDisplay({item("Calc", {}), group});
    EXPECT_EQ(withdrawal.removals, 3);
    EXPECT_TRUE(withdrawal.orderly) << "the display read everything and closed its side";
    EXPECT_EQ(removedNames(g_display->tcpCells()), (std::vector<QByteArray>{"Calc", "Tools/Drill", "Tools/Saw"}));
    EXPECT_TRUE(g_display->waitDisconnected());
    EXPECT_FALSE(service->holdsDisplay());
    // Letting go of the display also unbinds the finder, so the port becomes free to others, and
    // item operations return -1.
    EXPECT_FALSE(service->hostFinder().isBound());
    EXPECT_TRUE(portIsFree(port));
    EXPECT_EQ(service->onStartMenuItemsAdd({item("Calc", "png")}), -1);

    // Taken back: the same port, and the display found and linked as at start.
    const int connections = g_display->connectionCount();
    g_display->setAnswerFindHost(true);
    // takeDisplay binds the same port again and links as at start.
    service->takeDisplay();
    EXPECT_TRUE(service->holdsDisplay());
    ASSERT_TRUE(g_display->waitConnections(connections + 1));
    EXPECT_EQ(service->hostFinder().localPort(), port);
    EXPECT_FALSE(portIsFree(port));
}

TEST_F(ServiceTest, HandOverEndsInTimeWhenTheDisplayNeverClosesItsSide)
{
    discoverAndConnect();
    // The display stops reading, so the removal is never read and its side never closes.
    g_display->pauseReading(true);
    // 200 ms bounds the wait. The removal is still counted as sent, but the close is not orderly
    // and the link ends Idle.
    const IOService::Withdrawal withdrawal = service->releaseDisplay({item("Calc", {})}, 200ms);
    EXPECT_EQ(withdrawal.removals, 1);
    EXPECT_FALSE(withdrawal.orderly);
    EXPECT_EQ(service->ioService().state(), IOService::Idle);
    g_display->pauseReading(false);
    // Once reading resumes, the display sees the link is gone.
    EXPECT_TRUE(g_display->waitDisconnected());
}

TEST_F(ServiceTest, MadeWithoutTheDisplaySideItLeavesThePortAloneUntilItTakesIt)
{
    const unsigned short port = freeUdpPort();
    // Built with holdDisplay false, the service does not bind the port at construction and does
    // not link.
    service = std::make_unique<ZentorAssistantService>(handOverOptions(port, false));
    EXPECT_FALSE(service->holdsDisplay());
    EXPECT_FALSE(service->hostFinder().isBound());
    EXPECT_TRUE(portIsFree(port));
    // Nothing to withdraw while unlinked, and letting go twice changes nothing.
    EXPECT_EQ(service->releaseDisplay({item("Calc", {})}).removals, 0);

    service->takeDisplay();
    // takeDisplay binds asynchronously, hence the wait.
    EXPECT_TRUE(corvane::test::waitFor([&] { return service->hostFinder().isBound(); }));
    EXPECT_EQ(service->hostFinder().localPort(), port);
    // Linking fails here because answers are off, so release finds nothing to withdraw, is not
    // orderly, and frees the port again.
    const IOService::Withdrawal unlinked = service->releaseDisplay({item("Calc", {})});
    EXPECT_EQ(unlinked.removals, 0);
    EXPECT_FALSE(unlinked.orderly);
    EXPECT_TRUE(portIsFree(port));
}

// The parts of the link's state reach the hub from the threads where they change, in the order
// they happen: the run's owner builds its one value from them.
TEST_F(ServiceTest, TellsTheHubEachChangeOfDiscoveryMacAndLinkInOrder)
{
    QStringList events;
    QObject receiver; // on this thread, so every event arrives queued, in order
    QObject::connect(&g_pubCom, &PUBComClass::signal_discoveryChanged, &receiver, [&](bool looking, QDateTime since) {
        events << (looking ? "looking" : "stopped");
        // A "looking" event carries the time discovery started, and "stopped" carries a null time.
        EXPECT_EQ(since.isNull(), !looking);
    });
    QObject::connect(&g_pubCom, &PUBComClass::signal_displayMacKnown, &receiver,
                     [&](QString mac) { events << "mac " + mac; });
    // Each connection reports its peer address, port and start time.
    QObject::connect(&g_pubCom, &PUBComClass::signal_linkConnected, &receiver, [&](QString address, int port, QDateTime since) {
        events << QStringLiteral("connected %1:%2").arg(address).arg(port);
        EXPECT_TRUE(since.isValid());
    });
    QObject::connect(&g_pubCom, &PUBComClass::signal_linkDropped, &receiver, [&](QString reason, QDateTime) {
        // The system's own words follow; what comes before them is ours.
        events << "dropped " + reason.section(',', 0, 0).section(" failed", 0, 0);
    });
    const QString display = QStringLiteral("127.0.0.1:%1").arg(g_display->tcpPort());
    const auto waitEvents = [&](int count) { return corvane::test::waitFor([&] { return events.size() >= count; }); };

    discoverAndConnect();
    ASSERT_TRUE(waitEvents(4)) << events.join('|').toStdString();
    // 00 11 22 33 44 55 is shown in decimal without padding: 0:17:34:51:68:85.
    EXPECT_EQ(events, (QStringList{"looking", "mac 0:17:34:51:68:85", "stopped", "connected " + display}));
    EXPECT_EQ(service->hostFinder().discoverySince(), QDateTime());

    // Dropped by the display: reconnected at once, discovery stays off.
    g_display->closeConnection();
    ASSERT_TRUE(waitEvents(6)) << events.join('|').toStdString();
    // A display-side drop reconnects directly, with no looking event in between.
    EXPECT_EQ(events.mid(4), (QStringList{"dropped connection to " + display + " lost", "connected " + display}));

    // Then the connect fails: discovery starts again.
    g_display->refuse();
    g_display->closeConnection();
    ASSERT_TRUE(waitEvents(9)) << events.join('|').toStdString();
    // A refused connect reports a second drop, then discovery starts again, and discoverySince
    // becomes valid.
    EXPECT_EQ(events.mid(6), (QStringList{"dropped connection to " + display + " lost", "dropped connect to " + display,
                                          "looking"}));
    EXPECT_TRUE(service->hostFinder().discoverySince().isValid());
}
