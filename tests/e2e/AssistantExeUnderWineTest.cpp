#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <memory>

#include "SimulatedDisplay.h"
#include "Waiting.h"
#include "WineProgram.h"

// The Windows program under Wine against the simulated display, the same session as the Linux
// end-to-end test: the display's serial line is a pty that scripts/wine-sandbox maps to a COM
// port, discovery and the link stay on 127.0.0.1, and opening and sleeping are only written to
// a stand-in log. Run by scripts/e2e-windows, which names the program, the pty and the port in
// CORVANE_E2E_ASSISTANT_EXE, CORVANE_E2E_DISPLAY_PTY and CORVANE_E2E_COM_PORT, and the tool that
// writes the seeded shortcut in CORVANE_E2E_MAKE_SHORTCUT. The prefix's user, and so %APPDATA%,
// has a name in two scripts, and the favourites' names hold letters of three: no ANSI code page
// holds them whole, so a narrow call anywhere on their way names a missing file.
namespace {
using corvane::test::readTextFile;

const QString kFavourites = QString::fromUtf8("Избранное Ünïcode");
const QString kFolder = QString::fromUtf8("Проекты Müller");
const QString kProgram = QString::fromUtf8("Grüße-привет-χ");
const QString kShortcut = QString::fromUtf8("Paramètres Ярлык 设置");
// Wine's shell link keeps only the ANSI code page's form of its target (Windows keeps it whole):
// the shortcut's target is named in the sandbox's Cyrillic code page alone.
const QString kShortcutTarget = QString::fromUtf8("Цели/Программа.exe");

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Paths as the Windows program writes them may differ in case and slashes only.
QString comparable(QString path)
{
    return path.replace('\\', '/').toLower();
}

// What a run of `assistant.exe --check` printed and ended with.
struct CheckRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
};

CheckRun runCheck(const QString& exe, const QProcessEnvironment& env, const QString& workingFolder, const QString& seconds)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingFolder);
    process.setStandardErrorFile(QProcess::nullDevice()); // Wine's own messages
    process.start("wine", {exe, "--check", "--seconds", seconds});
    CheckRun run;
    // The simulator's lines are read while the check runs.
    run.finished = eventually([&] { return process.state() == QProcess::NotRunning; }, 240000);
    run.exitCode = process.exitCode();
    // The C runtime ends text lines with CR LF.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).replace("\r\n", "\n");
    return run;
}

