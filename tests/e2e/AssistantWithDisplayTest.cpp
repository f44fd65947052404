/*
 * Runs the assistant once per suite against a simulated display in a scratch folder, then checks
 * each stage of one session. It checks from the display's transcript and from the files the
 * program writes. Session builds the folders, favourites, records file and loopback settings, and
 * starts the SimulatedDisplay before the assistant. The static s keeps both alive for every test.
 * The tests share that one running program and run in declaration order, so later tests rely on
 * earlier effects: the removed "vanishing" favourite leaves three items on the republished list.
 */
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
#include "TestEnvironment.h"

// One session in order: the program finds the simulated display through the pty and UDP,
// connects, publishes the seeded favourites and then serves the display's requests.
namespace {
using corvane::test::readTextFile;

// Creates or truncates the file and writes content; with executable set it adds owner execute
// permission so the favourite scripts can be started directly.
void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

class AssistantWithDisplay : public testing::Test {
protected:
    // Builds one Session for the whole suite: the assistant starts once, and every test sees the
    // state the tests before it left.
    static void SetUpTestSuite()
    {
        s = new Session;
        s->start();
    }
    // Deleting the Session stops the simulator and the assistant; s goes back to null once the
    // suite ends.
    static void TearDownTestSuite()
    {
        delete s;
        s = nullptr;
    }

    struct Session {
        // Scratch root for every path below; QTemporaryDir removes the whole tree when the Session
        // is destroyed.
        QTemporaryDir dir;
        std::unique_ptr<SimulatedDisplay> display;
        std::unique_ptr<QProcess> assistant;

        // Joins a relative name onto the scratch root, e.g. "app" gives <root>/app.
        QString path(const QString& relative) const { return dir.path() + '/' + relative; }
        // Settings folder under XDG_DATA_HOME, where Records.txt is seeded and settingMac.ini is
        // checked.
        QString dataFolder() const { return path("data/Corvane assistant/Settings"); }
        QString records() const { return dataFolder() + "/Records.txt"; }
        QString diagnostics() const
        {
            // Appended to failing assertions: the display transcript, or nothing before a display
            // exists, plus only the last 4000 characters of logger.txt.
            return "--- display ---\n" + (display ? display->transcript() : QString()) + "\n--- logger.txt ---\n"
                + readTextFile(path("app/logger.txt")).right(4000);
        }

        QProcessEnvironment environment() const
        {
            // Points the app, data, config and runtime folders into the scratch root, and selects
            // the offscreen Qt platform so no display server is needed.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // stand-ins first on PATH
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("CORVANE_APP_DIR", path("app"));
            env.insert("XDG_DATA_HOME", path("data"));
            env.insert("XDG_CONFIG_HOME", path("config"));
            env.insert("XDG_RUNTIME_DIR", path("runtime"));
            return env;
        }

        std::unique_ptr<QProcess> startAssistant() const
        {
            // Used for the suite's copy and again by the second-copy test, so both get the same
            // folders and environment. Output goes straight to the test's console. Callers check
            // state() or waitForFinished rather than the started result.
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(environment());
            process->setWorkingDirectory(path("cwd"));
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(CORVANE_ASSISTANT_PATH, QStringList());
            process->waitForStarted(30000);
            return process;
        }

