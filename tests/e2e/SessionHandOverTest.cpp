/*
 * Runs two copies of the assistant, one per user folder, against one simulated display. It moves
 * the console between them by rewriting each copy's session-state file. Session creates the
 * display and prepares both copies on the same pty and UDP port. It marks Anna's session active
 * and Ben's inactive, then starts both. The tests share that Session and run in declaration order,
 * each starting from the console owner the previous test left: Anna, nobody, Ben, then Anna again.
 * Results come from the display's transcript, its "items" list, each logger.txt and each user's
 * mark file.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <memory>

#include "SimulatedDisplay.h"
#include "TestEnvironment.h"
#include "Waiting.h"

// Two users of one PC, each with the program running in a session of their own, and one
// simulated display: only the copy whose session is at the console holds the serial line, the
// discovery port and the link. Each copy has its own folders and its own session-state file,
// which stands in for the system's session manager (CORVANE_SESSION_STATE_FILE), so the test
// switches sessions without touching the machine's own.
namespace {
using corvane::test::readTextFile;

// Creates or truncates the file and writes content, adding owner execute permission when asked so
// the Shared script can run.
void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// One user's copy of the program.
struct Copy {
    QString root;
    std::unique_ptr<QProcess> process;

    // Every path of a copy lies under root, which prepare() sets.
    QString path(const QString& relative) const { return root + '/' + relative; }
    QString dataFolder() const { return path("data/Corvane assistant/Settings"); }
    // Reads the log afresh on each call, so polling sees lines written since.
    QString logger() const { return readTextFile(path("app/logger.txt")); }
    // Each user's Shared script writes its own user's mark, which tells the tests whose copy ran
    // it.
    QString mark() const { return path("shared.mark"); }

    // Records Shared as APP[0] and each own favourite as a folder from APP[1] on. Both copies get
    // the same pty and port, so they compete for one display.
    void prepare(const QString& folder, const QStringList& ownFavourites, const QString& ptyLink, int udpPort)
    {
        root = folder;
        for (const char* sub : {"app", "config", "runtime", "cwd", "favourites"})
            QDir().mkpath(path(sub));
        QDir().mkpath(dataFolder());
        QFile::setPermissions(path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // "Shared" is a favourite of both users: each one's program leaves that user's mark.
        writeFile(path("favourites/Shared"), "#!/bin/sh\necho opened > '" + mark().toUtf8() + "'\n", true);
        QString records = QStringLiteral("APP[0]=Shared#%1#%1#\n").arg(path("favourites/Shared"));
        for (int i = 0; i < ownFavourites.size(); ++i) {
            QDir().mkpath(path("favourites/" + ownFavourites[i]));
            // .arg(i + 1) fills %1 first and the two-argument arg then fills %2 and %3, e.g.
            // APP[1]=ben-music#<root>/favourites/ben-music#dir#.
            records += QStringLiteral("APP[%1]=%2#%3#dir#\n").arg(i + 1).arg(ownFavourites[i], path("favourites/" + ownFavourites[i]));
        }
        writeFile(dataFolder() + "/Records.txt", records.toUtf8());
        corvane::test::writeLoopbackSettings(path("app"), ptyLink, udpPort);
    }

    void setSession(bool active) const
    {
        // QSaveFile writes a temporary file and renames it on commit, so the copy watching this
        // file never reads a half-written state.
        QSaveFile file(path("session-state"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(active ? "active\n" : "inactive\n");
        ASSERT_TRUE(file.commit());
    }

    void start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // stand-ins first on PATH
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CORVANE_APP_DIR", path("app"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        // Points this copy at its own session-state file, which setSession() rewrites.
        env.insert("CORVANE_SESSION_STATE_FILE", path("session-state"));
        process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(path("cwd"));
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(CORVANE_ASSISTANT_PATH, QStringList());
        process->waitForStarted(30000);
    }
};

class SessionHandOver : public testing::Test {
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
        QTemporaryDir dir;
        std::unique_ptr<SimulatedDisplay> display;
        Copy anna;
        Copy ben;

        QString diagnostics() const
        {
            return "--- display ---\n" + (display ? display->transcript() : QString()) + "\n--- anna's logger.txt ---\n"
                + anna.logger().right(3000) + "\n--- ben's logger.txt ---\n" + ben.logger().right(3000);
        }

        // Session states are written before either copy starts, so Anna's copy begins at the
        // console and Ben's away from it.
        void start()
        {
            const int udpPort = freeUdpPort();
            const QString pty = dir.path() + "/display-pty";
            display = std::make_unique<SimulatedDisplay>(udpPort, pty);
            ASSERT_TRUE(display->started()) << display->transcript().toStdString();
            anna.prepare(dir.path() + "/anna", {"anna-notes"}, pty, udpPort);
            ben.prepare(dir.path() + "/ben", {"ben-music", "ben-photos"}, pty, udpPort);
            anna.setSession(true);
            ben.setSession(false);
            anna.start();
            ben.start();
        }

        // What the display holds now, as its "items" command lists it.
        QString launcher()
        {
            // Counting lines first makes the returned list the answer to this "items" command; an
            // empty string means no answer arrived.
            const int from = display->lineCount();
            display->command("items");
            const int line = display->waitForLine("launcher ", from);
            return line < 0 ? QString() : display->transcript().split('\n').value(line);
        }

        ~Session()
        {
            // The display goes first, then each copy that was started is stopped.
            display.reset();
            for (Copy* copy : {&anna, &ben})
                if (copy->process)
                    corvane::test::stopProcess(*copy->process);
        }
    };
    static Session* s;
};
SessionHandOver::Session* SessionHandOver::s = nullptr;

// Shared leads both lists because prepare() records it as APP[0].
const QString kAnnasList = "launcher 2 items: \"Shared\", \"anna-notes\"";
const QString kBensList = "launcher 3 items: \"Shared\", \"ben-music\", \"ben-photos\"";
} // namespace

TEST_F(SessionHandOver, OnlyTheCopyAtTheConsoleLinksUpAndPublishes)
{
    SimulatedDisplay& d = *s->display;
    ASSERT_GE(d.waitForLine(kAnnasList), 0) << s->diagnostics().toStdString();
    // Ben's copy must report that it is away from the console and never open the serial port.
    EXPECT_TRUE(eventually([] { return s->ben.logger().contains("session not at the console"); }))
        << s->diagnostics().toStdString();
    // The copy that started away from the console touched neither the serial line nor the link.
    EXPECT_FALSE(s->ben.logger().contains("open com")) << s->diagnostics().toStdString();
    // Exactly one link in the whole transcript, Anna's.
    EXPECT_EQ(d.linesStartingWith("link connected").size(), 1) << s->diagnostics().toStdString();
    EXPECT_EQ(s->launcher(), kAnnasList);
}

TEST_F(SessionHandOver, ACopyLeavingTheConsoleWithdrawsItsFavouritesEvenWhenNobodyTakesOver)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    // Anna leaves and nobody arrives: her copy must close the link and remove both favourites in
    // list order, leaving an empty launcher.
    s->anna.setSession(false);
    ASSERT_GE(d.waitForLine("link closed by the PC", from), 0) << s->diagnostics().toStdString();
    EXPECT_EQ(d.linesStartingWith("removed ", from), (QStringList{"removed \"Shared\"", "removed \"anna-notes\""}));
    EXPECT_EQ(s->launcher(), "launcher 0 items: ");
    EXPECT_TRUE(eventually([] { return s->anna.logger().contains("display side released: 2 favourite(s) withdrawn"); }))
        << s->diagnostics().toStdString();
}

TEST_F(SessionHandOver, TheCopyComingToTheConsoleTakesOverAndPublishesItsOwnList)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    // Ben arrives after the previous test left the console empty.
    s->ben.setSession(true);
    // This user's program has never met the display: it learns the MAC over the serial line.
    ASSERT_GE(d.waitForLine("serial QueryMac answered", from), 0) << s->diagnostics().toStdString();
    ASSERT_GE(d.waitForLine("link connected", from), 0) << s->diagnostics().toStdString();
    ASSERT_GE(d.waitForLine(kBensList, from), 0) << s->diagnostics().toStdString();
    EXPECT_EQ(s->launcher(), kBensList);
}

TEST_F(SessionHandOver, OpeningOnTheDisplayRunsInTheCopyAtTheConsole)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    // Both users have Shared, but only Ben's copy is at the console, so only his mark may appear.
    d.command("open Shared");
    ASSERT_GE(d.waitForLine("open \"Shared\" answered status 0", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return QFile::exists(s->ben.mark()); }));
    EXPECT_FALSE(QFile::exists(s->anna.mark()));
}

TEST_F(SessionHandOver, SwitchingBothAtOnceLeavesTheDisplayWithExactlyTheNewUsersFavourites)
{
    SimulatedDisplay& d = *s->display;
    const int from = d.lineCount();
    // As fast user switching does: one session leaves the console as the other comes to it.
    s->ben.setSession(false);
    // Written right after Ben's file with no wait, so both copies change state at almost the same
    // moment.
    s->anna.setSession(true);
    ASSERT_GE(d.waitForLine(kAnnasList, from), 0) << s->diagnostics().toStdString();
    // Since the switch, the removals must be exactly Ben's three favourites, in list order.
    EXPECT_EQ(d.linesStartingWith("removed ", from),
              (QStringList{"removed \"Shared\"", "removed \"ben-music\"", "removed \"ben-photos\""}));
    EXPECT_EQ(s->launcher(), kAnnasList);

    d.command("open Shared");
    // from is still the switch point; Anna's mark shows that her copy, now at the console, ran
    // Shared.
    ASSERT_GE(d.waitForLine("open \"Shared\" answered status 0", from), 0) << s->diagnostics().toStdString();
    EXPECT_TRUE(eventually([] { return QFile::exists(s->anna.mark()); }));
    // Neither copy exits when it loses or gains the console.
    EXPECT_EQ(s->anna.process->state(), QProcess::Running);
    EXPECT_EQ(s->ben.process->state(), QProcess::Running);
}
