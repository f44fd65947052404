/*
 * Runs the built assistant as a child process in a temporary user world and checks it from
 * outside: its exit code, standard output and error, the diagnostic log in the application folder
 * and the operation log in the data folder. UserWorld points the XDG folders, TMPDIR and the
 * application folder into one temporary directory, so the runs of one test share a rendezvous and
 * settings while tests stay apart. Helpers list the files before and after a run to show that
 * nothing was written.
 */
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gmock/gmock.h>
#include <unistd.h>

#include "Waiting.h"
#include "TestEnvironment.h"

namespace {
using corvane::test::readTextFile;

// Processes start slowly in sanitizer builds: a generous limit.
bool eventually(const std::function<bool()>& condition)
{
    return corvane::test::waitFor(condition, 60000);
}


// One user's world: application folder with loopback settings, XDG folders, working directory.
class UserWorld {
public:
    UserWorld()
    {
        // The folders the environment below points at must exist before a run.
        for (const char* folder : {"app", "data", "config", "runtime", "cwd", "tmp"})
            QDir().mkpath(path(folder));
        corvane::test::writeLoopbackSettings(path("app"));
    }
    QString path(const QString& relative) const { return _dir.path() + "/" + relative; }
    QString dataFolder() const { return path("data/Corvane assistant/Settings"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // offscreen lets the window be made without a display server; runWithoutDisplay removes it
        // again.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CORVANE_APP_DIR", path("app"));
        // dataHome replaces the data folder when set, as the fallback test does with a path below
        // a plain file.
        env.insert("XDG_DATA_HOME", dataHome.isEmpty() ? path("data") : dataHome);
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        env.insert("TMPDIR", path("tmp"));
        return env;
    }

    std::unique_ptr<QProcess> start() const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment());
        process->setWorkingDirectory(path("cwd"));
        process->setProgram(CORVANE_ASSISTANT_PATH);
        process->start();
        // Its result is not checked; the tests' own waits for log lines decide whether the copy
        // came up.
        process->waitForStarted(30000);
        return process;
    }

    QString dataHome;

private:
    QTemporaryDir _dir;
};

// Every file below folder, with its size, so a test can see that nothing was written.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Folders are listed too, so a new empty folder also changes the list; sorting makes the
    // comparison independent of iteration order.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << it.filePath() + ' ' + QString::number(it.fileInfo().size());
    }
    files.sort();
    return files;
}

// Every file (not folder) below folder with its size, leaving out the diagnostic log and the
// single-instance rendezvous, which a run may touch.
QStringList dataFilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Matched by path text: anything under a runtime folder, or the logger file at the end of
        // app.
        if (!it.filePath().contains("/runtime/") && !it.filePath().endsWith("/app/logger.txt"))
            files << it.filePath() + ' ' + QString::number(it.fileInfo().size());
    }
    files.sort();
    return files;
}