        void start()
        {
            // mkpath also creates missing parents, so "favourites/Projects" makes favourites as
            // well.
            for (const char* folder : {"app", "config", "runtime", "cwd", "favourites/Projects"})
                QDir().mkpath(path(folder));
            QDir().mkpath(dataFolder());
            // Owner-only access, as XDG_RUNTIME_DIR is expected to have.
            QFile::setPermissions(path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

            // A folder, a program that leaves a mark when it runs, and one that will vanish.
            writeFile(path("favourites/hello-e2e"), "#!/bin/sh\necho opened > '" + path("opened.mark").toUtf8() + "'\n", true);
            writeFile(path("favourites/vanishing"), "#!/bin/sh\nexit 0\n", true);
            // An installed Flatpak app whose theme gives a scalable (SVG) icon.
            const QString vectorEntry = path("data/flatpak/exports/share/applications/org.example.Vector.desktop");
            // The desktop entry sits under the flatpak exports of XDG_DATA_HOME, so its folders
            // are made first; its Icon line holds the SVG's absolute path.
            QDir().mkpath(QFileInfo(vectorEntry).absolutePath());
            writeFile(path("favourites/vector.svg"),
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><rect width=\"16\" "
                      "height=\"16\" fill=\"#8b008b\"/></svg>\n");
            writeFile(vectorEntry, "[Desktop Entry]\nType=Application\nName=Vector app\nExec=flatpak run org.example.Vector\n"
                                   "X-Flatpak=org.example.Vector\nIcon="
                                       + path("favourites/vector.svg").toUtf8() + "\n");
            // Records use APP[n]=name#path#kind#, where kind is "dir" for the folder, the script's
            // own path for the two programs, and "uwp" for the desktop entry. QString::arg fills
            // every %n, so both %2 in the hello-e2e line become its script path.
            writeFile(records(), QStringLiteral("APP[0]=Projects#%1#dir#\nAPP[1]=hello-e2e#%2#%2#\nAPP[2]=vanishing#%3#%3#\n"
                                                "APP[3]=Vector app#%4#uwp#\n")
                                     .arg(path("favourites/Projects"), path("favourites/hello-e2e"),
                                          path("favourites/vanishing"), vectorEntry)
                                     .toUtf8());

            // The same free port goes to the simulator and into the assistant's settings, so
            // discovery meets the display on loopback.
            const int udpPort = freeUdpPort();
            // The simulator must exist before the settings naming its pty and port are written and
            // before the assistant starts.
            display = std::make_unique<SimulatedDisplay>(udpPort, path("display-pty"));
            ASSERT_TRUE(display->started()) << display->transcript().toStdString();
            corvane::test::writeLoopbackSettings(path("app"), path("display-pty"), udpPort);
            assistant = startAssistant();
        }

        ~Session()
        {
            // The assistant is stopped only if it was created, since a failed assertion returns
            // from start() early.
            display.reset();
            if (assistant)
                corvane::test::stopProcess(*assistant);
        }
    };
    static Session* s;
};
AssistantWithDisplay::Session* AssistantWithDisplay::s = nullptr;
} // namespace

// waitForLine gives a negative index when the line never appears, so each ASSERT_GE stops the test
// at the first missing step.
TEST_F(AssistantWithDisplay, FindsTheDisplayThroughThePtyAndUdpAndConnects)
{
    ASSERT_EQ(s->assistant->state(), QProcess::Running);
    SimulatedDisplay& d = *s->display;
    ASSERT_GE(d.waitForLine("serial QueryMac answered"), 0) << s->diagnostics().toStdString();
    ASSERT_GE(d.waitForLine("discovery FindHost from 127.0.0.1"), 0) << s->diagnostics().toStdString();
    ASSERT_GE(d.waitForLine("link connected from 127.0.0.1"), 0) << s->diagnostics().toStdString();
    // The program remembers the display's MAC, in its decimal form.
    EXPECT_TRUE(eventually([] { return readTextFile(s->dataFolder() + "/settingMac.ini").contains("broadcast_mac=2:0:76:10:94:1"); }))
        << readTextFile(s->dataFolder() + "/settingMac.ini").toStdString();
}

// Needs a connected line reporting a publish of 4 favourites, which holds only because this test
// runs before "vanishing" is removed.
TEST_F(AssistantWithDisplay, LogsEachLinkStateAndShowsTheLineInTheTrayToolTip)
{
    const auto logger = [] { return readTextFile(s->path("app/logger.txt")); };
    const QRegularExpression connected(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d link state: connected serial \\S+ open; display MAC 2:0:76:10:94:1; "
        "discovery idle; link to 127\\.0\\.0\\.1:\\d+ since [^;]+; last publish 4 favourites at ",
        QRegularExpression::MultilineOption);
    ASSERT_TRUE(eventually([&] { return logger().contains(connected); })) << s->diagnostics().toStdString();
    // Waiting for the board's answer on the open port, then searching with the MAC, then linked.
    const QString log = logger();
    const int waiting = log.indexOf(QRegularExpression("link state: waiting-for-mac serial \\S+ open; display MAC unknown"));
    const int searching = log.indexOf(QRegularExpression("link state: searching serial \\S+ open; display MAC 2:0:76:10:94:1;"));
    const int linked = log.indexOf("link state: connected ");
    EXPECT_GE(waiting, 0) << log.right(4000).toStdString();
    EXPECT_GT(searching, waiting);
    EXPECT_GT(linked, searching);
    // The tray's tool tip: the program's name, then the line (the window's log of what the tray shows).
    EXPECT_TRUE(eventually([&] {
        // The log writes the tool tip's line break as a literal backslash and n, hence the doubled
        // escape; "\r?$" accepts either line ending.
        return logger().contains(QRegularExpression("tray tool tip: Corvane +[Aa]ssistant\\\\nConnected to the display \\(127\\.0\\.0\\.1\\)\r?$",
                                                    QRegularExpression::MultilineOption));
    })) << logger().right(4000).toStdString();
    // Checked on the snapshot: before connecting, the tool tip showed the searching line.
    EXPECT_TRUE(log.contains(QRegularExpression("tray tool tip: Corvane +[Aa]ssistant\\\\nLooking for the display…")));
}

TEST_F(AssistantWithDisplay, PublishesTheSeededFavouritesWithPngIcons)
{
    SimulatedDisplay& d = *s->display;
    const int listed = d.waitForLine("launcher 4 items:");
    ASSERT_GE(listed, 0) << s->diagnostics().toStdString();
    EXPECT_THAT(d.transcript().toStdString(),
                testing::HasSubstr("\"Projects\", \"hello-e2e\", \"vanishing\", \"Vector app\""));
    // Every favourite, the SVG-based one included, must be published exactly once with a PNG icon.
    for (const char* name : {"Projects", "hello-e2e", "vanishing", "Vector app"})
        EXPECT_EQ(d.linesStartingWith(QStringLiteral("published \"%1\" with PNG icon").arg(name)).size(), 1) << name;
    EXPECT_TRUE(d.linesStartingWith("warning").isEmpty()) << d.linesStartingWith("warning").join('\n').toStdString();
}

TEST_F(AssistantWithDisplay, AnswersEveryInformationRequest)
{
    SimulatedDisplay& d = *s->display;
    // Only lines after this point count, so answers from other tests are ignored.
    const int from = d.lineCount();
    d.command("info");
    // Waits for at least one line per request, then requires exactly one answer for each request
    // and none marked malformed.
    ASSERT_TRUE(eventually([&] { return d.linesStartingWith("info ", from).size() >= informationRequests().size(); })) << s->diagnostics().toStdString();
    const QStringList answers = d.linesStartingWith("info ", from);
    for (const QString& request : informationRequests())
        EXPECT_EQ(answers.filter(QStringLiteral("info %1: ").arg(request)).size(), 1) << request.toStdString();
    EXPECT_TRUE(answers.filter("malformed").isEmpty()) << answers.join('\n').toStdString();
    // A whole positive number of GiB, e.g. "info GetMemorySize: 16 GiB"; 0 or a leading zero
    // fails.
    EXPECT_EQ(answers.filter(QRegularExpression("^info GetMemorySize: [1-9][0-9]* GiB$")).size(), 1)
        << answers.join('\n').toStdString();
}

TEST_F(AssistantWithDisplay, OpensTheFavouriteTappedOnTheDisplay)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    d.command("open Projects");
    ASSERT_GE(d.waitForLine("open \"Projects\" answered status 0", from), 0) << s->diagnostics().toStdString();
    // A folder goes to the desktop's opener, here the stand-in.
    EXPECT_TRUE(eventually([] { return readTextFile(corvane::test::standInLog("xdg-open")).contains(s->path("favourites/Projects")); }))
        << readTextFile(corvane::test::standInLog("xdg-open")).toStdString();

