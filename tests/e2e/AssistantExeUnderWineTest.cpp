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
// CORVANE_E2E_ASSISTANT_EXE, CORVANE_E2E_DISPLAY_PTY and CORVANE_E2E_COM_PORT.
namespace {
using corvane::test::readTextFile;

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
        QString dataFolderPath; // the Linux path of %APPDATA%\Corvane assistant\Settings
        std::unique_ptr<SimulatedDisplay> display;
        std::unique_ptr<QProcess> assistant;

        QString path(const QString& relative) const { return dir.path() + '/' + relative; }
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

        void start()
        {
            ASSERT_FALSE(exe.isEmpty() || ptyLink.isEmpty() || comPort.isEmpty())
                << "run by scripts/e2e-windows (CORVANE_E2E_ASSISTANT_EXE, CORVANE_E2E_DISPLAY_PTY, CORVANE_E2E_COM_PORT)";
            ASSERT_FALSE(qEnvironmentVariable("WINEPREFIX").isEmpty()) << "runs only inside scripts/wine-sandbox";
            for (const char* folder : {"app", "cwd", "favourites/Projects"})
                QDir().mkpath(path(folder));
            const QString appData = wine::windowsVariable(environment(), "APPDATA");
            ASSERT_FALSE(appData.isEmpty());
            dataFolderPath = wine::linuxPath(appData) + "/Corvane assistant/Settings";
            ASSERT_TRUE(QDir().mkpath(dataFolderPath)) << dataFolderPath.toStdString();

            // A folder, two programs with their own icons (one will vanish) and one of Wine's.
            ASSERT_TRUE(QFile::copy(exe, path("favourites/hello-e2e.exe")));
            ASSERT_TRUE(QFile::copy(exe, path("favourites/vanishing.exe")));
            const QString notepad = "C:\\windows\\notepad.exe";
            writeFile(records(), QStringLiteral("APP[0]=Projects#%1#dir#\r\nAPP[1]=hello-e2e#%2#%2#\r\n"
                                                "APP[2]=vanishing#%3#%3#\r\nAPP[3]=Notepad#%4#%4#\r\n")
                                     .arg(windows("favourites/Projects"), windows("favourites/hello-e2e.exe"),
                                          windows("favourites/vanishing.exe"), notepad)
                                     .toUtf8());

            const int udpPort = freeUdpPort();
            display = std::make_unique<SimulatedDisplay>(udpPort, ptyLink);
            ASSERT_TRUE(display->started()) << display->transcript().toStdString();
            writeFile(path("app/settings.ini"), QStringLiteral("[server]\r\nbroadcast_ip=127.0.0.1\r\nbroadcast_port=%1\r\n"
                                                               "broadcast_subnets=false\r\n[serial]\r\nport=%2\r\n")
                                                    .arg(udpPort)
                                                    .arg(comPort)
                                                    .toUtf8());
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

TEST_F(AssistantExeUnderWine, LogsEachLinkStateAndShowsTheLineInTheTrayToolTip)
{
    const QString port = s->comPort;
    const QRegularExpression connected(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d link state: connected serial " + port
            + " open; display MAC 2:0:76:10:94:1; discovery idle; link to 127\\.0\\.0\\.1:\\d+ since [^;]+; "
              "last publish 4 favourites at ",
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

TEST_F(AssistantExeUnderWine, PublishesTheSeededFavouritesWithPngIcons)
{
    SimulatedDisplay& d = *s->display;
    ASSERT_GE(d.waitForLine("launcher 4 items:"), 0) << s->diagnostics().toStdString();
    // A program goes by its file name, as Windows shows it.
    EXPECT_THAT(d.transcript().toStdString(),
                testing::HasSubstr("\"Projects\", \"hello-e2e.exe\", \"vanishing.exe\", \"notepad.exe\""));
    for (const char* name : {"Projects", "hello-e2e.exe", "vanishing.exe", "notepad.exe"})
        EXPECT_EQ(d.linesStartingWith(QStringLiteral("published \"%1\" with PNG icon").arg(name)).size(), 1) << name;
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
    d.command("open Projects");
    ASSERT_GE(d.waitForLine("open \"Projects\" answered status 0", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return comparable(s->standIns()).contains("open " + comparable(s->windows("favourites/Projects"))); }))
        << s->standIns().toStdString();

    d.command("open hello-e2e");
    ASSERT_GE(d.waitForLine("open \"hello-e2e\" answered status 0", from), 0);
    EXPECT_TRUE(eventually([] { return comparable(s->standIns()).contains("open " + comparable(s->windows("favourites/hello-e2e.exe"))); }))
        << s->standIns().toStdString();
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
    ASSERT_TRUE(QFile::remove(s->path("favourites/vanishing.exe")));
    ASSERT_GE(d.waitForLine("removed \"vanishing.exe\"", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return !readTextFile(s->records()).contains("vanishing"); })) << readTextFile(s->records()).toStdString();
    EXPECT_TRUE(readTextFile(s->records()).contains("hello-e2e"));
}

TEST_F(AssistantExeUnderWine, ReconnectsAndRepublishesAfterTheLinkDrops)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    d.command("drop");
    ASSERT_GE(d.waitForLine("link dropped by the display", from), 0);
    ASSERT_GE(d.waitForLine("link connected from 127.0.0.1", from), 0) << s->diagnostics().toStdString();
    ASSERT_GE(d.waitForLine("launcher 3 items: \"Projects\", \"hello-e2e.exe\", \"notepad.exe\"", from), 0)
        << s->diagnostics().toStdString();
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
