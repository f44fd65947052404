/*
 * Drives LinkCheck end to end against a board played on a pseudo-terminal and a FakeDisplay on
 * loopback, then checks the step lines it reports and the result it finishes with. Board runs on
 * its own thread and, when told to, answers each read from the pty with one QueryMacReply frame.
 * runCheck writes a settings file that points at that pty and at the display's UDP port, then
 * starts the check. It plays the display's side of the link until finished fires, and collects the
 * steps, the result, the elapsed time and the cells the display received. One test runs a full
 * pass with a 30 s budget; the other runs a table of failing situations with 2 s budgets.
 */
#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

#include "CommandCell.h"
#include "FakeDisplay.h"
#include "LinkCheck.h"
#include "PUBComClass.h"
#include "SettingMac.h"
#include "Settings.h"
#include "TestEnvironment.h"
#include "Waiting.h"

using namespace corvane::test;

namespace {

// The display's board at the other end of a pty: answers each QueryMac with the MAC when told to.
class Board {
public:
    explicit Board(bool answers)
        : _answers(answers)
    {
        // grantpt and unlockpt must come before ptsname and before anyone opens the slave side;
        // _master is already open because its member initializer runs before this body.
        grantpt(_master);
        unlockpt(_master);
        // The thread starts last, once _master and the flags hold their values, because serve
        // reads them at once.
        _thread = std::thread([this] { serve(); });
    }
    ~Board()
    {
        // serve polls with a 50 ms timeout, so it sees _stop within about that long and join
        // returns; the master is closed only after join, so the thread never reads a closed
        // descriptor.
        _stop = true;
        _thread.join();
        ::close(_master);
    }
    // The slave path of the pty, written into the settings file as the serial port.
    QString port() const { return QString::fromLocal8Bit(ptsname(_master)); }
    // Counts reads that returned data, not parsed frames; it is written on the board thread and
    // read here, hence atomic.
    int questions() const { return _questions; }

private:
    void serve()
    {
        // The reply frame is built once and written whole after every read.
        CommandCell reply(QueryMacReply);
        reply.setData(QByteArray::fromHex("02004C0A5E01") + QByteArray(4, 0));
        const QByteArray answer = reply.fullCmd();
        while (!_stop) {
            pollfd entry{_master, POLLIN, 0};
            // The 50 ms poll timeout bounds how long the loop can go without checking _stop.
            if (::poll(&entry, 1, 50) <= 0 || !(entry.revents & POLLIN))
                continue;
            char buffer[256];
            // Whatever arrives in one read counts as one question; its content is not checked.
            if (::read(_master, buffer, sizeof buffer) <= 0)
                continue;
            ++_questions;
            // A short write fails the test instead of being retried.
            if (_answers && ::write(_master, answer.constData(), size_t(answer.size())) != answer.size())
                ADD_FAILURE() << "the board's answer was not written";
        }
    }

    // Declared first, so it is initialised before the other members and before the constructor
    // body calls grantpt on it.
    int _master = posix_openpt(O_RDWR | O_NOCTTY);
    bool _answers;
    std::atomic<bool> _stop{false};
    std::atomic<int> _questions{0};
    std::thread _thread;
};

// The defaults describe a setup where every part answers, so each case sets only the field it
// changes, using designated initializers.
struct Situation {
    const char* what;
    bool boardAnswers = true;
    bool displayAnswers = true;  // FindHost
    bool refusesLink = false;
    bool answersHeartbeat = true;
    bool discoveryPortTaken = false;
    bool portMissing = false;
    // Text appended after the loopback settings, so a case can add a section the check must still
    // read.
    const char* extraSettings = "";
};

struct Outcome {
    std::vector<CheckStep> steps;
    std::optional<CheckResult> result;
    // Wall time from start() to finished, used to check that the budget is kept.
    qint64 milliseconds = 0;
    std::vector<CommandCellPtr> linkCells; // what the display received on the link
    // How many signal_openWindowsApp emissions the hub raised while the check ran.
    int openRequests = 0;

