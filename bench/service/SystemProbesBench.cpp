// Latency of every system probe on this machine (goal: under 1 ms median), and the cost of one
// reading of the sampler's counters on this machine and on fixture machines with 1 and 20
// network adapters (the sampler takes two readings per window while a display is linked).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QtGlobal>

#include "SystemProbes.h"

namespace {

template <auto Probe>
void realMachine(benchmark::State& state)
{
    SystemProbes probes;
    for (auto _ : state)
        benchmark::DoNotOptimize((probes.*Probe)());
}

#define READ_PROBE(name)                                                                                \
    BENCHMARK_TEMPLATE(realMachine, &SystemProbes::name)                                               \
        ->Name("real/" #name)                                                                           \
        ->Unit(benchmark::kMicrosecond)                                                                 \
        ->Repetitions(5)                                                                                \
        ->ReportAggregatesOnly(true)
READ_PROBE(accentColor);
READ_PROBE(productId);
READ_PROBE(osVersion);
READ_PROBE(boardSerial);
READ_PROBE(cpuName);
READ_PROBE(cpuTemperature);
READ_PROBE(memorySize);
READ_PROBE(memoryUsage);
READ_PROBE(diskModel);
READ_PROBE(diskSize);
READ_PROBE(diskUsage);
READ_PROBE(dnsServers);

// With a link over loopback, as here: the linked adapter is looked for, then the first running one.
void realMacAddress(benchmark::State& state)
{
    SystemProbes probes;
    for (auto _ : state)
        benchmark::DoNotOptimize(probes.macAddress("127.0.0.1"));
}
BENCHMARK(realMacAddress)->Name("real/macAddress")->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void realCounters(benchmark::State& state)
{
    const platform::SystemContext context;
    for (auto _ : state)
        benchmark::DoNotOptimize(readCounters(context));
}
BENCHMARK(realCounters)->Name("real/readCounters")->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A machine whose /proc/net/dev lists the given number of adapters besides loopback.
class AdapterFixture
{
public:
    explicit AdapterFixture(int adapters)
    {
        std::string pattern = std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a fixture folder");
        m_root = pattern;
        std::filesystem::create_directories(m_root / "proc/net");
        std::ofstream dev(m_root / "proc/net/dev");
        dev << "Inter-|   Receive                                                |  Transmit\n"
               " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls carrier compressed\n"
               "    lo: 5000 50 0 0 0 0 0 0 5000 50 0 0 0 0 0 0\n";
        for (int i = 0; i < adapters; ++i)
            dev << "  eth" << i << ": 123456789 1000 0 0 0 0 0 0 987654321 1000 0 0 0 0 0 0\n";
    }
    ~AdapterFixture() { std::filesystem::remove_all(m_root); }

    platform::SystemContext context() const
    {
        platform::SystemContext c;
        c.procRoot = m_root / "proc";
        c.sysRoot = m_root / "sys";
        return c;
    }

private:
    std::filesystem::path m_root;
};

void fixtureAdapters(benchmark::State& state)
{
    const AdapterFixture fixture(int(state.range(0)));
    const platform::SystemContext context = fixture.context();
    for (auto _ : state)
        benchmark::DoNotOptimize(readCounters(context));
}
BENCHMARK(fixtureAdapters)
    ->Name("fixture/readCounters")
    ->ArgName("adapters")
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The adapter list goes to the debug stream on every call; keep the figures readable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
