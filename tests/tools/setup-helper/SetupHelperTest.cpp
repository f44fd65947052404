/*
 * Tests setuphelper's settings checks and writes, its log, its argument checks, and the helpers
 * comPortName, ipv4Address and initext::setValue. The helper tests are tables of input and
 * expected result. The HelperFolder tests call run with a log and settings file in a temporary
 * folder named with Cyrillic and accented letters, then read the files back as raw bytes.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DeploymentSettings.h"
#include "IniText.h"
#include "SetupHelper.h"

namespace {
using setuphelper::run;

// An unreadable file returns a marker text instead of failing, so a missing file shows up as a
// mismatch in the expectation that follows.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The ASSERT only leaves this helper; the calling test goes on after a failed open.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// A folder whose name holds letters outside every ANSI code page at once.
class HelperFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_dir.isValid());
        _folder = _dir.path() + QString::fromUtf8("/Программы é");
        ASSERT_TRUE(QDir().mkpath(_folder));
    }
    QString file(const QString& name) const { return _folder + '/' + name; }
    // The log is read whole each time and keeps growing over runs, so the tests look for
    // substrings in it.
    QString log() const { return QString::fromUtf8(readAll(file("setup.log"))); }

    QTemporaryDir _dir;
    QString _folder;
};
} // namespace

TEST(DeploymentSettings, ComPortNamesAreCom1ToCom256)
{
    struct Case {
        const char* text;
        const char* name; // nullptr: refused
    };
    // Only COM1 to COM256 are accepted, in decimal with no leading zero and no spaces or prefixes
    // around them. Any letter case is taken and returned upper case, so "com12" gives "COM12".
    const Case cases[] = {
        {"COM3", "COM3"},     {"com12", "COM12"},   {"Com256", "COM256"}, {"COM1", "COM1"},
        {"COM0", nullptr},    {"COM257", nullptr},  {"COM03", nullptr},   {"COM", nullptr},
        {"LPT1", nullptr},    {"COM3 ", nullptr},   {" COM3", nullptr},   {"COM3;x", nullptr},
        {"\\\\.\\COM3", nullptr}, {"/dev/ttyS0", nullptr}, {"", nullptr}, {"COM-1", nullptr},
    };
    for (const Case& c : cases) {
        const auto name = deployment::comPortName(c.text);
        if (c.name)
            EXPECT_EQ(name, std::optional<std::string>(c.name)) << c.text;
        else
            EXPECT_EQ(name, std::nullopt) << c.text;
    }
}

TEST(DeploymentSettings, BroadcastAddressesAreDottedIpv4)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // An address needs exactly four decimal parts from 0 to 255, with no leading zero, sign, space
    // or suffix.
    const Case cases[] = {
        {"192.168.10.255", true}, {"0.0.0.0", true},         {"255.255.255.255", true}, {"10.0.0.1", true},
        {"192.168.10", false},    {"192.168.10.256", false}, {"192.168.010.1", false},  {"1.2.3.4.5", false},
        {"a.b.c.d", false},       {"1..2.3", false},         {" 1.2.3.4", false},       {"1.2.3.4/24", false},
        {"", false},              {"+1.2.3.4", false},       {"1.2.3.", false},         {"localhost", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deployment::ipv4Address(c.text).has_value(), c.valid) << c.text;
}

TEST(IniText, OnlyTheKeySetChanges)
{
    struct Case {
        const char* what;
        const char* before;
        const char* section;
        const char* key;
        const char* after;
    };
    // In every section whose name matches without case, each line of the key is rewritten as
    // key=NEW; every other line stays byte for byte. A missing key goes after the section's last
    // key, before blank and comment lines. A missing section goes at the end, with CR LF line ends
    // here. A comment line that looks like the key does not count as the key.
    const Case cases[] = {
        {"a key in place, CR LF and comments kept",
         "; note\r\n[server]\r\nbroadcast_ip=172.16.29.255\r\nbroadcast_port=61234\r\n[serial]\r\n; the port\r\nport=COM1\r\n",
         "serial", "port",
         "; note\r\n[server]\r\nbroadcast_ip=172.16.29.255\r\nbroadcast_port=61234\r\n[serial]\r\n; the port\r\nport=NEW\r\n"},
        {"the same key of another section stays", "[local]\nport=12346\n[serial]\nport=COM1\n", "serial", "port",
         "[local]\nport=12346\n[serial]\nport=NEW\n"},
        {"names compared without case, every line of the key rewritten",
         "[Serial]\nPort = COM1\n[x]\na=1\n[SERIAL]\nport=COM2\n", "serial", "port",
         "[Serial]\nport=NEW\n[x]\na=1\n[SERIAL]\nport=NEW\n"},
        {"a missing key goes after the section's last key", "[server]\nbroadcast_port=1\n\n; next\n[debug]\nlog_level=10\n",
         "server", "broadcast_ip", "[server]\nbroadcast_port=1\nbroadcast_ip=NEW\n\n; next\n[debug]\nlog_level=10\n"},
        {"a missing section goes at the end", "[server]\r\nbroadcast_port=1", "serial", "port",
         "[server]\r\nbroadcast_port=1\r\n[serial]\r\nport=NEW\r\n"},
        {"an empty file", "", "serial", "port", "[serial]\r\nport=NEW\r\n"},
        {"the last line keeps having no line end", "[serial]\r\nport=COM1", "serial", "port", "[serial]\r\nport=NEW"},
        {"a byte-order mark stays", "\xEF\xBB\xBF[serial]\nport=COM1\n", "serial", "port", "\xEF\xBB\xBF[serial]\nport=NEW\n"},
        {"a header without keys", "[serial]\n[debug]\nx=1\n", "serial", "port", "[serial]\nport=NEW\n[debug]\nx=1\n"},
        {"a commented-out key is not the key", "[serial]\n;port=COM9\n", "serial", "port", "[serial]\nport=NEW\n;port=COM9\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(initext::setValue(c.before, c.section, c.key, "NEW"), c.after) << c.what;
}

TEST_F(HelperFolder, SettingsAreCheckedThenWrittenIntoTheShippedFileKeepingEveryOtherLine)
{
    // The shipped file comes from the source tree. Each target line must occur exactly once, so
    // the plain replace below builds the exact result expected.
    const QString shipped = qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + "/packaging/windows/settings.ini";
    const QByteArray original = readAll(shipped);
    ASSERT_NE(original, "<missing>");
    ASSERT_EQ(original.count("port=COM1"), 1);
    ASSERT_EQ(original.count("broadcast_ip=172.16.29.255"), 1);
    writeAll(file("settings.ini"), original);
    const std::string log = utf8(file("setup.log"));
    const std::string ini = utf8(file("settings.ini"));

    struct Refused {
        std::vector<std::string> options;
        int exit;
        const char* logged;
    };
    const Refused refused[] = {
        {{"--com", "LPT1"}, setuphelper::BadComPort, "/COM=LPT1 is not a COM port name"},
        {{"--com", "COM3", "--broadcast", "192.168.10.256"}, setuphelper::BadBroadcastAddress,
         "/BROADCAST=192.168.10.256 is not an IPv4 address"},
    };
    // Each bad value is refused by both commands, with the same exit code and log text.
    // write-settings also gets --file, so the refusal comes from the value and not from a missing
    // option.
    for (const Refused& r : refused) {
        for (const char* command : {"check-settings", "write-settings"}) {
            std::vector<std::string> arguments = {command, "--log", log};
            if (std::string(command) == "write-settings")
                arguments.insert(arguments.end(), {"--file", ini});
            arguments.insert(arguments.end(), r.options.begin(), r.options.end());
            EXPECT_EQ(run(arguments), r.exit) << command;
            EXPECT_THAT(this->log().toStdString(), testing::HasSubstr(r.logged)) << command;
        }
    }
    // After the refusals the file must still equal the original, byte for byte.
    EXPECT_EQ(readAll(file("settings.ini")), original) << "a refused value is never written";

    // The lower-case "com3" passes and is written as COM3.
    EXPECT_EQ(run({"check-settings", "--log", log, "--com", "com3", "--broadcast", "192.168.10.255"}), setuphelper::Done);
    EXPECT_EQ(run({"write-settings", "--log", log, "--file", ini, "--com", "com3", "--broadcast", "192.168.10.255"}),
              setuphelper::Done);
    QByteArray expected = original;
    expected.replace("port=COM1", "port=COM3");
    expected.replace("broadcast_ip=172.16.29.255", "broadcast_ip=192.168.10.255");
    EXPECT_EQ(readAll(file("settings.ini")), expected);
    EXPECT_THAT(this->log().toStdString(), testing::HasSubstr("settings.ini: [serial] port=COM3"));

    // Only what is given is written.
    EXPECT_EQ(run({"write-settings", "--log", log, "--file", ini, "--broadcast", "10.1.2.255"}), setuphelper::Done);
    // Only broadcast_ip changes; port keeps the COM3 written before.
    expected.replace("broadcast_ip=192.168.10.255", "broadcast_ip=10.1.2.255");
    EXPECT_EQ(readAll(file("settings.ini")), expected);
    EXPECT_FALSE(QFile::exists(file("settings.ini.new")));
}

TEST_F(HelperFolder, SettingsGoIntoANewFileAndAFailedWriteIsReported)
{
    const std::string log = utf8(file("setup.log"));
    // A file that does not exist is created holding just the section and key, with CR LF line
    // ends.
    EXPECT_EQ(run({"write-settings", "--log", log, "--file", utf8(file("new.ini")), "--com", "COM4"}), setuphelper::Done);
    EXPECT_EQ(readAll(file("new.ini")), "[serial]\r\nport=COM4\r\n");

    // A path below a regular file cannot be written, not even by root.
    writeAll(file("plain"), "x");
    EXPECT_EQ(run({"write-settings", "--log", log, "--file", utf8(file("plain/settings.ini")), "--com", "COM4"}),
              setuphelper::SettingsNotWritten);
    EXPECT_THAT(this->log().toStdString(), testing::HasSubstr("cannot write"));
}

TEST_F(HelperFolder, TheLogIsUtf8WithAByteOrderMarkAndLinesAppended)
{
    const std::string log = utf8(file("setup.log"));
    writeAll(file("setup.log"), "left from an earlier run\r\n");
    // --new starts the log afresh, dropping the earlier content; the second run appends.
    EXPECT_EQ(run({"log", "--log", log, "--new", "installing", "into", utf8(_folder)}), setuphelper::Done);
    EXPECT_EQ(run({"log", "--log", log, "done"}), setuphelper::Done);
    const QByteArray bytes = readAll(file("setup.log"));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF["));
    EXPECT_FALSE(bytes.contains("earlier run"));
    // Splitting on '\n' after the three-byte mark gives two lines and the empty part after the
    // last line end; each line keeps its '\r'.
    const QList<QByteArray> lines = bytes.mid(3).split('\n');
    ASSERT_EQ(lines.size(), 3);
    // [YYYY-MM-DD hh:mm:ss] text
    EXPECT_EQ(lines[0].indexOf("] installing into "), 20) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].startsWith("[20")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(_folder.toUtf8() + "\r")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("] done\r"));
}

TEST_F(HelperFolder, UnknownCommandsOptionsAndMissingValuesAreRefused)
{
    const std::string log = utf8(file("setup.log"));
    // The cases are: no command, an unknown command, an unknown option, --com with no value, a
    // bare value, write-settings without --file, close without --folder and --files, and
    // start-as-user given only --log.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"install"},
        {"check-settings", "--log", log, "--serial", "COM3"},
        {"check-settings", "--log", log, "--com"},
        {"check-settings", "--log", log, "COM3"},
        {"write-settings", "--log", log, "--com", "COM3"},
        {"close", "--log", log, "--program", "x"},
        {"start-as-user", "--log", log},
    };
    for (const auto& arguments : cases)
        EXPECT_EQ(run(arguments), setuphelper::Usage) << testing::PrintToString(arguments);
}