class AssistantExeUnderWine : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s = new Session;
        s->start();
    }
    static void TearDownTestSuite()
    {
        delete s;
        s = nullptr;
    }

    struct Session {
        QTemporaryDir dir {QDir::tempPath() + "/corvane-e2e-wine-XXXXXX"};
        QString exe = qEnvironmentVariable("CORVANE_E2E_ASSISTANT_EXE");
        QString ptyLink = qEnvironmentVariable("CORVANE_E2E_DISPLAY_PTY");
        QString comPort = qEnvironmentVariable("CORVANE_E2E_COM_PORT");
        QString shortcutMaker = qEnvironmentVariable("CORVANE_E2E_MAKE_SHORTCUT");
        QString dataFolderPath; // the Linux path of %APPDATA%\Corvane assistant\Settings
        std::unique_ptr<SimulatedDisplay> display;
        std::unique_ptr<QProcess> assistant;
        // `--check` before the program starts: against the display, with a discovery port nobody
        // answers on, and with a COM port the PC does not have.
        CheckRun checkAlone, checkWrongPort, checkNoPort;
        QStringList displayDuringChecks;

        QString path(const QString& relative) const { return dir.path() + '/' + relative; }
        QString favourite(const QString& name) const { return path(kFavourites + '/' + name); }
        QString windowsFavourite(const QString& name) const { return wine::windowsPath(favourite(name)); }
        QString windows(const QString& relative) const { return wine::windowsPath(path(relative)); }
        QString records() const { return dataFolderPath + "/Records.txt"; }
        QString standIns() const { return readTextFile(path("stand-in.log")); }
        QString logger() const { return readTextFile(path("app/logger.txt")); }
        QString diagnostics() const
        {
            return "--- display ---\n" + (display ? display->transcript() : QString()) + "\n--- logger.txt ---\n"
                + logger().right(4000) + "\n--- stand-ins ---\n" + standIns() + "\n--- Wine's output ---\n"
                + readTextFile(path("assistant.out")).right(2000);
        }

        QProcessEnvironment environment() const
        {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("CORVANE_APP_DIR", windows("app"));
            env.insert("CORVANE_STAND_IN_LOG", windows("stand-in.log"));
            // The test process's own folders are Linux paths; the program gets Wine's.
            for (const char* name : {"APPDATA", "CORVANE_TEST_SOURCE_DIR"})
                env.remove(name);
            return env;
        }

        std::unique_ptr<QProcess> startAssistant() const
        {
            return wine::start(exe, {}, environment(), path("cwd"), path("assistant.out"));
        }

        void writeSettings(const QString& folder, int udpPort, const QString& port)
        {
            QDir().mkpath(path(folder));
            writeFile(path(folder + "/settings.ini"), QStringLiteral("[server]\r\nbroadcast_ip=127.0.0.1\r\nbroadcast_port=%1\r\n"
                                                                 "broadcast_subnets=false\r\n[serial]\r\nport=%2\r\n")
                                                          .arg(udpPort)
                                                          .arg(port)
                                                          .toUtf8());
        }

        CheckRun check(const QString& folder, const QString& seconds) const
        {
            QProcessEnvironment env = environment();
            env.insert("CORVANE_APP_DIR", windows(folder));
            return runCheck(exe, env, path("cwd"), seconds);
        }

        void start()
        {
            ASSERT_FALSE(exe.isEmpty() || ptyLink.isEmpty() || comPort.isEmpty() || shortcutMaker.isEmpty())
                << "run by scripts/e2e-windows (CORVANE_E2E_ASSISTANT_EXE, CORVANE_E2E_DISPLAY_PTY, "
                   "CORVANE_E2E_COM_PORT, CORVANE_E2E_MAKE_SHORTCUT)";
            ASSERT_FALSE(qEnvironmentVariable("WINEPREFIX").isEmpty()) << "runs only inside scripts/wine-sandbox";
            for (const QString& folder : {QStringLiteral("app"), QStringLiteral("cwd"), kFavourites + '/' + kFolder,
                                          QFileInfo(kShortcutTarget).path()})
                QDir().mkpath(path(folder));
            const QString appData = wine::windowsVariable(environment(), "APPDATA");
            ASSERT_FALSE(appData.isEmpty());
            dataFolderPath = wine::linuxPath(appData) + "/Corvane assistant/Settings";
            ASSERT_TRUE(QDir().mkpath(dataFolderPath)) << dataFolderPath.toStdString();
            // The sandbox's locale is Russian (for its Cyrillic code page), which would choose the
            // Russian texts; this user picked English, so the tray's texts read as the test expects.
            writeFile(dataFolderPath + "/config.txt", "[LANGUAGE]\r\nLangtype=1\r\n");

            // A folder, two programs with their own icons (one will vanish), one of Wine's and a
            // shortcut to the first program.
            ASSERT_TRUE(QFile::copy(exe, favourite(kProgram + ".exe")));
            ASSERT_TRUE(QFile::copy(exe, favourite("vanishing.exe")));
            ASSERT_TRUE(QFile::copy(exe, path(kShortcutTarget)));
            ASSERT_EQ(wine::run(shortcutMaker, {windowsFavourite(kShortcut + ".lnk"), windows(kShortcutTarget)}, environment()),
                      0);
            ASSERT_TRUE(QFileInfo::exists(favourite(kShortcut + ".lnk")));
            const QString notepad = "C:\\windows\\notepad.exe";
            writeFile(records(), QStringLiteral("APP[0]=%1#%2#dir#\r\nAPP[1]=%3#%4#%4#\r\n"
                                                "APP[2]=vanishing#%5#%5#\r\nAPP[3]=Notepad#%6#%6#\r\n"
                                                "APP[4]=%7#%8#%9#\r\n")
                                     .arg(kFolder, windowsFavourite(kFolder), kProgram, windowsFavourite(kProgram + ".exe"),
                                          windowsFavourite("vanishing.exe"), notepad, kShortcut,
                                          windowsFavourite(kShortcut + ".lnk"), windows(kShortcutTarget))
                                     .toUtf8());

            const int udpPort = freeUdpPort();
            display = std::make_unique<SimulatedDisplay>(udpPort, ptyLink);
            ASSERT_TRUE(display->started()) << display->transcript().toStdString();
            writeSettings("app", udpPort, comPort);

            // The checks hold the COM port and the discovery port while they run: before the program.
            writeSettings("check-app", udpPort, comPort);
            writeSettings("check-wrong-port", freeUdpPort(), comPort);
            writeSettings("check-no-port", udpPort, "COM6");
            const int from = display->lineCount();
            checkAlone = check("check-app", "60");
            checkWrongPort = check("check-wrong-port", "3");
            checkNoPort = check("check-no-port", "10");
            displayDuringChecks = display->linesStartingWith("", from);
            assistant = startAssistant();
        }

        ~Session()
        {
            display.reset();
            if (assistant)
                corvane::test::stopProcess(*assistant);
            wine::killAll("assistant.exe");
        }
    };
    static Session* s;
};
AssistantExeUnderWine::Session* AssistantExeUnderWine::s = nullptr;
} // namespace

