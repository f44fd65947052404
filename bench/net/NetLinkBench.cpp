// Network link figures on loopback: item publishing against a plain write loop, reply latency
// of a fixed-value request, and resource use over many connect/drop cycles.
// Run through scripts/netns (loopback only).
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Command.h"
#include "FakeDisplay.h"
#include "IOService.h"
#include "IZentorAssistant.h"
#include "PacketDrop.h"
#include "StartMenuItem.h"
#include "ZentorAssistantService.h"

using namespace std::chrono;
using boost::asio::ip::tcp;

namespace {

// Returns constants for every query, so replies have fixed sizes and content; latencyBench relies
// on cpuName() to size the reply it reads.
class FixedValues : public IZentorAssistant {
public:
    int accentColor() override { return 1; }
    QString productId() override { return "p"; }
    std::uint8_t osVersion() override { return 3; }
    QString boardSerial() override { return "b"; }
    QString cpuName() override { return "Bench CPU @ 3.00GHz"; }
    int cpuTemperature() override { return 1; }
    int cpuUsage() override { return 1; }
    int memorySize() override { return 1; }
    int memoryUsage() override { return 1; }
    QString diskModel() override { return "d"; }
    int diskSize() override { return 1; }
    int diskUsage() override { return 1; }
    QString macAddress() override { return "m"; }
    QString dnsServers() override { return "n"; }
    int netReceiveRate() override { return 1; }
    int netSendRate() override { return 1; }
    std::uint8_t sleepPc() override { return 1; }
};

// Sorts a copy and takes the element at size/2, the upper middle for even counts: 3000 samples
// give index 1500, 40 give index 20.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The index is p times the count, truncated, then clamped to the last element: p = 0.99 over 3000
// samples gives index 2970.
double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

// Both state() and isConnected() must report a link. Polls each millisecond and returns false once
// 10 s pass without one.
bool waitConnected(IOService& service)
{
    const auto deadline = steady_clock::now() + seconds(10);
    while (service.state() != IOService::Connected || !service.isConnected()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

// A peer that reads as fast as it can and reports when it has received a given byte count.
class DrainingPeer {
public:
    // Binding to port 0 lets the system pick a free loopback port, which port() reads back.
    DrainingPeer()
        : _acceptor(_io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0))
    {
    }
    unsigned short port() const { return _acceptor.local_endpoint().port(); }
    void acceptOne()
    {
        // Blocks until one client connects; a later call replaces the earlier socket.
        _socket = std::make_unique<tcp::socket>(_io);
        _acceptor.accept(*_socket);
    }
    // Starts reading exactly count bytes on a thread; the future is ready when they are in.
    std::future<void> expect(std::size_t count)
    {
        // The lambda captures this, so the peer must outlive the returned future. A read error
        // throws inside the thread, and get() rethrows it.
        return std::async(std::launch::async, [this, count] {
            std::vector<char> buffer(1 << 16);
            std::size_t got = 0;
            // Each read is capped at the bytes still missing, so bytes beyond count stay in the
            // socket for the next expect call.
            while (got < count)
                got += _socket->read_some(boost::asio::buffer(buffer.data(), std::min(buffer.size(), count - got)));
        });
    }

private:
    boost::asio::io_context _io;
    tcp::acceptor _acceptor;
    std::unique_ptr<tcp::socket> _socket;
};

// Item i is named "Program i" and gets iconSize bytes all equal to char(i), so items differ in
// both name and icon content.
std::vector<StartMenuItemPtr> makeItems(int count, int iconSize)
{
    std::vector<StartMenuItemPtr> items;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<StartMenuItem>();
        item->displayName = QStringLiteral("Program %1").arg(i);
        item->icon = QByteArray(iconSize, char(i));
        items.push_back(item);
    }
    return items;
}

// The exact bytes sendItems puts on the wire, to size the peer's read and to feed the plain loop.
QByteArray wireBytes(const std::vector<StartMenuItemPtr>& items)
{
    QByteArray bytes;
    // Splits one command into cells and appends each cell's fullCmd() in order. If sendItems
    // frames differently, expect() either waits for bytes that never come or leaves extra ones for
    // the next round.
    auto add = [&](std::uint16_t code, int value, const QByteArray& data) {
        Command command(code);
        command.setValue(value);
        command.setData(data);
        for (auto& cell : command.cells())
            bytes += cell.fullCmd();
    };
    add(ItemsBegin, int(items.size()), {});
    for (const auto& item : items) {
        // ItemBegin and ItemEnd carry the icon's cell count as value and the UTF-8 name as data.
        const int n = cellCount(item->icon);
        add(ItemBegin, n, item->displayName.toUtf8());
        add(ItemIcon, 0, item->icon);
        add(ItemEnd, n, item->displayName.toUtf8());
    }
    add(ItemsEnd, int(items.size()), {});
    return bytes;
}

void publishBench()
{
    const auto items = makeItems(100, 30 * 1024);
    const QByteArray bytes = wireBytes(items);
    FixedValues assistant;
    DrainingPeer peer;
    // The service connects out to the peer, so acceptOne after start() blocks until that
    // connection arrives.
    IOService service(&assistant);
    service.setEndpoint(QStringLiteral("127.0.0.1"), peer.port());
    service.start();
    peer.acceptOne();
    if (!waitConnected(service)) {
        std::puts("publish: not connected");
        return;
    }
    // Heartbeats would add bytes the peer does not expect: the default 10 s period leaves the
    // first beat only, which is read before measuring.
    peer.expect(16).get();

    // A second peer on a raw socket gives the baseline: the same bytes written directly, with no
    // service in between.
    DrainingPeer plainPeer;
    boost::asio::io_context plainIo;
    tcp::socket plain(plainIo);
    // acceptOne blocks, so it runs on another thread while this one connects; get() waits for the
    // accept to finish.
    auto accepted = std::async(std::launch::async, [&] { plainPeer.acceptOne(); });
    plain.connect(tcp::endpoint(boost::asio::ip::address_v4::loopback(), plainPeer.port()));
    // no_delay turns off Nagle's algorithm, so the tail of each write is not held back waiting for
    // an acknowledgement.
    plain.set_option(tcp::no_delay(true));
    accepted.get();

    std::vector<double> published, plainLoop;
    // CORVANE_BENCH_ROUNDS gives more rounds, for a profiler to see enough of them.
    const int rounds = qEnvironmentVariableIntValue("CORVANE_BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("CORVANE_BENCH_ROUNDS") : 15;
    for (int round = 0; round < rounds; ++round) {
        // The read thread starts before the clock. Each figure runs until the peer holds every
        // byte, not just until the send call returns.
        auto done = peer.expect(std::size_t(bytes.size()));
        auto start = steady_clock::now();
        if (service.sendItems(items) != 0)
            std::puts("publish: sendItems failed");
        done.get();
        published.push_back(duration<double, std::milli>(steady_clock::now() - start).count());

        auto plainDone = plainPeer.expect(std::size_t(bytes.size()));
        start = steady_clock::now();
        std::size_t offset = 0;
        // write_some may take only part of the buffer, so the offset advances until every byte is
        // out.
        while (offset < std::size_t(bytes.size()))
            offset += plain.write_some(boost::asio::buffer(bytes.constData() + offset, std::size_t(bytes.size()) - offset));
        plainDone.get();
        plainLoop.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
    }
    // A ratio above 1 means sendItems took longer than the plain loop for the same bytes.
    const double a = median(published), b = median(plainLoop);
    std::printf("publish 100 items x 30 KB icons (%d bytes on the wire): sendItems median %.2f ms, plain write loop "
                "median %.2f ms, ratio %.2fx (goal <= 2x)\n",
                int(bytes.size()), a, b, a / b);
}

void latencyBench()
{
    FixedValues assistant;
    boost::asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    IOService service(&assistant);
    service.setEndpoint(QStringLiteral("127.0.0.1"), acceptor.local_endpoint().port());
    service.start();
    tcp::socket display(io);
    // Blocks until the service, started just above, connects.
    acceptor.accept(display);
    display.set_option(tcp::no_delay(true));
    if (!waitConnected(service)) {
        std::puts("latency: not connected");
        return;
    }
    std::vector<char> heartbeat(16);
    // Reads the first heartbeat so it is not taken for the first reply.
    boost::asio::read(display, boost::asio::buffer(heartbeat));

    CommandCell request(GetCpuName);
    const QByteArray frame = request.fullCmd();
    // The reply is built locally only to learn its byte length. Each round then reads exactly that
    // many bytes, which holds only while the service answers with this same cpuName() frame.
    CommandCell reply = request.makeReply(0);
    reply.setData(assistant.cpuName());
    std::vector<char> answer(std::size_t(reply.fullCmd().size()));
    std::vector<double> micros;
    // Each sample covers one request write and one full reply read, so requests never overlap.
    for (int i = 0; i < 3000; ++i) {
        const auto start = steady_clock::now();
        boost::asio::write(display, boost::asio::buffer(frame.constData(), std::size_t(frame.size())));
        boost::asio::read(display, boost::asio::buffer(answer));
        micros.push_back(duration<double, std::micro>(steady_clock::now() - start).count());
    }
    std::printf("GetCpuName round trip over 3000 requests: median %.1f us, p99 %.1f us (goal: median < 1000 us)\n",
                median(micros), percentile(micros, 0.99));
}

// Holds the thread count, the open descriptor count and the resident set size in KB, as /proc
// reports them for the calling process.
struct Usage {
    int threads = 0;
    int fds = 0;
    long rssKb = 0;
};

Usage usage()
{
    Usage u;
    std::ifstream status("/proc/self/status");
    std::string key;
    // Reads whitespace-separated tokens and takes the number after the Threads: and VmRSS: keys;
    // every other token is skipped.
    while (status >> key) {
        if (key == "Threads:")
            status >> u.threads;
        else if (key == "VmRSS:")
            status >> u.rssKb;
    }
    // Counts the entries of /proc/self/fd, one per open descriptor.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++u.fds;
    }
    return u;
}

void soakBench()
{
    FixedValues assistant;
    corvane::test::FakeDisplay display;
    tessel::net_::LinkTimings timings;
    // A 5 ms heartbeat keeps heartbeat work running throughout the connect/drop cycles.
    timings.heartbeatPeriod = milliseconds(5);
    IOService service(&assistant, timings);
    service.setEndpoint(QStringLiteral("127.0.0.1"), display.tcpPort());
    service.start();
    // waitConnections is given the running total of connections the display has seen, so after i
    // drops the loop waits for i + 1.
    display.waitConnections(1);
    // Warm up before the first reading, so one-off allocations do not count as growth.
    for (int i = 1; i <= 50; ++i) {
        display.closeConnection();
        display.waitConnections(i + 1);
    }
    const Usage before = usage();
    const auto start = steady_clock::now();
    // Counting from the total after warm-up, cycle i waits for base + i connections.
    const int base = display.connectionCount();
    for (int i = 1; i <= 1000; ++i) {
        // A request goes out just before each drop, so the service has something to answer when
        // its connection is closed.
        display.sendTcp(CommandCell(GetCpuUsage).fullCmd());
        display.closeConnection();
        // A missed reconnect ends the soak without printing any usage figures.
        if (!display.waitConnections(base + i)) {
            std::printf("soak: reconnect %d did not happen\n", i);
            return;
        }
    }
    const double seconds = duration<double>(steady_clock::now() - start).count();
    std::this_thread::sleep_for(milliseconds(100)); // let the last heartbeat task settle before reading
    const Usage after = usage();
    std::printf("soak 1000 connect/drop cycles in %.2f s: threads %d -> %d, fds %d -> %d, RSS %ld -> %ld KB\n", seconds,
                before.threads, after.threads, before.fds, after.fds, before.rssKb, after.rssKb);
}

// The display's UDP log is cumulative, so callers compare against a count taken earlier.
std::size_t findHosts(const corvane::test::FakeDisplay& display)
{
    std::size_t n = 0;
    for (const auto& cell : display.udpCells())
        n += cell->code() == FindHost ? 1 : 0;
    return n;
}

// Polls every 5 ms; returns true once condition() holds, and false once the timeout passes without
// it.
template <typename Condition> bool waitUntil(Condition condition, seconds timeout)
{
    const auto deadline = steady_clock::now() + timeout;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

// The display loses power (its packets are dropped, nothing is reset): seconds until the program,
// with its own timings, sends the next FindHost. The silence starts at a random point of the
// heartbeat period.
void silenceBench(corvane::test::FakeDisplay& display)
{
    // UDP port 0 lets the system choose the service's local port; discovery still targets the
    // display through the settings.ini that main writes.
    ZentorAssistantService::Options options;
    options.udpPort = 0;
    ZentorAssistantService service(options);
    // The display answers FindHost, and a query-MAC reply is sent to the finder's local port,
    // before the first wait for a link.
    display.setAnswerFindHost(true);
    service.hostFinder().startBroadcast();
    display.sendQueryMacReply(service.hostFinder().localPort(), QByteArray::fromHex("001122334455"));
    // A fixed seed gives the same three delays on every run, so runs compare.
    std::mt19937 random(7);
    std::vector<double> figures;
    for (int round = 0; round < 3; ++round) {
        if (!waitUntil([&] { return service.ioService().isConnected(); }, seconds(60))) {
            std::puts("silence: not connected");
            return;
        }
        std::this_thread::sleep_for(milliseconds(std::uniform_int_distribution<int>(0, 10000)(random)));
        // The snapshot is taken before the drop starts, so only FindHost packets sent during the
        // silence count.
        const std::size_t before = findHosts(display);
        const auto start = steady_clock::now();
        {
            // Packets to the display's TCP port are dropped only while this object lives. Leaving
            // the block restores traffic, so the next round's wait for the link can succeed.
            corvane::test::PacketDrop silence(display.tcpPort());
            if (!silence.available()) {
                std::printf("silence: cannot drop packets (%s)\n", qPrintable(silence.error()));
                return;
            }
            if (!waitUntil([&] { return findHosts(display) > before; }, seconds(120))) {
                std::puts("silence: no FindHost within 120 s");
                return;
            }
            figures.push_back(duration<double>(steady_clock::now() - start).count());
        }
        std::printf("silence round %d: %.1f s\n", round + 1, figures.back());
    }
    // With three rounds, the median is the middle figure.
    std::printf("silent display to next FindHost: median %.1f s, max %.1f s of 3 (goal: median <= 30 s, max <= 45 s)\n",
                median(figures), *std::max_element(figures.begin(), figures.end()));
}

// A display that stops reading: how long each call of the window's thread into the link takes
// (200 favourites of 30 KB published, then removals and further publishes).
void stallBench()
{
    FixedValues assistant;
    corvane::test::FakeDisplay display;
    IOService service(&assistant);
    service.setEndpoint(QStringLiteral("127.0.0.1"), display.tcpPort());
    service.start();
    if (!waitConnected(service)) {
        std::puts("stall: not connected");
        return;
    }
    // From here on the display stops reading, so bytes the service sends pile up on its side.
    display.pauseReading(true);
    const auto items = makeItems(200, 30 * 1024);
    std::vector<double> millis;
    int refused = 0;
    // Each round times one sendItems and one removeItem separately, 40 samples in all. The removed
    // names "Program 0" to "Program 19" match items 0 to 19 from makeItems.
    for (int round = 0; round < 20; ++round) {
        auto start = steady_clock::now();
        // A nonzero return is counted as a refusal rather than reported as an error.
        refused += service.sendItems(items) != 0 ? 1 : 0;
        millis.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
        start = steady_clock::now();
        service.removeItem(QStringLiteral("Program %1").arg(round));
        millis.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
    }
    std::printf("window calls while the display stalls (20 publishes of 200 x 30 KB, 20 removals): median %.2f ms, "
                "max %.2f ms, %d publishes refused by the full queue (goal: every call < 100 ms)\n",
                median(millis), *std::max_element(millis.begin(), millis.end()), refused);
    // Reading resumes before the display and the service go out of scope.
    display.pauseReading(false);
}

} // namespace

int main(int argc, char** argv)
{
    // scratch and everything in it are removed when main returns.
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", scratch.path().toUtf8()); // the operation log goes here, not to the user's folder
    // Discards every Qt log message, so only the printed figures appear.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Discovery of the silence figure goes to the fake display on loopback only.
    corvane::test::FakeDisplay display;
    // The settings below go into this directory before QCoreApplication and any service exist, so
    // the service built in silenceBench reads them.
    qputenv("CORVANE_APP_DIR", scratch.path().toUtf8());
    {
        QFile settings(scratch.path() + "/settings.ini");
        if (settings.open(QIODevice::WriteOnly))
            settings.write(QStringLiteral("[server]\nbroadcast_ip=127.0.0.1\nbroadcast_port=%1\nbroadcast_subnets=false\n"
                                          "[serial]\nport=%2/no-serial-port\n")
                               .arg(display.udpPort())
                               .arg(scratch.path())
                               .toUtf8());
    }
    QCoreApplication app(argc, argv);
    // --silence runs only silenceBench and --publish only publishBench; any other argument, or
    // none, runs every figure.
    const bool silenceOnly = argc > 1 && std::string(argv[1]) == "--silence";
    // --publish: the publish figure alone, for profiling it.
    if (argc > 1 && std::string(argv[1]) == "--publish") {
        publishBench();
        return 0;
    }
    if (!silenceOnly) {
        publishBench();
        latencyBench();
        soakBench();
        stallBench();
    }
    silenceBench(display);
    return 0;
}