    // Joins checkLine of each step with newlines; the tests match their regular expressions
    // against this form.
    QString transcript() const
    {
        QStringList lines;
        for (const CheckStep& step : steps)
            lines << checkLine(step);
        return lines.join('\n');
    }
};

// Runs one check against a board on a pty and a display on loopback, as the situation sets them.
// Before its heartbeat is answered, the display asks the PC for its CPU name and to open a program.
Outcome runCheck(const Situation& situation, std::chrono::seconds budget)
{
    FakeDisplay display;
    Board board(situation.boardAnswers);
    display.setAnswerFindHost(situation.displayAnswers);
    if (situation.refusesLink)
        display.refuse();
    // Declared outside the if so that, when it binds, it keeps the UDP port occupied until
    // runCheck returns.
    QUdpSocket holder;
    LinkCheck::Options options;
    options.budget = budget;
    options.udpPort = 0; // any free port: the fixed one belongs to the program
    if (situation.discoveryPortTaken) {
        // DontShareAddress so the check cannot bind the same port alongside it; the check is then
        // handed this taken port.
        EXPECT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0, QUdpSocket::DontShareAddress));
        options.udpPort = holder.localPort();
    }

    QTemporaryDir folder;
    const QString file = folder.filePath("settings.ini");
    // With portMissing the serial setting names a port that cannot be opened, instead of the pty.
    writeLoopbackSettings(folder.path(), situation.portMissing ? unopenableSerialPort() : board.port(), display.udpPort());
    QFile settingsFile(file);
    // The extra text is appended after the loopback settings and the file is closed before
    // Settings reads it.
    settingsFile.open(QIODevice::Append);
    settingsFile.write(situation.extraSettings);
    settingsFile.close();
    const Settings settings(file);

    Outcome outcome;
    // Spies on the global hub, so any program-opening request the check passed on would be
    // counted.
    QSignalSpy opened(&g_pubCom, SIGNAL(signal_openWindowsApp(QString)));
    LinkCheck check(settings, options);
    QObject::connect(&check, &LinkCheck::stepDone, [&](const CheckStep& step) { outcome.steps.push_back(step); });
    QObject::connect(&check, &LinkCheck::finished, [&](CheckResult result) { outcome.result = result; });
    QElapsedTimer clock;
    clock.start();
    check.start();
    bool asked = false;
    // The display sends its two requests only once, after the first heartbeat reaches it, and then
    // answers that heartbeat unless the situation says not to; asked stops this from repeating on
    // later polls.
    EXPECT_TRUE(waitFor([&] {
        const auto cells = display.tcpCells();
        const bool beat = std::any_of(cells.begin(), cells.end(), [](const auto& c) { return c->code() == Heartbeat; });
        if (beat && !asked) {
            asked = true;
            display.sendTcp(CommandCell(GetCpuName).fullCmd() + CommandCell(OpenApp).fullCmd());
            if (situation.answersHeartbeat)
                display.sendTcp(CommandCell(HeartbeatReply).fullCmd());
        }
        // The wait ends as soon as finished has delivered a result; 60 s is far above every budget
        // used.
        return outcome.result.has_value();
    }, 60000)) << situation.what;
    outcome.milliseconds = clock.elapsed();
    // Anything the PC would have answered has arrived by the time the link was closed.
    outcome.linkCells = display.tcpCells();
    outcome.openRequests = opened.count();
    // The check must have stopped by the time finished is delivered.
    EXPECT_TRUE(check.isFinished());
    return outcome;
}

} // namespace