TEST_F(AssistantExeUnderWine, ComesUpAndOpensTheMappedComPort)
{
    ASSERT_EQ(s->assistant->state(), QProcess::Running);
    EXPECT_TRUE(eventually([] { return s->logger().contains("MainDialog Title"); }, 180000)) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return s->logger().contains(QRegularExpression("open com success: *" + s->comPort)); }))
        << s->diagnostics().toStdString();
    EXPECT_FALSE(s->logger().contains(QRegularExpression("\\bCOM1\\b")));
}

TEST_F(AssistantExeUnderWine, FindsTheDisplayThroughTheComPortAndUdpAndConnects)
{
    SimulatedDisplay& d = *s->display;
    ASSERT_GE(d.waitForLine("serial QueryMac answered", 0, 180000), 0) << s->diagnostics().toStdString();
    ASSERT_GE(d.waitForLine("discovery FindHost from 127.0.0.1"), 0) << s->diagnostics().toStdString();
    ASSERT_GE(d.waitForLine("link connected from 127.0.0.1"), 0) << s->diagnostics().toStdString();
    // The program remembers the display's MAC, in its decimal form.
    EXPECT_TRUE(eventually([] { return readTextFile(s->dataFolderPath + "/settingMac.ini").contains("broadcast_mac=2:0:76:10:94:1"); }))
        << readTextFile(s->dataFolderPath + "/settingMac.ini").toStdString();
}

TEST_F(AssistantExeUnderWine, WritesBothLogsBelowTheMixedScriptProfile)
{
    // %APPDATA% lies in the profile of the prefix's user, whose name mixes scripts.
    EXPECT_TRUE(s->dataFolderPath.contains(QString::fromUtf8("Андрей Müller"))) << s->dataFolderPath.toStdString();
    EXPECT_TRUE(eventually([] { return readTextFile(s->dataFolderPath + "/zrx_log.txt").contains("[main()]"); }))
        << s->diagnostics().toStdString();
    EXPECT_TRUE(s->logger().contains("Application Name --->")) << s->diagnostics().toStdString();
}

