// Reply times of the assistant service over loopback while the display polls sampled figures:
// a tap (OpenApp) behind ten GetCpuUsage requests, right after the link comes up and once the
// first window is complete (goal < 10 ms); the median reply time of each of the 17 requests
// after the first window (goal < 1 ms); and the processor time the sampler uses while linked
// and idle (goal < 0.5 % of a core) and with no link (goal 0).
// Run through scripts/netns (loopback only); sleep goes to a stand-in, never to the machine.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <QGuiApplication>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include <sys/resource.h>

#include "CommandCell.h"
#include "DisplayFrameReader.h"
#include "SystemProbes.h"
#include "TestEnvironment.h"
#include "ZentorAssistantService.h"

using namespace std::chrono;
using boost::asio::ip::tcp;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QByteArray frameOf(std::uint16_t code, const QByteArray& data = {})
{
    CommandCell cell(code);
    cell.setData(data);
    return cell.fullCmd();
}

// The display's end of the link: writes requests, reads replies (heartbeats skipped).
class DisplaySocket {
public:
    DisplaySocket(ZentorAssistantService& service)
        : _acceptor(_io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0))
        , _socket(_io)
    {
        service.onHostFound("127.0.0.1", _acceptor.local_endpoint().port());
        _acceptor.accept(_socket);
        _socket.set_option(tcp::no_delay(true));
    }
    void send(const QByteArray& bytes)
    {
        boost::asio::write(_socket, boost::asio::buffer(bytes.constData(), std::size_t(bytes.size())));
    }
    CommandCellPtr nextReply()
    {
        for (;;) {
            while (auto cell = _reader.take())
                if (cell->code() != Heartbeat)
                    return cell;
            const std::size_t n = _socket.read_some(boost::asio::buffer(_buffer));
            _reader.feed(QByteArray(_buffer.data(), int(n)));
        }
    }

private:
    boost::asio::io_context _io;
    tcp::acceptor _acceptor;
    tcp::socket _socket;
    DisplayFrameReader _reader;
    std::array<char, 8192> _buffer{};
};

double millisecondsSince(steady_clock::time_point start)
{
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

// Ten GetCpuUsage and an OpenApp in one write: when the OpenAppReply and the last reply came.
std::pair<double, double> tapBehindTenPolls(DisplaySocket& display)
{
    QByteArray burst;
    for (int i = 0; i < 10; ++i)
        burst += frameOf(GetCpuUsage);
    burst += frameOf(OpenApp, "Calc");
    const auto start = steady_clock::now();
    display.send(burst);
    double tap = 0;
    for (int replies = 0; replies < 11; ++replies)
        if (display.nextReply()->code() == OpenAppReply)
            tap = millisecondsSince(start);
    return {tap, millisecondsSince(start)};
}

void replyBench(ZentorAssistantService& service)
{
    DisplaySocket display(service);
    const auto [firstTap, firstAll] = tapBehindTenPolls(display);
    std::printf("right after link-up: OpenAppReply behind 10 GetCpuUsage after %.2f ms; all 11 replies after %.1f ms "
                "(the first window)\n",
                firstTap, firstAll);

    std::vector<double> taps, alls;
    for (int round = 0; round < 50; ++round) {
        const auto [tap, all] = tapBehindTenPolls(display);
        taps.push_back(tap);
        alls.push_back(all);
    }
    std::printf("after the first window, 50 rounds: OpenAppReply behind 10 GetCpuUsage median %.3f ms, max %.3f ms "
                "(goal < 10 ms); all 11 replies median %.3f ms\n",
                median(taps), *std::max_element(taps.begin(), taps.end()), median(alls));

    // Sleep must reach the stand-in: anything else would suspend this machine.
    const QString systemctl = QStandardPaths::findExecutable("systemctl");
    const bool sleepIsSafe = systemctl.startsWith(corvane::test::isolatedRoot());
    const std::vector<std::pair<std::uint16_t, QByteArray>> requests = {
        {GetAccentColor, {}}, {GetProductId, {}},  {GetOsVersion, {}},      {GetBoardSerial, {}},
        {GetCpuName, {}},     {GetMemorySize, {}}, {GetDiskInfo, {}},       {GetMacAddress, {}},
        {GetDnsServers, {}},  {GetCpuTemperature, {}}, {GetCpuUsage, {}},   {GetMemoryUsage, {}},
        {GetDiskUsage, {}},   {GetNetSendRate, {}}, {GetNetReceiveRate, {}}, {OpenApp, "Calc"},
        {SleepPc, {}},
    };
    std::printf("median reply time of each request after the first window (goal < 1 ms):\n");
    for (const auto& [code, data] : requests) {
        if (code == SleepPc && !sleepIsSafe) {
            std::printf("  %-18s skipped: no stand-in for systemctl on PATH\n", std::string(commandName(code)).c_str());
            continue;
        }
        const QByteArray frame = frameOf(code, data);
        const int rounds = code == SleepPc ? 20 : 200;
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i) {
            const auto start = steady_clock::now();
            display.send(frame);
            display.nextReply();
            times.push_back(millisecondsSince(start));
        }
        std::printf("  %-18s %8.3f ms\n", std::string(commandName(code)).c_str(), median(times));
    }
}

double processorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Share of one core this process uses over the period, with nothing but the sampler running.
double coreShareOver(seconds period)
{
    const double before = processorSeconds();
    const auto start = steady_clock::now();
    std::this_thread::sleep_for(period);
    return (processorSeconds() - before) / duration<double>(steady_clock::now() - start).count() * 100;
}

int threadCount()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    int threads = 0;
    while (status >> key)
        if (key == "Threads:")
            status >> threads;
    return threads;
}

// The process share includes the measuring thread's own wake-ups, a few hundredths of a percent.
void samplerCostBench()
{
    SystemProbes probes;
    const int threads = threadCount();
    std::printf("sampler with no link: process %.3f %% of a core over 3 s (goal 0); sampler threads: 0\n",
                coreShareOver(seconds(3)));
    probes.sampler().start();
    std::printf("sampler linked and idle: process %.3f %% of a core over 10 s (goal < 0.5 %%); sampler threads: %d\n",
                coreShareOver(seconds(10)), threadCount() - threads);
    probes.sampler().stop();
    std::printf("sampler after the link went down: process %.3f %% of a core over 3 s (goal 0; its thread sleeps)\n",
                coreShareOver(seconds(3)));
}

} // namespace

int main(int argc, char** argv)
{
    corvane::test::isolateProcess();
    corvane::test::installStandIns();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);
    samplerCostBench();
    {
        corvane::test::writeLoopbackSettings(corvane::test::appDir());
        ZentorAssistantService::Options options;
        options.udpPort = 0;
        ZentorAssistantService service(options);
        replyBench(service);
    }
    return 0;
}