struct Outcome {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program to its end in world, without any display server unless extra names one.
Outcome runWithoutDisplay(const UserWorld& world, const QStringList& arguments,
                          std::initializer_list<std::pair<const char*, const char*>> extra = {})
{
    QProcessEnvironment env = world.environment();
    // All three are removed so no display can be reached; extra then puts back the chosen ones.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    for (const auto& [name, value] : extra)
        env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(world.path("cwd"));
    process.start(CORVANE_ASSISTANT_PATH, arguments);
    Outcome outcome;
    // Status and code are read even when the wait timed out; finished tells the test which
    // happened.
    outcome.finished = process.waitForFinished(60000);
    outcome.status = process.exitStatus();
    outcome.exitCode = process.exitCode();
    outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

void stop(QProcess& process)
{
    // Killed, not asked to quit, so the program gets no chance to clean up.
    process.kill();
    process.waitForFinished(30000);
}
} // namespace

TEST(AssistantProcess, SecondCopyWakesTheFirstAndEndsAtOnce)
{
    UserWorld world;
    const QString logger = world.path("app/logger.txt");
    const QString operations = world.dataFolder() + "/zrx_log.txt";
    // The first copy is up once its operation log shows the main window's title.
    auto first = world.start();
    ASSERT_TRUE(eventually([&] { return readTextFile(operations).contains("MainDialog Title:(Corvane assistant)"); }))
        << readTextFile(logger).toStdString();

    const QString firstRunLog = readTextFile(operations);
    auto second = world.start();
    // The second copy must end by itself within 60 s, normally and with code 0.
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    const QString diagnostics = readTextFile(logger);
    // Logged by the second copy once it found the first one running.
    EXPECT_TRUE(diagnostics.contains("Debug:An instance is running"));
    // The running copy handled the wake-up before the second one ended.
    EXPECT_TRUE(diagnostics.contains("Debug:Msg: WM_SHOWNORNAL"));
    EXPECT_EQ(first->state(), QProcess::Running);
    // The second copy ended before touching the configuration or the operation log.
    EXPECT_EQ(readTextFile(operations), firstRunLog);
    EXPECT_FALSE(QFile::exists(world.dataFolder() + "/config.txt"));

    // Registered for log-on with this executable.
    EXPECT_THAT(readTextFile(world.path("config/autostart/corvane-assistant.desktop")).toStdString(),
                testing::HasSubstr("Exec=" CORVANE_ASSISTANT_PATH "\n"));
    stop(*first);
}

TEST(AssistantProcess, KilledCopyLeavesNothingThatBlocksTheNextRun)
{
    UserWorld world;
    const QString logger = world.path("app/logger.txt");
    const QString operations = world.dataFolder() + "/zrx_log.txt";
    auto first = world.start();
    ASSERT_TRUE(eventually([&] { return readTextFile(operations).contains("MainDialog Title:"); }));
    stop(*first); // no clean-up: the rendezvous stays behind

    // The next copy must not take the stale rendezvous for a running copy: it reaches its main
    // window.
    auto next = world.start();
    // Exactly 2 because both runs write to the same diagnostic log in the shared application
    // folder.
    ASSERT_TRUE(eventually([&] { return readTextFile(logger).count("Debug:MainDialog Title: ") == 2; }))
        << readTextFile(logger).toStdString();
    // The next run's own title must reach the operation log before that log is counted below.
    ASSERT_TRUE(eventually([&] { return readTextFile(operations).contains("MainDialog Title:"); }));
    // The operation log holds only the latest run; the diagnostic log holds both.
    EXPECT_EQ(readTextFile(operations).count("MainDialog Title:("), 1);
    EXPECT_EQ(next->state(), QProcess::Running);
    stop(*next);
}

TEST(AssistantProcess, UnusableDataFolderDegradesToThePrivateTemporaryFolder)
{
    UserWorld world;
    // blocker is a plain file, so a data folder below it can never be created.
    QFile blocker(world.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    world.dataHome = world.path("blocker/share");
    // The fallback folder is named with the effective user id, under the world's TMPDIR.
    const QString fallback = world.path(QStringLiteral("tmp/corvane-assistant-%1/Settings").arg(::geteuid()));
    auto process = world.start();
    ASSERT_TRUE(eventually([&] { return readTextFile(fallback + "/zrx_log.txt").contains("MainDialog Title:"); }))
        << readTextFile(world.path("app/logger.txt")).toStdString();
    // The operation log in the fallback records that the usual folder cannot be created.
    EXPECT_TRUE(readTextFile(fallback + "/zrx_log.txt").contains("cannot be created"));
    EXPECT_EQ(process->state(), QProcess::Running);
    stop(*process);
}

TEST(AssistantProcess, HelpAndVersionAnswerWithoutADisplayAndTouchNothing)
{
    UserWorld world;
    // Taken over the whole world, logs included, so even the diagnostic log must stay unwritten.
    const QStringList before = filesBelow(world.path(""));
    const Outcome help = runWithoutDisplay(world, {"--help"});
    ASSERT_TRUE(help.finished);
    EXPECT_EQ(help.status, QProcess::NormalExit);
    EXPECT_EQ(help.exitCode, 0);
    // Help goes to standard output, starting with the usage line, and nothing goes to standard
    // error.
    EXPECT_TRUE(help.out.startsWith("Usage: assistant [OPTION]\n")) << help.out.toStdString();
    EXPECT_EQ(help.err, "");

    const Outcome version = runWithoutDisplay(world, {"--version"});
    ASSERT_TRUE(version.finished);
    EXPECT_EQ(version.status, QProcess::NormalExit);
    EXPECT_EQ(version.exitCode, 0);
    // The whole output must be the one version line: four dot-separated parts, the last three of
    // two digits each.
    EXPECT_TRUE(version.out.contains(QRegularExpression(R"(^Corvane assistant 2\.\d\d\.\d\d\.\d\d\n$)")))
        << version.out.toStdString();
    EXPECT_EQ(filesBelow(world.path("")), before);
}

TEST(AssistantProcess, CheckFailuresEndWithTheirCodeNameTheCauseAndWriteNothing)
{
    struct Case {
        const char* what;
        QString serialPort;
        const char* extraSettings;
        int exitCode;
        const char* failure; // a regular expression for the failing step's line
    };
    // Each case fails a different step, named by its exit code and failure line; e.g. the idle
    // serial port expects code 4 and a line saying QueryMac got no answer within 2 s.
    const Case cases[] = {
        {"no such serial port", "/nonexistent/ttyUSB7", "", 3,
         "\nserial: +FAIL /nonexistent/ttyUSB7: No such file or directory - check \\[serial\\] port"},
        {"a board that never answers", corvane::test::idleSerialPort(), "", 4,
         "\nserial: +FAIL no answer to QueryMac within 2 s - check that the display is on"},
        {"an unusable discovery address", corvane::test::idleSerialPort(), "[server]\nbroadcast_ip=172.16.29\n", 2,
         "\nsettings: +FAIL [^\n]*settings\\.ini: \\[server\\] broadcast_ip \"172\\.16\\.29\" is not an IPv4 "
         "address - check the values in"},
    };
    for (const Case& c : cases) {
        UserWorld world;
        // Written again with the case's serial port, before the extra settings are appended.
        corvane::test::writeLoopbackSettings(world.path("app"), c.serialPort);
        QFile settings(world.path("app/settings.ini"));
        ASSERT_TRUE(settings.open(QIODevice::Append));
        settings.write(c.extraSettings);
        settings.close();
        // Taken after the settings are written, so only what the run itself adds counts.
        const QStringList before = dataFilesBelow(world.path(""));

        // No display server: the check needs none.
        const Outcome outcome = runWithoutDisplay(world, {"--check", "--seconds", "2"});
        ASSERT_TRUE(outcome.finished) << c.what;
        EXPECT_EQ(outcome.status, QProcess::NormalExit) << c.what;
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.what << '\n' << outcome.out.toStdString();
        EXPECT_THAT(outcome.out.toStdString(), testing::ContainsRegex(c.failure)) << c.what;
        // The last line names the exit code, e.g. "(exit code 3)" for the missing port.
        EXPECT_THAT(outcome.out.toStdString(),
                    testing::EndsWith(QStringLiteral("(exit code %1)\n").arg(c.exitCode).toStdString()))
            << c.what;
        // No favourites, configuration, operation log or autostart entry.
        EXPECT_EQ(dataFilesBelow(world.path("")), before) << c.what;
    }
}

TEST(AssistantProcess, CheckWithTheProgramRunningShowsTheRunningCopysState)
{
    UserWorld world;
    const QString logger = world.path("app/logger.txt");
    auto first = world.start();
    // The first copy counts as started once its diagnostic log shows the main window title.
    ASSERT_TRUE(eventually([&] { return readTextFile(logger).contains("Debug:MainDialog Title: "); }))
        << readTextFile(logger).toStdString();

    // Run while the first copy holds the ports, so the check reports that copy's state in lines
    // prefixed "running copy:".
    const Outcome outcome = runWithoutDisplay(world, {"--check", "--seconds", "5"});
    ASSERT_TRUE(outcome.finished);
    // The running copy's board never answers (an idle pty): it knows no MAC.
    EXPECT_EQ(outcome.exitCode, 4) << outcome.out.toStdString();
    EXPECT_THAT(outcome.out.toStdString(),
                testing::ContainsRegex("\nThe program already runs for this user and holds the serial port and the "
                                       "discovery port; its own state follows\\.\n"
                                       "running copy: settings: +OK +[^\n]*settings\\.ini read: [^\n]*\n"
                                       "running copy: serial: +OK +/dev/pts/[0-9]+ opened\n"
                                       "running copy: serial: +FAIL no answer to QueryMac yet - check [^\n]*\n"
                                       "running copy: result: +FAIL no answer from the display's board on the serial "
                                       "line \\(exit code 4\\)\n$"));
    // Asked, not woken: the running copy's window stayed hidden and it runs on.
    EXPECT_TRUE(eventually([&] { return readTextFile(logger).contains("a later copy asked for the link's state"); }));
    EXPECT_FALSE(readTextFile(logger).contains("WM_SHOWNORNAL"));
    EXPECT_EQ(first->state(), QProcess::Running);
    stop(*first);
}

TEST(AssistantProcess, WithoutADisplayServerSaysSoInOneLineAndEndsWithOne)
{
    UserWorld world;
    struct Case {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> environment;
    };
    // The second display is named but nothing listens there (a fresh network namespace).
    const Case cases[] = {{"none named", {}}, {"named but unreachable", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97"}}}};
    for (const Case& c : cases) {
        // No arguments: a normal start, which needs a display server.
        const Outcome outcome = runWithoutDisplay(world, {}, c.environment);
        ASSERT_TRUE(outcome.finished) << c.what;
        EXPECT_EQ(outcome.status, QProcess::NormalExit) << c.what;
        EXPECT_EQ(outcome.exitCode, 1) << c.what;
        EXPECT_EQ(outcome.err.count('\n'), 1) << c.what << ": " << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.startsWith("corvane-assistant: no display server")) << c.what;
        EXPECT_EQ(outcome.out, "") << c.what;
    }
}
