/*
 * Tests Settings, which reads link, debug, icon and serial values from an INI file, and
 * SettingMac, which stores one MAC text in an INI file. The SettingsFiles fixture writes each text
 * to a fresh numbered file in a temporary folder, or gives a path that does not exist. The tests
 * cover defaults for missing, partial and garbled files, the problem messages for unusable link
 * values, UTF-8 decoding, the shared instance across threads, and how SettingMac writes, checks
 * and keeps its value.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gmock/gmock.h>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

#include "SettingMac.h"
#include "Settings.h"

using namespace std::string_view_literals;

namespace {
class SettingsFiles : public testing::Test {
protected:
    // Each call gives a new file, so the toolkit's per-file cache never serves an older text.
    QString write(const QByteArray& content)
    {
        // ++_count is shared with missing, so files are numbered 1, 2, 3 and no two calls in one
        // test share a path.
        const QString path = _dir.path() + QStringLiteral("/settings-%1.ini").arg(++_count);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }
    // The counter guarantees nothing was ever written at this path; a test may still create a
    // folder there.
    QString missing() { return _dir.path() + QStringLiteral("/missing-%1.ini").arg(++_count); }

    QTemporaryDir _dir;
    int _count = 0;
};
} // namespace

TEST_F(SettingsFiles, MissingFileGivesEveryDefault)
{
    // With no file, every getter returns its built-in default.
    const Settings s(missing());
    EXPECT_EQ(s.broadcastIp(), "172.16.29.255");
    EXPECT_EQ(s.broadcastPort(), 61234);
    EXPECT_TRUE(s.broadcastSubnets());
    EXPECT_EQ(s.localPort(), 12346);
    EXPECT_FALSE(s.saveStartMenu());
    EXPECT_EQ(s.logLevel(), 10);
    EXPECT_EQ(s.iconSize(), 256);
    EXPECT_EQ(s.serialPort(), "COM1");
}

TEST_F(SettingsFiles, GivenKeysOverrideOnlyThemselves)
{
    // Only broadcast_port is in the file and broadcast_ip still gives its default, so each key is
    // read on its own.
    const Settings port(write("[server]\nbroadcast_port=5000\n"));
    EXPECT_EQ(port.broadcastPort(), 5000);
    EXPECT_EQ(port.broadcastIp(), "172.16.29.255");

    const Settings all(write("[server]\nbroadcast_ip=127.0.0.1\nbroadcast_port=6000\nbroadcast_subnets=false\n"
                             "[local]\nport=7000\n[debug]\nsave_start_menu=true\nlog_level=3\n[icon]\nsize=128\n"
                             "[serial]\nport=/dev/pts/7\n"));
    EXPECT_EQ(all.broadcastIp(), "127.0.0.1");
    EXPECT_EQ(all.broadcastPort(), 6000);
    EXPECT_FALSE(all.broadcastSubnets());
    EXPECT_EQ(all.localPort(), 7000);
    EXPECT_TRUE(all.saveStartMenu());
    EXPECT_EQ(all.logLevel(), 3);
    EXPECT_EQ(all.iconSize(), 128);
    EXPECT_EQ(all.serialPort(), "/dev/pts/7");
}

TEST_F(SettingsFiles, GarbageValuesGiveDefaults)
{
    // Each text holds unusable values: words where numbers or booleans belong, ports that are out
    // of range, negative or zero, empty values, and raw bytes with broken section headers. Every
    // getter must fall back to its default.
    const std::string_view garbage[] = {
        "[server]\nbroadcast_port=abc\nbroadcast_subnets=maybe\n[local]\nport=70000\n[debug]\nsave_start_menu=2\n"
        "log_level=x\n[icon]\nsize=\n[serial]\nport=\n"sv,
        "[server]\nbroadcast_port=-1\n[local]\nport=0\n"sv,
        "\x00\xff\xfe[[[\n=\n==\n[server\nbroadcast_port\n\x01\x02[server]\nbroadcast_port=\x00\x00"sv,
    };
    for (std::string_view text : garbage) {
        // The explicit length keeps embedded NUL bytes that would otherwise end the text early.
        const Settings s(write(QByteArray(text.data(), int(text.size()))));
        EXPECT_EQ(s.broadcastPort(), 61234) << text;
        EXPECT_TRUE(s.broadcastSubnets()) << text;
        EXPECT_EQ(s.localPort(), 12346) << text;
        EXPECT_FALSE(s.saveStartMenu()) << text;
        EXPECT_EQ(s.logLevel(), 10) << text;
        EXPECT_EQ(s.iconSize(), 256) << text;
        EXPECT_EQ(s.serialPort(), "COM1") << text;
    }
}

TEST_F(SettingsFiles, ProblemsNameEachUnusableLinkValue)
{
    struct Case {
        const char* text;
        std::vector<const char*> problems;
    };
    // The first case reports nothing even with size=huge, so only link values from the server and
    // serial sections are checked. Among the IP cases, too few octets, a zero-padded octet and an
    // octet above 255 are rejected, while blanks around a valid address raise nothing.
    const Case cases[] = {
        {"[server]\nbroadcast_ip=192.168.1.255\nbroadcast_port=6000\nbroadcast_subnets=0\n[serial]\nport=COM3\n"
         "[icon]\nsize=huge\n",
         {}},
        {"[server]\nbroadcast_ip=192.168.1\n", {"[server] broadcast_ip \"192.168.1\" is not an IPv4 address"}},
        {"[server]\nbroadcast_ip=192.168.010.255\n", {"[server] broadcast_ip \"192.168.010.255\" is not an IPv4 address"}},
        {"[server]\nbroadcast_ip=10.0.0.256\n", {"[server] broadcast_ip \"10.0.0.256\" is not an IPv4 address"}},
        {"[server]\nbroadcast_ip= 10.0.0.255 \n", {}},
        {"[server]\nbroadcast_ip=display.local\nbroadcast_port=70000\n",
         {"[server] broadcast_ip \"display.local\" is not an IPv4 address",
          "[server] broadcast_port \"70000\" is not a port from 1 to 65535, 61234 is used"}},
        {"[server]\nbroadcast_port=abc\nbroadcast_subnets=maybe\n[serial]\nport=\n",
         {"[server] broadcast_port \"abc\" is not a port from 1 to 65535, 61234 is used",
          "[server] broadcast_subnets \"maybe\" is neither true nor false, true is used",
          "[serial] port is empty, COM1 is used"}},
    };
    // Each message gives the section, key and raw value. Ports, booleans and the serial port also
    // name the fallback used; address messages do not. Messages must appear in the listed order.
    for (const Case& c : cases) {
        const Settings s(write(c.text));
        EXPECT_TRUE(s.fileFound());
        QStringList expected;
        for (const char* problem : c.problems)
            expected << problem;
        EXPECT_EQ(s.problems(), expected) << c.text;
    }

    // No file: every default and nothing wrong; a folder in its place cannot be read.
    const Settings none(missing());
    EXPECT_FALSE(none.fileFound());
    EXPECT_TRUE(none.problems().isEmpty());
    const QString folder = missing();
    ASSERT_TRUE(QDir().mkpath(folder));
    // A folder stands at the path, so the file counts as found but cannot be read, and one message
    // covers every value.
    const Settings unreadable(folder);
    EXPECT_TRUE(unreadable.fileFound());
    EXPECT_EQ(unreadable.problems(), QStringList{"the file cannot be read, every value is the default"});
}

TEST_F(SettingsFiles, CodecNameWithBlanksIsUtf8)
{
    // The codec lookup gets a name with blanks and must still resolve to UTF-8; the value written
    // next, with non-ASCII UTF-8 bytes, must come back as the same text.
    QTextCodec* codec = QTextCodec::codecForName("UTF - 8");
    ASSERT_NE(codec, nullptr);
    EXPECT_EQ(codec->name(), "UTF-8");
    const Settings s(write("[server]\nbroadcast_ip=caf\xc3\xa9\n"));
    EXPECT_EQ(s.broadcastIp(), QString::fromUtf8("caf\xc3\xa9"));
}

TEST_F(SettingsFiles, InstanceIsBuiltOnceForAllThreads)
{
    std::vector<std::thread> threads;
    std::vector<const Settings*> seen(8);
    // Eight threads call instance concurrently; a single distinct address among them shows that
    // only one object was built.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &Settings::instance(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(std::set<const Settings*>(seen.begin(), seen.end()).size(), 1u);
    // The isolated application folder holds the loopback test settings.
    EXPECT_EQ(seen.front()->broadcastIp(), "127.0.0.1");
    EXPECT_FALSE(seen.front()->broadcastSubnets());
}

TEST_F(SettingsFiles, MacIsStoredAtOnceAndReadBack)
{
    const QString path = missing();
    {
        // A path with no file reads as an empty MAC.
        SettingMac mac(path);
        EXPECT_EQ(mac.mac(), "");
        mac.setMac("0:17:34:51:68:85");
        EXPECT_EQ(mac.mac(), "0:17:34:51:68:85");
        // Synced before setMac returns, not at destruction.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // The file is read while mac is still alive, so the text must already be on disk, under
        // [server] as broadcast_mac.
        EXPECT_THAT(file.readAll().toStdString(), testing::HasSubstr("[server]\nbroadcast_mac=0:17:34:51:68:85"));
    }
    // A new SettingMac on the same path reads the stored value back.
    EXPECT_EQ(SettingMac(path).mac(), "0:17:34:51:68:85");
}

TEST_F(SettingsFiles, MalformedMacTextReadsEmpty)
{
    // An empty file, an empty value, a word, five fields, a field of 256, a negative field, a
    // QSettings @Variant value and raw bytes with a NUL must each read as an empty MAC.
    const std::string_view texts[] = {
        ""sv,
        "[server]\nbroadcast_mac=\n"sv,
        "[server]\nbroadcast_mac=hello\n"sv,
        "[server]\nbroadcast_mac=0:17:34:51:68\n"sv,
        "[server]\nbroadcast_mac=0:17:34:51:68:256\n"sv,
        "[server]\nbroadcast_mac=0:17:34:51:-1:85\n"sv,
        "[server]\nbroadcast_mac=@Variant(\\0\\0\\0\\x7f\\0\\0\\0)\n"sv,
        "\xff\xfe\x00garbage[server]\nbroadcast_mac=\x00"sv,
    };
    for (std::string_view text : texts)
        EXPECT_EQ(SettingMac(write(QByteArray(text.data(), int(text.size())))).mac(), "") << text;
    // Six colon-separated decimal fields from 0 to 255, with one to three digits each, are
    // accepted as written.
    EXPECT_EQ(SettingMac(write("[server]\nbroadcast_mac=255:0:9:10:99:100\n")).mac(), "255:0:9:10:99:100");
}

TEST_F(SettingsFiles, UnwritableMacFileKeepsTheNewValueInMemory)
{
    // A plain file takes the place of the folder the MAC file needs, so the INI file cannot be
    // created.
    QFile blocker(_dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingMac mac(_dir.path() + "/file/settingMac.ini");
    // Storing cannot succeed, yet mac() still returns the new value from memory.
    mac.setMac("1:2:3:4:5:6");
    EXPECT_EQ(mac.mac(), "1:2:3:4:5:6");
}
