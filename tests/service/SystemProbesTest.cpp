/*
 * Checks SystemProbes against a made-up machine built in a FixtureTree. ProbeFixture::context()
 * points every proc, sys, etc, run, usr and config root into the fixture, and also supplies a
 * gsettings path and an interface-address callback. Most tests write fixture files, build a fresh
 * SystemProbes and compare one reading, case by case, with the figure it should derive. Load and
 * traffic figures come from a RollingSampler fed by scripted counter readings, and exist only
 * after firstWindow has started the sampler and seen a complete window. The last test runs the
 * default probes on the real machine and checks only ranges.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FixtureTree.h"
#include "SystemProbes.h"

using corvane::test::FixtureTree;
using namespace std::chrono_literals;

namespace {

// A machine made of the fixture's folders; nothing is read from the real one.
class ProbeFixture : public ::testing::Test
{
protected:
    // Every root is a folder inside the fixture, so a test changes what a probe sees only by
    // writing or removing files under these names.
    platform::SystemContext context() const
    {
        platform::SystemContext c;
        c.procRoot = tree.root("proc");
        c.sysRoot = tree.root("sys");
        c.etcRoot = tree.root("etc");
        c.runRoot = tree.root("run");
        c.usrRoot = tree.root("usr");
        c.desktopConfigFolder = tree.root("config");
        c.currentDesktop = "KDE";
        c.gsettingsProgram = tree.root("bin/gsettings");
        // The lambda captures this and returns the member by value, so each call sees the
        // addresses a test set after building the context. The context must not outlive the
        // fixture.
        c.listInterfaceAddresses = [this] { return addresses; };
        return c;
    }

    // A new SystemProbes is built on each call, so no state from an earlier case or call carries
    // over into the next reading.
    SystemProbes probes() const { return SystemProbes(context()); }

    // Lays out one adapter the way the probes read it: index, flags, operating state and hardware
    // address, each a separate file ending in a newline.
    void interface(const QString& name, int index, const QByteArray& flags, const QByteArray& operstate,
                   const QByteArray& address) const
    {
        const QString base = "sys/class/net/" + name + '/';
        tree.write(base + "ifindex", QByteArray::number(index) + '\n');
        tree.write(base + "flags", flags + '\n');
        tree.write(base + "operstate", operstate + '\n');
        tree.write(base + "address", address + '\n');
    }

    FixtureTree tree;
    // Read only through listInterfaceAddresses, which pairs an IP address with the adapter that
    // holds it. Empty unless a test fills it.
    std::vector<std::pair<std::string, std::string>> addresses; // (interface, IP address)
};

// Counters that step through the readings, then stay on the last one, so the figures of the
// window they span hold still once it is complete.
RollingSampler::Reader scripted(std::vector<CounterReading> readings)
{
    // The index is shared, so copies of the reader step through one sequence and do not each
    // restart it.
    auto next = std::make_shared<std::size_t>(0);
    // Clamping to the last index means reads past the end keep returning the final reading. An
    // empty vector would index out of range here, so every case passes at least one reading.
    return [readings = std::move(readings), next] { return readings[std::min((*next)++, readings.size() - 1)]; };
}

CounterReading reading(std::chrono::milliseconds at, std::uint64_t busy, std::uint64_t idle, std::uint64_t received,
                       std::uint64_t sent)
{
    // ProcessorTimes gets the total first, then idle, so busy is total minus idle. With 100 busy
    // and 700 idle it holds 800 and 700.
    return {std::chrono::steady_clock::time_point(at), platform::ProcessorTimes{busy + idle, idle}, {{"eth0", received, sent}}};
}

// Starts sampling and waits until the first window is complete.
::testing::AssertionResult firstWindow(RollingSampler& sampler)
{
    sampler.start();
    // The promise is held through a shared_ptr captured by the callback, so it stays alive if the
    // sampler reports readiness after this function has already returned on a timeout.
    auto ready = std::make_shared<std::promise<void>>();
    sampler.whenReady([ready] { ready->set_value(); });
    // A bounded wait turns a sampler that never completes a window into a test failure instead of
    // a hang.
    if (ready->get_future().wait_for(30s) != std::future_status::ready)
        return ::testing::AssertionFailure() << "no complete window";
    return ::testing::AssertionSuccess();
}

TEST_F(ProbeFixture, MemorySizeCountsInstalledMemory)
{
    struct Case {
        const char* name;
        QByteArray blockSize; // empty: no memory block folder
        int blocks;
        QByteArray meminfo;
        int expectedGiB;
    };
    // Block sizes are hexadecimal: 0x200000000 is 8 GiB, so two online blocks give 16, and
    // 0x8000000 is 128 MiB, so 192 blocks give 24. The first case shows that MemTotal is ignored
    // while blocks exist. Without blocks, 16777216 kB is exactly 16 GiB, and 1048575 kB falls just
    // short of 1 GiB and truncates to 0.
    const Case cases[] = {
        {"two 8 GiB modules", "200000000\n", 2, "MemTotal: 1024 kB\n", 16},
        {"128 MiB blocks", "8000000\n", 192, "", 24},
        {"no blocks: MemTotal", "", 0, "MemTotal:       16777216 kB\nMemAvailable: 1 kB\n", 16},
        {"below one GiB", "", 0, "MemTotal: 1048575 kB\n", 0},
        {"nothing readable", "", 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both roots are cleared first, so blocks or meminfo left over from an earlier case cannot
        // leak into the next one.
        tree.remove("sys");
        tree.remove("proc");
        if (!c.blockSize.isEmpty()) {
            tree.write("sys/devices/system/memory/block_size_bytes", c.blockSize);
            tree.write("sys/devices/system/memory/auto_online_blocks", "online\n");
            for (int i = 0; i < c.blocks; ++i)
                tree.write(QStringLiteral("sys/devices/system/memory/memory%1/online").arg(i), "1\n");
        }
        if (!c.meminfo.isEmpty())
            tree.write("proc/meminfo", c.meminfo);
        // memorySize() reports whole GiB, truncated.
        EXPECT_EQ(probes().memorySize(), c.expectedGiB);
    }
}

TEST_F(ProbeFixture, MemoryUsageIsShareOfInstalledMemoryInUse)
{
    struct Case {
        const char* name;
        QByteArray meminfo;
        int expected;
    };
    // Installed memory here is two 8 GiB blocks, 16777216 kB, and MemTotal is not used. 4194304 kB
    // available leaves 12582912 kB in use, which is 75 %. One more kB available gives 74.99,
    // truncated to 74. A missing MemAvailable, or one larger than installed memory, yields 0.
    const Case cases[] = {
        {"quarter available", "MemTotal: 16000000 kB\nMemAvailable:    4194304 kB\n", 75},
        {"truncated toward zero", "MemAvailable: 4194305 kB\n", 74},
        {"no MemAvailable", "MemTotal: 16000000 kB\nMemFree: 4194304 kB\n", 0},
        {"more available than installed", "MemAvailable: 33554432 kB\n", 0},
    };
    // Empty memory0 and memory1 folders still count as installed blocks, even with no online file
    // in them.
    tree.write("sys/devices/system/memory/block_size_bytes", "200000000\n");
    tree.makeDir("sys/devices/system/memory/memory0");
    tree.makeDir("sys/devices/system/memory/memory1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.write("proc/meminfo", c.meminfo);
        EXPECT_EQ(probes().memoryUsage(), c.expected);
    }

    // Without any installed total there is nothing to divide by.
    tree.remove("sys");
    // With no block folder and MemTotal 0 the installed total is zero, and the result must be 0
    // rather than a division by zero.
    tree.write("proc/meminfo", "MemTotal: 0 kB\nMemAvailable: 100 kB\n");
    EXPECT_EQ(probes().memoryUsage(), 0);
}

TEST_F(ProbeFixture, CpuTemperatureIsFirstThermalZoneInTenthsOfKelvin)
{
    EXPECT_EQ(probes().cpuTemperature(), 0) << "no thermal zone";

    // Zone 10 is written first and zone 2 second. Sorting by name as text would pick zone 10, so
    // this pair shows that the zone number decides. The cooling device is not a zone and must be
    // ignored.
    tree.write("sys/class/thermal/thermal_zone10/temp", "90000\n");
    tree.write("sys/class/thermal/thermal_zone2/temp", "45000\n");
    tree.write("sys/class/thermal/cooling_device0/cur_state", "0\n");
    // 45000 millidegrees is 45.000 C, which is 318.15 K, or 3181.5 tenths, rounded to 3182.
    EXPECT_EQ(probes().cpuTemperature(), 3182) << "45 C = 318.15 K; zones in numeric order";

    // A zone whose sensor cannot be read is passed over.
    tree.makeDir("sys/class/thermal/thermal_zone0/temp");
    // A temp path that is a folder cannot be read, so zone 0 is skipped. Zone 1 at -5 C gives
    // 268.15 K, so 2681.5 rounds to 2682. Below-zero readings are therefore accepted.
    tree.write("sys/class/thermal/thermal_zone1/temp", "-5000\n");
    EXPECT_EQ(probes().cpuTemperature(), 2682);
}

TEST_F(ProbeFixture, OsVersionIsWindowsFamilyFromTheOsName)
{
    struct Case {
        QByteArray osRelease;
        quint8 expected;
    };
    // Family 1 is Windows 7, 2 is 8.1, and 3 is 10 and 11. Only PRETTY_NAME counts, because
    // NAME="Windows 10" alone gives 0. Double and single quotes are stripped, but a
    // backslash-escaped unquoted value does not match. Server editions give 0.
    const Case cases[] = {
        {"NAME=Windows\nPRETTY_NAME=\"Windows 8.1 Pro\"\n", 2},
        {"PRETTY_NAME='Microsoft Windows 10 Home'\n", 3},
        {"PRETTY_NAME=Windows\\ 7\n", 0},
        {"PRETTY_NAME=\"Windows 7 Ultimate\"\n", 1},
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", 0},
        {"NAME=\"Windows 10\"\n", 0},
        {"PRETTY_NAME=\"Microsoft Windows 11 Pro\"\n", 3}, // the same NT 10 family
        {"PRETTY_NAME=\"Microsoft Windows 11 Home Single Language\"\n", 3},
        {"PRETTY_NAME=\"Microsoft Windows Server 2022 Standard\"\n", 0},
        {"PRETTY_NAME=\"Microsoft Windows Server 2019 Datacenter\"\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.osRelease.toStdString());
        tree.write("etc/os-release", c.osRelease);
        EXPECT_EQ(probes().osVersion(), c.expected);
    }

    // With no os-release under etc and none under usr/lib, the result is 0.
    tree.remove("etc/os-release");
    EXPECT_EQ(probes().osVersion(), 0);
    tree.write("usr/lib/os-release", "PRETTY_NAME=\"Windows 10 Pro\"\n");
    EXPECT_EQ(probes().osVersion(), 3) << "os-release under usr/lib when etc has none";
}

TEST_F(ProbeFixture, SerialNumbersAreReadEachOnItsOwn)
{
    // The trailing blank and newline are trimmed from the serial.
    tree.write("sys/class/dmi/id/board_serial", "B-1234 \n");
    // Each serial is read on its own, so the unreadable product serial leaves the board serial
    // intact and gives an empty string.
    tree.makeDir("sys/class/dmi/id/product_serial"); // fails to read, as a root-only file does for users
    EXPECT_EQ(probes().boardSerial(), "B-1234");
    EXPECT_EQ(probes().productId(), "");

    tree.remove("sys/class/dmi/id/product_serial");
    tree.write("sys/class/dmi/id/product_serial", "PN-77\n");
    EXPECT_EQ(probes().productId(), "PN-77");

    tree.remove("sys/class/dmi");
    // A file where the dmi folder should be makes every path below it fail to open, so both
    // serials come back empty.
    tree.write("sys/class/dmi", "not a folder");
    EXPECT_EQ(probes().boardSerial(), "");
    EXPECT_EQ(probes().productId(), "");
}

TEST_F(ProbeFixture, CpuNameComesFromCpuinfo)
{
    struct Case {
        const char* name;
        QByteArray cpuinfo;
        QString expected;
    };
    // The first "model name" line wins, even when a later processor block has a different one.
    // Without it, "Hardware" is used, then the capitalised "Processor" line of older ARM kernels.
    // With none of these the name is empty.
    const Case cases[] = {
        {"x86", "processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD Ryzen 7 5800X 8-Core Processor\n"
                "\nprocessor\t: 1\nmodel name\t: other\n",
         "AMD Ryzen 7 5800X 8-Core Processor"},
        {"arm with Hardware", "processor\t: 0\nBogoMIPS\t: 108.00\n\nHardware\t: BCM2835\n", "BCM2835"},
        {"old arm", "Processor\t: ARMv7 Processor rev 10 (v7l)\nprocessor\t: 0\n", "ARMv7 Processor rev 10 (v7l)"},
        {"no name", "processor\t: 0\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.write("proc/cpuinfo", c.cpuinfo);
        EXPECT_EQ(probes().cpuName(), c.expected);
    }
}

TEST_F(ProbeFixture, DisksArePhysicalDrivesOnly)
{
    EXPECT_EQ(probes().diskSize(), 0);
    EXPECT_EQ(probes().diskModel(), "");

    // Sizes are in 512-byte sectors. A device folder marks backing hardware, and the model file is
    // written only when a model is given.
    auto disk = [&](const QString& name, quint64 sectors, const QByteArray& model, bool physical = true) {
        tree.write("sys/block/" + name + "/size", QByteArray::number(sectors) + '\n');
        if (physical)
            tree.makeDir("sys/block/" + name + "/device");
        if (!model.isEmpty())
            tree.write("sys/block/" + name + "/device/model", model);
    };
    // 1000215216 sectors times 512 is 512110190592 bytes, about 476.9 GiB.
    disk("sdb", 1000215216, "ST1000DM010-2EP1\n");             // 476.9 GiB
    disk("nvme0n1", 976773168, "Samsung SSD 970 EVO Plus 500GB\n"); // 465.8 GiB
    // loop0 and sr0 both have a device folder, yet the total below leaves out their 2 GiB and 1
    // GiB, so they are not counted as physical drives.
    disk("loop0", 4194304, "");
    disk("zram0", 8388608, "", false);
    disk("sr0", 2097152, "DVD-RW\n");
    disk("dm-0", 976773168, "", false);
    disk("vdz", 2097152, "", false); // no backing device: virtual
    // The bytes of sdb and nvme0n1 add to 1012218052608, and shifting right by 30 gives 942.
    // Shifting each disk first would give 476 + 465 = 941.
    EXPECT_EQ(probes().diskSize(), 942) << "476.9 + 465.8 GiB, summed before the shift";
    // The model reported is that of nvme0n1, not that of the larger sdb.
    EXPECT_EQ(probes().diskModel(), "Samsung SSD 970 EVO Plus 500GB");
}

TEST_F(ProbeFixture, DiskUsageOverMountedDiskFileSystems)
{
    // The proc line is not a disk, and the sda1 mount point does not exist, so nothing can be
    // measured and usage is 0.
    tree.write("proc/self/mounts", "proc /proc proc rw 0 0\n/dev/sda1 /no/such/mount ext4 rw 0 0\n");
    EXPECT_EQ(probes().diskUsage(), 0) << "no disk could be measured";

    // Mount points with blanks are octal-escaped; the same device mounted twice counts once.
    tree.makeDir("disk one");
    // In mounts, \040 stands for a blank. The probe must unescape it to reach "disk one". The
    // second line repeats /dev/sda1, and one device is counted once.
    tree.write("proc/self/mounts", ("/dev/sda1 " + tree.path("disk\\040one") + " ext4 rw 0 0\n/dev/sda1 /no/such ext4 rw 0 0\n").toUtf8());
    const int escaped = probes().diskUsage();
    // The same device mounted at the fixture root must give the same percentage as the escaped
    // path, which shows the escape was decoded.
    tree.write("proc/self/mounts", ("/dev/sda1 " + tree.path() + " ext4 rw 0 0\n").toUtf8());
    const int plain = probes().diskUsage();
    EXPECT_EQ(escaped, plain);
    EXPECT_GT(plain, 0) << "the fixture's own file system holds data";
    EXPECT_LE(plain, 100);
}

TEST_F(ProbeFixture, DnsServersJoinedByColon)
{
    struct Case {
        const char* name;
        QByteArray resolvConf;
        QByteArray upstream; // empty: no systemd-resolved file
        QString expected;
    };
    const Case cases[] = {
        {"one server", "nameserver 10.0.0.1\n", "", "10.0.0.1"},
        {"two servers, IPv6 and comments skipped",
         "# generated\nsearch lan\nnameserver 192.168.1.1\nnameserver fd00::1\n; nameserver 8.8.8.8\nnameserver\t192.168.1.2\n",
         "", "192.168.1.1:192.168.1.2"},
        {"stub resolver with upstream", "nameserver 127.0.0.53\noptions edns0 trust-ad\n",
         "nameserver 1.1.1.1\nnameserver 2606:4700::1111\nnameserver 9.9.9.9\n", "1.1.1.1:9.9.9.9"},
        {"stub resolver alone", "nameserver 127.0.0.53\n", "", "127.0.0.53"},
        {"stub and another server", "nameserver 127.0.0.53\nnameserver 10.1.1.1\n", "nameserver 1.1.1.1\n",
         "127.0.0.53:10.1.1.1"},
        {"no servers", "search lan\n", "nameserver 1.1.1.1\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing run first removes the upstream file of the previous case.
        tree.remove("run");
        tree.write("etc/resolv.conf", c.resolvConf);
        if (!c.upstream.isEmpty())
            tree.write("run/systemd/resolve/resolv.conf", c.upstream);
        EXPECT_EQ(probes().dnsServers(), c.expected);
    }
    // With no resolv.conf the result is an empty string.
    tree.remove("etc/resolv.conf");
    EXPECT_EQ(probes().dnsServers(), "");
}

TEST_F(ProbeFixture, MacAddressOfFirstRunningAdapter)
{
    EXPECT_EQ(probes().macAddress(), "") << "no interfaces";

    // Loopback, a down cable, a tunnel with no address and a down ifb device all fail to qualify,
    // so no MAC results.
    interface("lo", 1, "0x9", "unknown", "00:00:00:00:00:00");
    interface("enp3s0", 2, "0x1003", "down", "10:20:30:40:50:60"); // cable out
    interface("wg0", 3, "0x91", "unknown", "");                     // tunnel: no hardware address
    interface("ifb0", 4, "0x82", "down", "b6:e7:17:0f:f0:6a");
    EXPECT_EQ(probes().macAddress(), "");

    // wlp2s0 is written before eth9 but has a higher index (6 against 5). The pick therefore
    // follows ifindex, not the order of creation or of names.
    interface("wlp2s0", 6, "0x1003", "up", "aa:bb:cc:0d:0e:0f");
    interface("eth9", 5, "0x1003", "up", "02:fc:00:00:00:01");
    // The address comes back in upper case.
    EXPECT_EQ(probes().macAddress(), "02:FC:00:00:00:01") << "lowest interface index first";
}

TEST_F(ProbeFixture, MacAddressOfTheAdapterTheLinkGoesThrough)
{
    interface("lo", 1, "0x9", "unknown", "00:00:00:00:00:00");
    interface("vEthernet", 2, "0x1003", "up", "00:15:5d:01:02:03"); // a virtual machines' switch, listed first
    interface("tun0", 3, "0x1091", "unknown", "");                  // a VPN: no hardware address
    interface("enp3s0", 4, "0x1003", "up", "10:20:30:4a:5b:6c");
    // Each pair is (adapter, IP address). The probe looks the link address up here to find the
    // adapter that carries it.
    addresses = {{"lo", "127.0.0.1"},      {"lo", "::1"},           {"vEthernet", "172.20.0.1"},
                 {"tun0", "10.8.0.2"},     {"enp3s0", "192.168.1.20"}, {"enp3s0", "fe80::1220:30ff:fe4a:5b6c"}};
    struct Case {
        std::string link;
        const char* mac;
        const char* why;
    };
    // When the link address resolves to no adapter, or to one without a usable hardware address
    // (loopback, tun0), the result falls back to the first running adapter by index, which is
    // vEthernet at index 2.
    const Case cases[] = {
        {"192.168.1.20", "10:20:30:4A:5B:6C", "the adapter the link goes through"},
        {"fe80::1220:30ff:fe4a:5b6c", "10:20:30:4A:5B:6C", "also over IPv6"},
        {"", "00:15:5D:01:02:03", "no link: the first running adapter"},
        {"127.0.0.1", "00:15:5D:01:02:03", "loopback has no hardware address"},
        {"10.8.0.2", "00:15:5D:01:02:03", "a tunnel has none either"},
        {"192.168.9.9", "00:15:5D:01:02:03", "an address no adapter holds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(probes().macAddress(c.link), c.mac) << c.why;
}

TEST(SampledProbes, AnswerTheLatestWindowInDisplayUnits)
{
    struct Case {
        const char* name;
        std::vector<CounterReading> readings;
        int cpuUsage;
        int netReceiveRate; // Kibit/s
        int netSendRate;
    };
    // Case 1: busy rises by 100 out of a total rise of 200, which gives 50 %. 76800 B in 0.3 s is
    // 256000 B/s, or 2048000 bit/s, which is 2000 Kibit/s. 3840 B gives 100. Case 2: 1 out of 3
    // gives 33, and 1000 B in 0.3 s gives 26.04 Kibit/s, truncated to 26. Case 3: with no change
    // in total, every figure is 0.
    const Case cases[] = {
        {"half busy; 76800 B received and 3840 B sent in 0.3 s",
         {reading(0ms, 100, 700, 1'000'000, 500'000), reading(300ms, 200, 800, 1'076'800, 503'840)}, 50, 2000, 100},
        {"truncated toward zero", {reading(0ms, 0, 0, 0, 0), reading(300ms, 1, 2, 1000, 0)}, 33, 26, 0},
        {"no time and no traffic", {reading(0ms, 5, 5, 9, 9), reading(300ms, 5, 5, 9, 9)}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty context and a scripted reader, so the counters come only from the readings of
        // this case.
        SystemProbes probes({}, scripted(c.readings));
        // Before start() there is no window, so the figure is 0, not a stale value from an earlier
        // case.
        EXPECT_EQ(probes.cpuUsage(), 0) << "no window before sampling";
        ASSERT_TRUE(firstWindow(probes.sampler()));
        EXPECT_EQ(probes.cpuUsage(), c.cpuUsage);
        EXPECT_EQ(probes.netReceiveRate(), c.netReceiveRate);
        EXPECT_EQ(probes.netSendRate(), c.netSendRate);
        // After stop() the figures drop back to 0 rather than keeping the last window.
        probes.sampler().stop();
        EXPECT_EQ(probes.cpuUsage(), 0) << "no figures from a link that is gone";
    }
}

TEST_F(ProbeFixture, AccentColorInWindowsLayout)
{
    EXPECT_EQ(probes().accentColor(), 0) << "no kdeglobals";

    struct Case {
        QByteArray kdeglobals;
        quint32 expected;
    };
    // The colour is returned with alpha 0xFF in the top byte, then blue, green and red. So
    // 61,174,233 and #3daee9 both become 0xFFE9AE3D. A missing key, a component above 255, or a
    // key outside [General] gives 0.
    const Case cases[] = {
        {"[General]\nColorScheme=BreezeLight\nAccentColor=61,174,233\n", 0xFFE9AE3Du},
        {"[General]\nAccentColor=#3daee9\n", 0xFFE9AE3Du},
        {"[General]\nColorScheme=BreezeLight\n", 0},
        {"[General]\nAccentColor=300,1,1\n", 0},
        {"[WM]\nAccentColor=61,174,233\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kdeglobals.toStdString());
        tree.write("config/kdeglobals", c.kdeglobals);
        // Compared as quint32, so a value whose top byte is set matches the unsigned literal.
        EXPECT_EQ(quint32(probes().accentColor()), c.expected);
    }
}

TEST_F(ProbeFixture, AccentColorOnGnomeAsksGsettings)
{
    platform::SystemContext gnome = context();
    // Only GNOME in this colon-separated desktop list changes the source. kdeglobals then no
    // longer counts, even though it holds a valid colour.
    gnome.currentDesktop = "ubuntu:GNOME";
    tree.write("config/kdeglobals", "[General]\nAccentColor=1,2,3\n");
    // The gsettings path does not exist yet, so the query fails and gives 0.
    EXPECT_EQ(SystemProbes(gnome).accentColor(), 0) << "no gsettings program";

    auto gsettings = [&](const QByteArray& body) {
        tree.write("bin/gsettings", "#!/bin/sh\n" + body);
        // Owner execute permission is what lets the probe run the script.
        QFile::setPermissions(tree.path("bin/gsettings"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // The script answers only the exact accent-color query and exits with 3 for any other
    // arguments, so a wrong call shows up as 0.
    gsettings("[ \"$*\" = 'get org.gnome.desktop.interface accent-color' ] || exit 3\necho \"'purple'\"\n");
    EXPECT_EQ(quint32(SystemProbes(gnome).accentColor()), 0xFFAC4191u);

    // A failing gsettings, with exit 1 and a message on stderr, gives 0.
    gsettings("echo 'No such key “accent-color”' >&2\nexit 1\n");
    EXPECT_EQ(SystemProbes(gnome).accentColor(), 0);
}

TEST_F(ProbeFixture, UnreadableMachineGivesFallbacks)
{
    // Every root below is put under a regular file, so each open fails because the path runs
    // through a file, not because the file is missing.
    tree.write("file", "x");
    platform::SystemContext c = context();
    for (std::string* root : {&c.procRoot, &c.sysRoot, &c.etcRoot, &c.runRoot, &c.usrRoot, &c.desktopConfigFolder})
        *root = tree.root("file/below");
    SystemProbes unreadable(c);
    EXPECT_EQ(unreadable.accentColor(), 0);
    EXPECT_EQ(unreadable.productId(), "");
    EXPECT_EQ(unreadable.osVersion(), 0);
    EXPECT_EQ(unreadable.boardSerial(), "");
    EXPECT_EQ(unreadable.cpuName(), "");
    EXPECT_EQ(unreadable.cpuTemperature(), 0);
    // The sampler never starts here, so the load and traffic figures are 0 no matter what the
    // roots hold.
    EXPECT_EQ(unreadable.cpuUsage(), 0);
    EXPECT_EQ(unreadable.memorySize(), 0);
    EXPECT_EQ(unreadable.memoryUsage(), 0);
    EXPECT_EQ(unreadable.diskModel(), "");
    EXPECT_EQ(unreadable.diskSize(), 0);
    EXPECT_EQ(unreadable.macAddress(), "");
    EXPECT_EQ(unreadable.dnsServers(), "");
    EXPECT_EQ(unreadable.netReceiveRate(), 0);
    EXPECT_EQ(unreadable.netSendRate(), 0);
}

// Reads the real /proc/cpuinfo directly, as an independent reference for cpuName on this machine.
QString firstModelName()
{
    QFile cpuinfo("/proc/cpuinfo");
    if (!cpuinfo.open(QIODevice::ReadOnly))
        return {};
    // MultilineOption lets ^ and $ match at each line, so the first "model name" line in the file
    // is captured.
    const auto match = QRegularExpression("^model name\\s*:\\s*(.*)$", QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(cpuinfo.readAll()));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

TEST(SystemProbesOnThisMachine, GiveSaneValues)
{
    // The default constructor reads the real machine, so only ranges and formats are checked, not
    // exact values.
    SystemProbes probes;
    ASSERT_TRUE(firstWindow(probes.sampler()));
    const int load = probes.cpuUsage();
    EXPECT_GE(load, 0);
    EXPECT_LE(load, 100);
    EXPECT_GT(probes.memorySize(), 0);
    EXPECT_GT(probes.memoryUsage(), 0);
    EXPECT_LE(probes.memoryUsage(), 100);
    EXPECT_GE(probes.diskUsage(), 0);
    EXPECT_LE(probes.diskUsage(), 100);
    EXPECT_GE(probes.diskSize(), 0);
    EXPECT_EQ(probes.osVersion(), 0) << "a Linux system is none of the Windows families";
    const QString modelName = firstModelName();
    // On machines whose cpuinfo has no "model name" line, such as many ARM boards, the name is not
    // compared.
    if (!modelName.isEmpty()) {
        EXPECT_EQ(probes.cpuName(), modelName);
    }
    EXPECT_GE(probes.netReceiveRate(), 0);
    EXPECT_GE(probes.netSendRate(), 0);
    const QString mac = probes.macAddress();
    // An empty MAC is allowed. Otherwise the MAC must be upper-case hex pairs joined by colons.
    EXPECT_TRUE(mac.isEmpty() || QRegularExpression("^[0-9A-F]{2}(:[0-9A-F]{2})+$").match(mac).hasMatch()) << mac.toStdString();
}

} // namespace