TEST(LinkCheck, FullPassReportsEachStepAndAnswersNothingButBeats)
{
    // The default situation: every part answers.
    const Outcome outcome = runCheck({.what = "linked"}, std::chrono::seconds(30));
    ASSERT_EQ(outcome.result, CheckResult::Linked) << outcome.transcript().toStdString();
    // The check must finish well inside its budget, not run it out.
    EXPECT_LT(outcome.milliseconds, 30000);
    QStringList words;
    for (const CheckStep& step : outcome.steps) {
        words << step.step;
        EXPECT_TRUE(step.ok) << checkLine(step).toStdString();
    }
    // Settings reports one line and every later stage two: serial opened and MAC answered,
    // discovery sent and answered, link connected and heartbeat answered.
    EXPECT_EQ(words, QStringList({"settings", "serial", "serial", "discovery", "discovery", "link", "link"}));
    EXPECT_THAT(outcome.transcript().toStdString(),
                testing::ContainsRegex("serial: +OK +/dev/pts/[0-9]+ opened\n"
                                       "serial: +OK +QueryMac answered: the display's MAC is 02:00:4C:0A:5E:01\n"
                                       "discovery: OK +FindHost sent to 127\\.0\\.0\\.1:[0-9]+\n"
                                       "discovery: OK +the display answered: 127\\.0\\.0\\.1, link port [0-9]+\n"
                                       "link: +OK +connected to 127\\.0\\.0\\.1:[0-9]+\n"
                                       "link: +OK +the display answered the heartbeat$"));
    // Only heartbeats went to the display: no reply to its requests, no favourites.
    ASSERT_FALSE(outcome.linkCells.empty());
    // The display sent GetCpuName and OpenApp; no reply to either may appear, only the check's own
    // heartbeats.
    for (const auto& cell : outcome.linkCells)
        EXPECT_EQ(cell->code(), Heartbeat) << cell->code();
    EXPECT_EQ(outcome.openRequests, 0);
    // The MAC is remembered as the program remembers it.
    EXPECT_EQ(SettingMac::instance().mac(), "2:0:76:10:94:1");
}

// Each case differs from the full pass by one field and gets 2 s; the test checks the result code,
// that the last step line names the cause, and that nothing but heartbeats reached the display.
TEST(LinkCheck, EachFailureEndsWithItsCodeAndNamesItsCause)
{
    struct Case {
        Situation situation;
        CheckResult result;
        const char* lastLine; // a regular expression
    };
    // In the last case the link comes up fully, yet the result is CheckResult::Settings while the
    // last line is still the heartbeat one, so the unusable setting shows in the result code and
    // not as a final step.
    const Case cases[] = {
        {{.what = "the port does not exist", .portMissing = true}, CheckResult::Serial,
         "^serial: +FAIL .*no-serial-port: Not a directory - check \\[serial\\] port in settings\\.ini"},
        {{.what = "the board is silent", .boardAnswers = false}, CheckResult::NoMac,
         "^serial: +FAIL no answer to QueryMac within 2 s - check that the display is on"},
        {{.what = "no display answers FindHost", .displayAnswers = false}, CheckResult::NoDiscoveryAnswer,
         "^discovery: FAIL no answer to FindHost \\(sent to 127\\.0\\.0\\.1:[0-9]+\\) within 2 s - check"},
        {{.what = "the discovery port is taken", .discoveryPortTaken = true}, CheckResult::NoDiscoveryAnswer,
         "^discovery: FAIL UDP port [0-9]+ cannot be used, so no FindHost was sent - check what holds UDP port"},
        {{.what = "the display refuses the link", .refusesLink = true}, CheckResult::NoLink,
         "^link: +FAIL no connection to 127\\.0\\.0\\.1:[0-9]+ within 2 s - check that no firewall"},
        {{.what = "the heartbeat goes unanswered", .answersHeartbeat = false}, CheckResult::NoLink,
         "^link: +FAIL connected, but the display did not answer the heartbeat within 2 s"},
        {{.what = "linked, with a setting the program cannot use", .extraSettings = "[server]\nbroadcast_subnets=maybe\n"},
         CheckResult::Settings, "^link: +OK +the display answered the heartbeat$"},
    };
    // runCheck builds a fresh board, display and settings file for every case.
    for (const Case& c : cases) {
        const Outcome outcome = runCheck(c.situation, std::chrono::seconds(2));
        const std::string transcript = outcome.transcript().toStdString();
        EXPECT_EQ(outcome.result, c.result) << c.situation.what << '\n' << transcript;
        // ASSERT stops the test here, because steps.back() on an empty vector would be undefined.
        ASSERT_FALSE(outcome.steps.empty()) << c.situation.what;
        EXPECT_THAT(checkLine(outcome.steps.back()).toStdString(), testing::ContainsRegex(c.lastLine))
            << c.situation.what << '\n' << transcript;
        for (const auto& cell : outcome.linkCells)
            EXPECT_EQ(cell->code(), Heartbeat) << c.situation.what;
    }
}