TEST_F(AssistantExeUnderWine, LogsEachLinkStateAndShowsTheLineInTheTrayToolTip)
{
    const QString port = s->comPort;
    const QRegularExpression connected(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d link state: connected serial " + port
            + " open; display MAC 2:0:76:10:94:1; discovery idle; link to 127\\.0\\.0\\.1:\\d+ since [^;]+; "
              "last publish 5 favourites at ",
        QRegularExpression::MultilineOption);
    ASSERT_TRUE(eventually([&] { return s->logger().contains(connected); }, 180000)) << s->diagnostics().toStdString();
    // Waiting for the board's answer on the open port, then searching with the MAC, then linked.
    const QString log = s->logger();
    const int waiting = log.indexOf("link state: waiting-for-mac serial " + port + " open; display MAC unknown");
    const int searching = log.indexOf("link state: searching serial " + port + " open; display MAC 2:0:76:10:94:1;");
    const int linked = log.indexOf("link state: connected ");
    EXPECT_GE(waiting, 0) << log.right(4000).toStdString();
    EXPECT_GT(searching, waiting);
    EXPECT_GT(linked, searching);
    // The tray's tool tip: the program's name, then the line (the window's log of what the tray shows).
    EXPECT_TRUE(eventually([&] {
        return s->logger().contains(QRegularExpression(
            "tray tool tip: Corvane +[Aa]ssistant\\\\nConnected to the display \\(127\\.0\\.0\\.1\\)\r?$",
            QRegularExpression::MultilineOption));
    })) << s->logger().right(4000).toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression("tray tool tip: Corvane +[Aa]ssistant\\\\nLooking for the display…")));
}

TEST_F(AssistantExeUnderWine, PublishesTheSeededFavouritesWithTheirExactNamesAndPngIcons)
{
    SimulatedDisplay& d = *s->display;
    ASSERT_GE(d.waitForLine("launcher 5 items:"), 0) << s->diagnostics().toStdString();
    // A program goes by its file name, as Windows shows it; a shortcut by its own name.
    const QStringList names = {kFolder, kProgram + ".exe", "vanishing.exe", "notepad.exe", kShortcut};
    EXPECT_THAT(d.transcript().toStdString(), testing::HasSubstr(('"' + names.join("\", \"") + '"').toStdString()));
    for (const QString& name : names)
        EXPECT_EQ(d.linesStartingWith(QStringLiteral("published \"%1\" with PNG icon").arg(name)).size(), 1)
            << name.toStdString();
    // The program's icon holds pictures up to 256 pixels: the largest goes to the display.
    EXPECT_EQ(d.linesStartingWith(QStringLiteral("published \"%1.exe\" with PNG icon 256x256").arg(kProgram)).size(), 1)
        << d.transcript().toStdString();
    EXPECT_TRUE(d.linesStartingWith("warning").isEmpty()) << d.linesStartingWith("warning").join('\n').toStdString();
}

TEST_F(AssistantExeUnderWine, AnswersEveryInformationRequest)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    d.command("info");
    ASSERT_TRUE(eventually([&] { return d.linesStartingWith("info ", from).size() >= informationRequests().size(); })) << s->diagnostics().toStdString();
    const QStringList answers = d.linesStartingWith("info ", from);
    for (const QString& request : informationRequests())
        EXPECT_EQ(answers.filter(QStringLiteral("info %1: ").arg(request)).size(), 1) << request.toStdString();
    EXPECT_TRUE(answers.filter("malformed").isEmpty()) << answers.join('\n').toStdString();
    // Values Wine's answers make sane: the machine's memory and disk, a Windows version, a CPU.
    for (const char* sane : {"^info GetMemorySize: [1-9][0-9]* GiB$", "^info GetDiskInfo: [1-9][0-9]* GiB",
                             "^info GetOsVersion: [0-9]+ \\(Windows", "^info GetCpuName: \\S",
                             "^info GetMemoryUsage: [0-9]+ %$", "^info GetDiskUsage: [0-9]+ %$"})
        EXPECT_EQ(answers.filter(QRegularExpression(sane)).size(), 1) << sane << '\n' << answers.join('\n').toStdString();
}

TEST_F(AssistantExeUnderWine, OpensTheFavouriteTappedOnTheDisplayThroughTheStandIn)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    struct Case {
        QString name;   // as the display sends it
        QString opened; // the file the program opens
    };
    const Case cases[] = {
        {kFolder, kFolder},
        {kProgram, kProgram + ".exe"},
        {kShortcut, kShortcut + ".lnk"},
    };
    for (const Case& c : cases) {
        d.command("open " + c.name);
        ASSERT_GE(d.waitForLine(QStringLiteral("open \"%1\" answered status 0").arg(c.name), from), 0)
            << s->diagnostics().toStdString();
        EXPECT_TRUE(eventually([&] {
            return comparable(s->standIns()).contains("open " + comparable(s->windowsFavourite(c.opened)) + '\n');
        })) << s->standIns().toStdString();
    }
}

