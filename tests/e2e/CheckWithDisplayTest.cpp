/*
 * Runs the assistant's --check mode once per test against a fresh simulated display. It judges the
 * run by exit code, printed steps, the display's transcript and the files left behind. SetUp makes
 * the scratch folders and starts the simulator on a free UDP port. check() then writes loopback
 * settings with the port it is given, runs the program with no display-server variables and
 * collects its output after it ends. Passing the simulator's port gives a full pass; passing
 * another free port makes discovery fail.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <memory>

#include "SimulatedDisplay.h"
#include "TestEnvironment.h"
#include "Waiting.h"

// `assistant --check` alone against the simulated display: the serial line is the simulator's
// pty, discovery and the link stay on 127.0.0.1, and no display server is named.
namespace {
using corvane::test::readTextFile;

class CheckWithDisplay : public testing::Test {
protected:
    // Runs before each test, so every check meets a new simulator and an empty scratch tree.
    void SetUp() override
    {
        for (const char* folder : {"app", "data", "config", "runtime", "cwd"})
            QDir().mkpath(path(folder));
        // Owner-only access, as XDG_RUNTIME_DIR is expected to have.
        QFile::setPermissions(path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        udpPort = freeUdpPort();
        display = std::make_unique<SimulatedDisplay>(udpPort, path("display-pty"));
        ASSERT_TRUE(display->started()) << display->transcript().toStdString();
    }

    QString path(const QString& relative) const { return dir.path() + '/' + relative; }
    QString dataFolder() const { return path("data/Corvane assistant/Settings"); }

    // Returned by check(): the exit code plus standard output and error decoded as UTF-8.
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // broadcastPort becomes the discovery port in the settings, so any port but udpPort sends
    // FindHost where nothing listens; seconds is passed on as --seconds, e.g. "3".
    Run check(int broadcastPort, const QString& seconds)
    {
        corvane::test::writeLoopbackSettings(path("app"), path("display-pty"), broadcastPort);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the platform and both display variables removed, the check is shown to work with no
        // display server.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        env.insert("CORVANE_APP_DIR", path("app"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(path("cwd"));
        // Channels are not forwarded, so output stays in the process and is read once it has
        // ended.
        process.start(CORVANE_ASSISTANT_PATH, {"--check", "--seconds", seconds});
        Run run;
        // The simulator's lines are read while the check runs.
        EXPECT_TRUE(eventually([&] { return process.state() == QProcess::NotRunning; }, 120000));
        // Normal exit is required even for a failing check, whose result is carried by the exit
        // code alone.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // The files the check left, beside the diagnostic log and the single-instance rendezvous.
    QStringList filesWritten() const
    {
        QStringList files;
        // Walks every file, hidden ones included, through all subfolders, and strips the root and
        // its slash, e.g. <root>/app/logger.txt becomes app/logger.txt.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next().mid(dir.path().size() + 1);
            // Leaves out the log, the settings the test writes, the runtime folder and the pty
            // link, so only files the check created remain.
            if (file != "app/logger.txt" && file != "app/settings.ini" && !file.startsWith("runtime/")
                && !file.startsWith("display-pty"))
                files << file;
        }
        return files;
    }

    QTemporaryDir dir;
    int udpPort = 0;
    std::unique_ptr<SimulatedDisplay> display;
};
} // namespace

TEST_F(CheckWithDisplay, FullPassPrintsEachStepAndExitsZeroTouchingOnlyTheMac)
{
    // With the simulator's own port and 30 seconds, the output must match the whole sequence line
    // by line, from the banner to the result with exit code 0.
    const Run run = check(udpPort, "30");
    const std::string transcript = run.out.toStdString() + "\n--- display ---\n" + display->transcript().toStdString();
    EXPECT_EQ(run.exitCode, 0) << transcript;
    EXPECT_THAT(run.out.toStdString(),
                testing::ContainsRegex("^Corvane assistant [0-9.]+: checking the link to the display, for at most 30 s\n"
                                       "settings: +OK +[^\n]*/app/settings\\.ini read: serial port [^\n]*/display-pty, "
                                       "discovery to 127\\.0\\.0\\.1 port [0-9]+\n"
                                       "serial: +OK +[^\n]*/display-pty opened\n"
                                       "serial: +OK +QueryMac answered: the display's MAC is 02:00:4C:0A:5E:01\n"
                                       "discovery: OK +FindHost sent to 127\\.0\\.0\\.1:[0-9]+\n"
                                       "discovery: OK +the display answered: 127\\.0\\.0\\.1, link port [0-9]+\n"
                                       "link: +OK +connected to 127\\.0\\.0\\.1:[0-9]+\n"
                                       "link: +OK +the display answered the heartbeat\n"
                                       "result: +OK +linked to the display at 127\\.0\\.0\\.1:[0-9]+ in [0-9]+ s "
                                       "\\(exit code 0\\)\n$"))
        << transcript;
    EXPECT_EQ(run.err, "");
    // The display saw the serial question, the discovery, the link and a beat, and nothing published.
    for (const char* seen : {"serial QueryMac answered", "discovery FindHost from 127.0.0.1", "link connected from 127.0.0.1",
                             "heartbeat "})
        EXPECT_FALSE(display->linesStartingWith(seen).isEmpty()) << seen << '\n' << transcript;
    // A check links and exchanges a heartbeat, but must not publish, list favourites or ask for
    // information.
    for (const char* unseen : {"published", "launcher", "info", "warning"})
        EXPECT_TRUE(display->linesStartingWith(unseen).isEmpty()) << unseen << '\n' << transcript;
    // Only the display's MAC is written, where and as the program writes it.
    EXPECT_EQ(filesWritten(), QStringList{"data/Corvane assistant/Settings/settingMac.ini"});
    // The check prints the MAC in hex, 02:00:4C:0A:5E:01, while the file holds each byte in
    // decimal, so 4C is 76 and 5E is 94.
    EXPECT_TRUE(readTextFile(dataFolder() + "/settingMac.ini").contains("broadcast_mac=2:0:76:10:94:1"));
}

TEST_F(CheckWithDisplay, WrongDiscoveryPortEndsWithTheDiscoveryCode)
{
    // A different free port and 3 seconds: the serial step still succeeds, FindHost gets no
    // answer, and the run ends with code 5.
    const Run run = check(freeUdpPort(), "3");
    EXPECT_EQ(run.exitCode, 5) << run.out.toStdString();
    EXPECT_THAT(run.out.toStdString(), testing::HasSubstr("serial:    OK   QueryMac answered"));
    EXPECT_THAT(run.out.toStdString(),
                testing::ContainsRegex("\ndiscovery: FAIL no answer to FindHost \\(sent to 127\\.0\\.0\\.1:[0-9]+\\) within "
                                       "3 s - check that the display is on the network FindHost went to"));
    EXPECT_THAT(run.out.toStdString(), testing::EndsWith("result:    FAIL no answer to the discovery (exit code 5)\n"));
    // Discovery failed, so the display never saw a link.
    EXPECT_TRUE(display->linesStartingWith("link ").isEmpty());
}