    // The wait still starts at from, so it covers both answers; the script proves it ran by
    // writing opened.mark.
    d.command("open hello-e2e");
    ASSERT_GE(d.waitForLine("open \"hello-e2e\" answered status 0", from), 0);
    // A program is started directly.
    EXPECT_TRUE(eventually([] { return QFile::exists(s->path("opened.mark")); }));
}

TEST_F(AssistantWithDisplay, SleepRequestGoesToTheSystemsSuspend)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    d.command("sleep");
    ASSERT_GE(d.waitForLine("sleep answered status 0", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return readTextFile(corvane::test::standInLog("systemctl")).contains("suspend"); }));
}

TEST_F(AssistantWithDisplay, WithdrawsAFavouriteWhoseFileVanished)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    // No command is sent: the assistant must notice the missing file itself, withdraw it from the
    // display and rewrite Records.txt while keeping the other favourites.
    ASSERT_TRUE(QFile::remove(s->path("favourites/vanishing")));
    ASSERT_GE(d.waitForLine("removed \"vanishing\"", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return !readTextFile(s->records()).contains("vanishing"); })) << readTextFile(s->records()).toStdString();
    EXPECT_TRUE(readTextFile(s->records()).contains("hello-e2e"));
}

TEST_F(AssistantWithDisplay, ReconnectsAndRepublishesAfterTheLinkDrops)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    // The display ends the link; the same process must reconnect and publish again without
    // restarting.
    d.command("drop");
    ASSERT_GE(d.waitForLine("link dropped by the display", from), 0);
    ASSERT_GE(d.waitForLine("link connected from 127.0.0.1", from), 0) << s->diagnostics().toStdString();
    ASSERT_GE(d.waitForLine("launcher 3 items: \"Projects\", \"hello-e2e\", \"Vector app\"", from), 0)
        << s->diagnostics().toStdString();
    // By now the catalogue has found the packaged app: it goes with the catalogue's icon,
    // drawn from its SVG at 256 x 256, and the display never saw anything but PNG.
    EXPECT_EQ(d.linesStartingWith("published \"Vector app\" with PNG icon 256x256", from).size(), 1)
        << d.transcript().toStdString();
    // Searched from the transcript's start, so there is no warning anywhere in the session.
    EXPECT_TRUE(d.linesStartingWith("warning").isEmpty()) << d.linesStartingWith("warning").join('\n').toStdString();
    EXPECT_EQ(s->assistant->state(), QProcess::Running);
}

TEST_F(AssistantWithDisplay, SecondCopyEndsAtOnceAndLeavesTheLinkAlone)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    // Same environment as the running copy; it must exit by itself with code 0 within 60 seconds.
    auto second = s->startAssistant();
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(s->assistant->state(), QProcess::Running);
    // Still answering on the same link.
    d.command("info GetCpuUsage");
    ASSERT_GE(d.waitForLine("info GetCpuUsage: ", from), 0);
    // No "link " line since from shows the second copy neither dropped nor reopened the existing
    // link.
    EXPECT_TRUE(d.linesStartingWith("link ", from).isEmpty()) << d.transcript().toStdString();
}