TEST_F(AssistantExeUnderWine, SleepRequestIsOnlyRecorded)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    d.command("sleep");
    ASSERT_GE(d.waitForLine("sleep answered status 0", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return s->standIns().split('\n').contains("sleep"); })) << s->standIns().toStdString();
}

TEST_F(AssistantExeUnderWine, WithdrawsAFavouriteWhoseFileVanished)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    ASSERT_TRUE(QFile::remove(s->favourite("vanishing.exe")));
    ASSERT_GE(d.waitForLine("removed \"vanishing.exe\"", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return !readTextFile(s->records()).contains("vanishing"); })) << readTextFile(s->records()).toStdString();
    // The list saved again keeps every other favourite, each name and path letter for letter, in
    // the order the program reads it back.
    const QStringList kept = readTextFile(s->records()).split('\n', Qt::SkipEmptyParts);
    const QStringList expected = {
        QStringLiteral("APP[0]=%1#%2#dir#").arg(kFolder, s->windowsFavourite(kFolder)),
        QStringLiteral("APP[1]=%1#%2#%2#").arg(kProgram, s->windowsFavourite(kProgram + ".exe")),
        QStringLiteral("APP[2]=Notepad#C:\\windows\\notepad.exe#C:\\windows\\notepad.exe#"),
        QStringLiteral("APP[3]=%1#%2#%3#").arg(kShortcut, s->windowsFavourite(kShortcut + ".lnk"),
                                               s->windows(kShortcutTarget)),
    };
    ASSERT_EQ(kept.size(), expected.size()) << readTextFile(s->records()).toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(comparable(kept[i].trimmed()), comparable(expected[i])) << kept[i].toStdString();
}

