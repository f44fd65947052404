/*
 * Runs two copies of the program under Wine against one simulated display, each copy with its own
 * prefix and data folder. The test checks that only the copy whose session-state file reads active
 * holds the COM link and publishes its favourites. SetUpTestSuite builds the Session with both
 * copies and the display once, so the four tests share one run and rely on their declaration
 * order: each test starts from the session states the one before it left. A test flips
 * session-state files with setSession, then matches display lines from a line count taken
 * beforehand, so only lines that follow the switch count.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <memory>

#include "SimulatedDisplay.h"
#include "Waiting.h"
#include "WineProgram.h"

// Two users' copies of assistant.exe under Wine and one simulated display, as on a Windows PC
// with fast user switching. Wine has one session per prefix, so the second user's copy runs in a
// copy of the sandbox's prefix (with the same COM port mapped to the display's pty); in each,
// the session-state file (CORVANE_SESSION_STATE_FILE) stands in for the console session. Run by
// scripts/e2e-windows with the Windows end-to-end test.
namespace {
using corvane::test::readTextFile;

// Truncates any existing file. ASSERT_TRUE only returns from this void helper, so after a failed
// open the caller carries on while the test is already marked failed.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Normalises a Windows path for substring matching: backslashes become slashes and letters are
// lowered, so "Z:\Tmp\X" and "z:/tmp/x" compare equal.
QString comparable(QString path)
{
    return path.replace('\\', '/').toLower();
}

// One user's copy of the program, in a Wine prefix of its own.
struct WineCopy {
    // The Linux folder holding this copy's app, cwd, favourites, session-state and log files;
    // path() and windows() resolve against it.
    QString root;
    QString prefix;
    QString dataFolder; // the Linux path of %APPDATA%\Corvane assistant\Settings in that prefix
    std::unique_ptr<QProcess> process;

    QString path(const QString& relative) const { return root + '/' + relative; }
    // The same file as path(), spelled through drive Z: as the program under Wine names it.
    QString windows(const QString& relative) const { return wine::windowsPath(path(relative)); }
    QString logger() const { return readTextFile(path("app/logger.txt")); }
    QString standIns() const { return readTextFile(path("stand-in.log")); }
    bool opened(const QString& favourite) const
    {
        return comparable(standIns()).contains("open " + comparable(windows("favourites/" + favourite)));
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("WINEPREFIX", prefix);
        env.insert("CORVANE_APP_DIR", windows("app"));
        env.insert("CORVANE_STAND_IN_LOG", windows("stand-in.log"));
        env.insert("CORVANE_SESSION_STATE_FILE", windows("session-state"));
        // Dropping APPDATA lets Wine set it for the prefix, so the program reads the Records.txt
        // that prepare() wrote under this copy's dataFolder.
        for (const char* name : {"APPDATA", "CORVANE_TEST_SOURCE_DIR"})
            env.remove(name);
        return env;
    }

    // Must run before setSession and start. It lays out the copy's folders and writes the
    // favourites list and settings.ini that the program reads.
    void prepare(const QString& folder, const QString& winePrefix, const QString& appData, const QStringList& favourites,
                 const QString& settings)
    {
        root = folder;
        prefix = winePrefix;
        dataFolder = appData + "/Corvane assistant/Settings";
        for (const char* sub : {"app", "cwd"})
            QDir().mkpath(path(sub));
        ASSERT_TRUE(QDir().mkpath(dataFolder)) << dataFolder.toStdString();
        QString records;
        for (int i = 0; i < favourites.size(); ++i) {
            QDir().mkpath(path("favourites/" + favourites[i]));
            // Writes one CRLF-ended record per favourite, numbered from 0, with the name and then
            // the folder's Windows path. For example, i=1 and "notes" gives
            // APP[1]=notes#Z:\...\favourites\notes#dir#.
            records += QStringLiteral("APP[%1]=%2#%3#dir#\r\n").arg(i).arg(favourites[i], windows("favourites/" + favourites[i]));
        }
        writeFile(dataFolder + "/Records.txt", records.toUtf8());
        writeFile(path("app/settings.ini"), settings.toUtf8());
    }

    // QSaveFile writes to a temporary file and renames it on commit, so a reader of session-state
    // never sees a partly written value.
    void setSession(bool active) const
    {
        QSaveFile file(path("session-state"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(active ? "active\r\n" : "inactive\r\n");
        ASSERT_TRUE(file.commit());
    }

    // Both output channels are appended to assistant.out in the copy's root. The process kept here
    // is the one ~Session stops.
    void start(const QString& exe) { process = wine::start(exe, {}, environment(), path("cwd"), path("assistant.out")); }
};

class SessionHandOverUnderWine : public testing::Test {
protected:
    // Built once for the suite, so the prefix copy and Wine start-up happen once and every test
    // sees the same running copies.
    static void SetUpTestSuite()
    {
        s = new Session;
        s->start();
    }
    // Deleting the Session runs its destructor, which stops the display, both copies and the
    // second prefix's wineserver.
    static void TearDownTestSuite()
    {
        delete s;
        s = nullptr;
    }

    struct Session {
        // Declared first, so it is destroyed last, after the destructor body has stopped every
        // process using the folders and the second prefix inside it.
        QTemporaryDir dir{QDir::tempPath() + "/corvane-e2e-sessions-XXXXXX"};
        QString exe = qEnvironmentVariable("CORVANE_E2E_ASSISTANT_EXE");
        QString ptyLink = qEnvironmentVariable("CORVANE_E2E_DISPLAY_PTY");
        QString comPort = qEnvironmentVariable("CORVANE_E2E_COM_PORT");
        // Stays empty until the copy is made, which tells ~Session whether a second wineserver
        // needs stopping.
        QString secondPrefix;
        std::unique_ptr<SimulatedDisplay> display;
        WineCopy anna;
        WineCopy ben;

        // Failure text: the whole display transcript plus the last 3000 characters of each copy's
        // logger.txt. It gives an empty transcript if the display was never created.
        QString diagnostics() const
        {
            return "--- display ---\n" + (display ? display->transcript() : QString()) + "\n--- anna's logger.txt ---\n"
                + anna.logger().right(3000) + "\n--- ben's logger.txt ---\n" + ben.logger().right(3000);
        }

        void start()
        {
            const QString prefix = qEnvironmentVariable("WINEPREFIX");
            ASSERT_FALSE(exe.isEmpty() || ptyLink.isEmpty() || comPort.isEmpty() || prefix.isEmpty())
                << "run by scripts/e2e-windows inside scripts/wine-sandbox";
            // The second user's prefix: a copy of the sandbox's, so its COM ports are switched off
            // and mapped as there; its first Wine process starts inside the same namespaces.
            secondPrefix = dir.path() + "/second-prefix";
            QProcess copy;
            copy.start("cp", {"-a", prefix, secondPrefix});
            // cp -a keeps modes and symlinks, so the copied prefix keeps the COM mapping. The
            // 600000 ms wait allows ten minutes for a large prefix.
            ASSERT_TRUE(copy.waitForFinished(600000) && copy.exitCode() == 0) << copy.readAllStandardError().toStdString();

            QProcessEnvironment wineEnv = QProcessEnvironment::systemEnvironment();
            wineEnv.remove("APPDATA"); // the test's own; the program gets Wine's
            // Asks Wine for the first prefix's APPDATA and converts it to a Linux path. The assert
            // requires that path to lie inside the prefix, because the second copy's folder is
            // made by swapping the prefix part: prefix /p and appData /p/drive_c/u/Roaming give
            // secondPrefix + /drive_c/u/Roaming.
            const QString appData = wine::linuxPath(wine::windowsVariable(wineEnv, "APPDATA"));
            ASSERT_TRUE(appData.startsWith(prefix)) << appData.toStdString();
            // The display binds this port, and the settings point both copies' broadcasts at it on
            // loopback with subnet broadcasts off.
            const int udpPort = freeUdpPort();
            display = std::make_unique<SimulatedDisplay>(udpPort, ptyLink);
            ASSERT_TRUE(display->started()) << display->transcript().toStdString();
            // Both copies get the same settings and so name the same COM port; only the session
            // state decides which one may use it.
            const QString settings = QStringLiteral("[server]\r\nbroadcast_ip=127.0.0.1\r\nbroadcast_port=%1\r\n"
                                                    "broadcast_subnets=false\r\n[serial]\r\nport=%2\r\n")
                                         .arg(udpPort)
                                         .arg(comPort);
            anna.prepare(dir.path() + "/anna", prefix, appData, {"Shared", "anna-notes"}, settings);
            ben.prepare(dir.path() + "/ben", secondPrefix, secondPrefix + appData.mid(prefix.size()),
                        {"Shared", "ben-music", "ben-photos"}, settings);
            // Session states are written before either copy starts, so the first copy is at the
            // console from its first read and the second never starts active.
            anna.setSession(true);
            ben.setSession(false);
            anna.start(exe);
            ben.start(exe);
        }

        // Asks the display for its item list and returns the first "launcher " line after the
        // request, or an empty string on timeout. The count taken before sending keeps an earlier
        // list line from matching.
        QString launcher()
        {
            const int from = display->lineCount();
            display->command("items");
            const int line = display->waitForLine("launcher ", from);
            return line < 0 ? QString() : display->transcript().split('\n').value(line);
        }

        ~Session()
        {
            // Order: the display first, then each started copy, then a forced taskkill. Last,
            // wineserver -k with the second prefix ends whatever still runs there.
            display.reset();
            for (WineCopy* copy : {&anna, &ben})
                if (copy->process)
                    corvane::test::stopProcess(*copy->process);
            wine::killAll("assistant.exe");
            if (!secondPrefix.isEmpty()) {
                QProcess server;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert("WINEPREFIX", secondPrefix);
                server.setProcessEnvironment(env);
                server.start("wineserver", {"-k"});
                server.waitForFinished(60000);
            }
        }
    };
    // Shared by every test; null outside the suite.
    static Session* s;
};
SessionHandOverUnderWine::Session* SessionHandOverUnderWine::s = nullptr;

// The exact lines the display prints for each copy's favourites, in Records.txt order.
const QString kAnnasList = "launcher 2 items: \"Shared\", \"anna-notes\"";
const QString kBensList = "launcher 3 items: \"Shared\", \"ben-music\", \"ben-photos\"";
} // namespace

// Both copies run, but only the active one may connect. The display must show the first copy's
// list, the second copy must log that it is not at the console and never open the COM port, and
// exactly one link must connect. Waits up to 240 s because this test also covers Wine start-up.
TEST_F(SessionHandOverUnderWine, OnlyTheCopyAtTheConsoleLinksUpAndPublishes)
{
    SimulatedDisplay& d = *s->display;
    ASSERT_GE(d.waitForLine(kAnnasList, 0, 240000), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return s->ben.logger().contains("session not at the console"); }, 240000))
        << s->diagnostics().toStdString();
    EXPECT_FALSE(s->ben.logger().contains("open com")) << s->diagnostics().toStdString();
    EXPECT_EQ(d.linesStartingWith("link connected").size(), 1) << s->diagnostics().toStdString();
    EXPECT_EQ(s->launcher(), kAnnasList);
}

// Making the first copy inactive must close the link from the PC side and remove both of its
// favourites in published order, leaving an empty launcher.
TEST_F(SessionHandOverUnderWine, ACopyLeavingTheConsoleWithdrawsItsFavouritesAndLetsGoOfTheComPort)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    s->anna.setSession(false);
    ASSERT_GE(d.waitForLine("link closed by the PC", from), 0) << s->diagnostics().toStdString();
    EXPECT_EQ(d.linesStartingWith("removed ", from), (QStringList{"removed \"Shared\"", "removed \"anna-notes\""}));
    EXPECT_EQ(s->launcher(), "launcher 0 items: ");
    EXPECT_TRUE(eventually([] { return s->anna.logger().contains("display side released: 2 favourite(s) withdrawn"); }))
        << s->diagnostics().toStdString();
}

TEST_F(SessionHandOverUnderWine, TheCopyComingToTheConsoleOpensTheComPortPublishesAndOpens)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    s->ben.setSession(true);
    ASSERT_GE(d.waitForLine("serial QueryMac answered", from), 0) << s->diagnostics().toStdString();
    ASSERT_GE(d.waitForLine(kBensList, from), 0) << s->diagnostics().toStdString();
    EXPECT_EQ(s->launcher(), kBensList);

    d.command("open Shared");
    ASSERT_GE(d.waitForLine("open \"Shared\" answered status 0", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return s->ben.opened("Shared"); })) << s->ben.standIns().toStdString();
    EXPECT_FALSE(s->anna.opened("Shared")) << s->anna.standIns().toStdString();
}

// Writes inactive before active in one go. The display must show the removal of all three of the
// second copy's favourites and then exactly the first copy's list, and neither process may have
// exited.
TEST_F(SessionHandOverUnderWine, SwitchingBothAtOnceLeavesTheDisplayWithExactlyTheNewUsersFavourites)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    s->ben.setSession(false);
    s->anna.setSession(true);
    ASSERT_GE(d.waitForLine(kAnnasList, from), 0) << s->diagnostics().toStdString();
    EXPECT_EQ(d.linesStartingWith("removed ", from),
              (QStringList{"removed \"Shared\"", "removed \"ben-music\"", "removed \"ben-photos\""}));
    EXPECT_EQ(s->launcher(), kAnnasList);

    d.command("open Shared");
    ASSERT_GE(d.waitForLine("open \"Shared\" answered status 0", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return s->anna.opened("Shared"); })) << s->anna.standIns().toStdString();
    EXPECT_EQ(s->anna.process->state(), QProcess::Running);
    EXPECT_EQ(s->ben.process->state(), QProcess::Running);
}