TEST_F(AssistantExeUnderWine, ReconnectsAndRepublishesAfterTheLinkDrops)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    d.command("drop");
    ASSERT_GE(d.waitForLine("link dropped by the display", from), 0);
    ASSERT_GE(d.waitForLine("link connected from 127.0.0.1", from), 0) << s->diagnostics().toStdString();
    const QStringList names = {kFolder, kProgram + ".exe", "notepad.exe", kShortcut};
    ASSERT_GE(d.waitForLine("launcher 4 items: \"" + names.join("\", \"") + '"', from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(d.linesStartingWith("warning").isEmpty()) << d.linesStartingWith("warning").join('\n').toStdString();
    EXPECT_EQ(s->assistant->state(), QProcess::Running);
}

TEST_F(AssistantExeUnderWine, SecondStartWakesTheFirstAndEnds)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    const int shownBefore = s->logger().count("WM_SHOWNORNAL");
    auto second = s->startAssistant();
    ASSERT_TRUE(second->waitForFinished(120000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(s->assistant->state(), QProcess::Running);
    // The first copy took the wake-up and showed its window; the second got its answer.
    EXPECT_TRUE(eventually([&] { return s->logger().count("WM_SHOWNORNAL") > shownBefore; })) << s->diagnostics().toStdString();
    EXPECT_FALSE(s->logger().contains("did not answer the wake-up")) << s->diagnostics().toStdString();
    // Still answering on the same link.
    d.command("info GetCpuUsage");
    ASSERT_GE(d.waitForLine("info GetCpuUsage: ", from), 0);
    EXPECT_TRUE(d.linesStartingWith("link ", from).isEmpty()) << d.transcript().toStdString();
}

TEST_F(AssistantExeUnderWine, CheckAloneLinksAndEndsWithZero)
{
    const CheckRun& run = s->checkAlone;
    ASSERT_TRUE(run.finished);
    const std::string transcript = run.out.toStdString() + "\n" + s->diagnostics().toStdString();
    EXPECT_EQ(run.exitCode, 0) << transcript;
    EXPECT_THAT(run.out.toStdString(),
                testing::ContainsRegex("settings: +OK +[^\n]*check-app\\\\settings\\.ini read: serial port COM5, "
                                       "discovery to 127\\.0\\.0\\.1 port [0-9]+\n"
                                       "serial: +OK +COM5 opened\n"
                                       "serial: +OK +QueryMac answered: the display's MAC is 02:00:4C:0A:5E:01\n"
                                       "discovery: OK +FindHost sent to 127\\.0\\.0\\.1:[0-9]+\n"
                                       "discovery: OK +the display answered: 127\\.0\\.0\\.1, link port [0-9]+\n"
                                       "link: +OK +connected to 127\\.0\\.0\\.1:[0-9]+\n"
                                       "link: +OK +the display answered the heartbeat\n"
                                       "result: +OK +linked to the display at 127\\.0\\.0\\.1:[0-9]+ in [0-9]+ s \\(exit code 0\\)\n$"))
        << transcript;
    // The display saw the serial question, the link and a beat, and nothing published or answered.
    const QStringList& seen = s->displayDuringChecks;
    for (const char* line : {"^serial QueryMac answered", "^link connected from 127\\.0\\.0\\.1", "^heartbeat "})
        EXPECT_FALSE(seen.filter(QRegularExpression(line)).isEmpty()) << line << '\n' << seen.join('\n').toStdString();
    for (const char* line : {"^published", "^launcher", "^info", "^warning"})
        EXPECT_TRUE(seen.filter(QRegularExpression(line)).isEmpty()) << line << '\n' << seen.join('\n').toStdString();
}

TEST_F(AssistantExeUnderWine, CheckFailuresEndWithTheirCodeAndNameTheCause)
{
    const CheckRun& wrongPort = s->checkWrongPort;
    ASSERT_TRUE(wrongPort.finished);
    EXPECT_EQ(wrongPort.exitCode, 5) << wrongPort.out.toStdString();
    EXPECT_THAT(wrongPort.out.toStdString(),
                testing::ContainsRegex("\ndiscovery: FAIL no answer to FindHost \\(sent to 127\\.0\\.0\\.1:[0-9]+\\) within 3 s"));

    const CheckRun& noPort = s->checkNoPort;
    ASSERT_TRUE(noPort.finished);
    EXPECT_EQ(noPort.exitCode, 3) << noPort.out.toStdString();
    EXPECT_THAT(noPort.out.toStdString(), testing::ContainsRegex("\nserial: +FAIL COM6: [^\n]+ - check \\[serial\\] port"));
    EXPECT_THAT(noPort.out.toStdString(), testing::EndsWith("result:    FAIL the serial port (exit code 3)\n"));
}

TEST_F(AssistantExeUnderWine, CheckWithTheProgramRunningShowsItsLink)
{
    SimulatedDisplay& d = *s->display;
    ASSERT_TRUE(eventually([] { return s->logger().contains("MainDialog Title"); }, 180000));
    // Linked now: the display's last word on the link is a connect.
    ASSERT_TRUE(eventually([&] {
        const QStringList links = d.linesStartingWith("link ");
        return !links.isEmpty() && links.last().startsWith("link connected");
    }, 180000))
        << s->diagnostics().toStdString();
    const int from = d.lineCount();
    const CheckRun run = runCheck(s->exe, s->environment(), s->path("cwd"), "30");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << s->diagnostics().toStdString();
    EXPECT_THAT(run.out.toStdString(),
                testing::ContainsRegex("\nThe program already runs for this user[^\n]*\n"
                                       "running copy: settings: +OK [^\n]*\n"
                                       "running copy: serial: +OK +COM5 opened\n"
                                       "running copy: serial: +OK +QueryMac answered[^\n]*\n"
                                       "running copy: discovery: OK [^\n]*\n"
                                       "running copy: link: +OK +connected to 127\\.0\\.0\\.1:[0-9]+ since [-0-9]+ [0-9:]+\n"
                                       "running copy: result: +OK +linked to the display at 127\\.0\\.0\\.1:[0-9]+ \\(exit code 0\\)\n$"));
    EXPECT_EQ(s->assistant->state(), QProcess::Running);
    EXPECT_TRUE(d.linesStartingWith("link ", from).isEmpty()) << d.transcript().toStdString();
}
