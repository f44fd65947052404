/*
 * Tests the check report. checkLine and resultLine format report lines, firstFailure picks the
 * overall result from the steps, and encode/decode turn a report into text and back for exchange
 * between a running copy and an asking copy. It also covers the CheckSteps helpers for MAC text
 * and target lists, and runningCopyReport, which builds a whole report from a LinkState. Each
 * CheckResult has an exit code that appears in the result line.
 */
#include <gmock/gmock.h>

#include <QString>

#include "CheckReport.h"
#include "CheckSteps.h"
#include "LinkState.h"
#include "RunningCopyReport.h"
#include "Settings.h"

TEST(CheckReport, LinesNameTheStepTheVerdictAndForAFailureWhatToCheck)
{
    // The step name is padded to one column. Advice appears only on a failed step, so "unused" is
    // absent from the passing line.
    EXPECT_EQ(checkLine({"serial", true, "/dev/ttyS0 opened", "unused", CheckResult::Linked}),
              "serial:    OK   /dev/ttyS0 opened");
    EXPECT_EQ(checkLine({"discovery", false, "no answer", "the firewall", CheckResult::NoDiscoveryAnswer}),
              "discovery: FAIL no answer - check the firewall");
    // The result line appends the exit code of the CheckResult: 0 for Linked, 4 for NoMac. An
    // empty text makes NoMac use its own description.
    EXPECT_EQ(resultLine(CheckResult::Linked, "linked to the display at 127.0.0.1:4000 in 3 s"),
              "result:    OK   linked to the display at 127.0.0.1:4000 in 3 s (exit code 0)");
    EXPECT_EQ(resultLine(CheckResult::NoMac, QString()),
              "result:    FAIL no answer from the display's board on the serial line (exit code 4)");
}

TEST(CheckReport, ResultIsTheFirstFailure)
{
    // The settings file does not exist, yet the settings step passes, as the assertion below
    // requires.
    const CheckStep settings = CheckSteps::settings(Settings(QStringLiteral("/nonexistent/settings.ini")));
    const CheckStep serialFault = CheckSteps::serialNotOpened("/dev/ttyS0", "/dev/ttyS0: No such file or directory");
    const CheckStep mac = CheckSteps::macAnswered("2:0:76:10:94:1");
    const CheckStep noAnswer = CheckSteps::findHostNotAnswered("127.0.0.1:61234", 61234, 11111, std::chrono::seconds(30));
    const CheckStep silent = CheckSteps::heartbeatNotAnswered(std::chrono::seconds(30));
    ASSERT_TRUE(settings.ok) << settings.details.toStdString();
    // The result comes from the first failing step, or Linked when none fails. With both noAnswer
    // and silent failing, the earlier noAnswer decides NoDiscoveryAnswer.
    EXPECT_EQ(firstFailure({settings, mac}), CheckResult::Linked);
    EXPECT_EQ(firstFailure({settings, serialFault}), CheckResult::Serial);
    EXPECT_EQ(firstFailure({settings, mac, noAnswer, silent}), CheckResult::NoDiscoveryAnswer);
    EXPECT_EQ(firstFailure({settings, mac, silent}), CheckResult::NoLink);
    EXPECT_EQ(firstFailure({CheckSteps::macNotAnswered("COM1", std::chrono::seconds(5))}), CheckResult::NoMac);
}

TEST(CheckReport, TravelsWholeBetweenCopiesAndAnythingElseIsRefused)
{
    CheckReport report;
    report.steps = {{"settings", true, "a\tb\nc", "", CheckResult::Linked},
                    {"serial", false, QString::fromUtf8("COM3: Zugriff verweigert \xe2\x80\x93 belegt"), "the port",
                     CheckResult::Serial}};
    report.result = CheckResult::Serial;
    report.summary = "the serial port";
    const QByteArray bytes = encodeCheckReport(report);
    const auto back = decodeCheckReport(bytes);
    ASSERT_TRUE(back.has_value()) << bytes.toStdString();
    ASSERT_EQ(back->steps.size(), 2u);
    // Tabs and line ends inside a text become blanks; everything else arrives as it was.
    EXPECT_EQ(back->steps[0].details, "a b c");
    EXPECT_EQ(back->steps[1].details, report.steps[1].details);
    EXPECT_FALSE(back->steps[1].ok);
    EXPECT_EQ(back->steps[1].advice, "the port");
    EXPECT_EQ(back->result, CheckResult::Serial);
    EXPECT_EQ(back->summary, "the serial port");

    // Rejected in turn: an empty input, a text without the header, a report without its final line
    // end, one without a result, a result that is not an exit code of the check, a non-numeric
    // result, an unknown verdict, a later form number and a step after the result. The Serial
    // result is written as "result\t3", which the replacements rely on.
    const QByteArray refused[] = {
        QByteArray(),
        "done\n",
        bytes.left(bytes.size() - 1),                                   // cut before its last line end
        bytes.left(bytes.indexOf("result")),                            // no result
        QByteArray(bytes).replace("result\t3", "result\t1"),            // not an exit code of the check
        QByteArray(bytes).replace("result\t3", "result\tx"),
        QByteArray(bytes).replace("\tFAIL\t", "\tMAYBE\t"),
        QByteArray(bytes).replace("corvane-check 1", "corvane-check 2"), // a later form
        bytes + "step\tlink\tOK\tlate\t\n",                             // a step after the result
    };
    for (const QByteArray& text : refused)
        EXPECT_FALSE(decodeCheckReport(text).has_value()) << text.toStdString();
}

TEST(CheckReport, DisplayMacIsShownAsTheDisplayShowsIt)
{
    // Each decimal field becomes two uppercase hex digits, for example 76 to 4C and 94 to 5E. Text
    // with three fields, or with a field above 255 such as 256, is returned unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"2:0:76:10:94:1", "02:00:4C:0A:5E:01"},
        {"255:0:9:10:99:100", "FF:00:09:0A:63:64"},
        {"1:2:3", "1:2:3"},
        {"1:2:3:4:5:256", "1:2:3:4:5:256"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(CheckSteps::displayMac(text), shown) << text;
}

TEST(CheckReport, DiscoveryTargetsAreNamedOnceEach)
{
    // Duplicates are dropped while the first order is kept, and each target gets the port. An
    // empty list gives empty text.
    EXPECT_EQ(CheckSteps::targetList({"192.168.1.255", "127.0.0.1", "192.168.1.255"}, 61234),
              "192.168.1.255:61234, 127.0.0.1:61234");
    EXPECT_EQ(CheckSteps::targetList({}, 61234), "");
}

TEST(CheckReport, RunningCopyAnswersFromItsLinkState)
{
    const Settings settings(QStringLiteral("/nonexistent/settings.ini"));
    const QDateTime at(QDate(2026, 5, 6), QTime(7, 8, 11));
    LinkState linked;
    linked.serial = {"/dev/ttyS0", true, ""};
    linked.mac = {true, "2:0:76:10:94:1"};
    linked.link = {true, "192.168.1.20", 5000, at, ""};
    LinkState serialMissing;
    serialMissing.serial = {"/dev/ttyS0", false, "/dev/ttyS0: No such file or directory"};
    // The MAC is not known in this run, but a remembered value is, and the serial line quotes it
    // in the display form.
    serialMissing.mac = {false, "2:0:76:10:94:1"};
    LinkState silentBoard;
    silentBoard.serial = {"/dev/ttyS0", true, ""};
    LinkState searching = linked;
    searching.link = {false, "", 0, at, "connection refused"};
    searching.discovery = {true, at};
    LinkState reconnecting = searching;
    reconnecting.discovery = {};

    struct Case {
        const char* what;
        LinkState state;
        bool portBound;
        CheckResult result;
        const char* lastLine;
    };
    // Each case fixes the result and the start of the last step's line. The "discovery port taken"
    // case reuses the searching state, and only the unbound port changes the discovery line.
    const Case cases[] = {
        {"linked", linked, true, CheckResult::Linked, "link:      OK   connected to 192.168.1.20:5000 since 2026-05-06 07:08:11"},
        {"serial port missing", serialMissing, true, CheckResult::Serial,
         "serial:    FAIL no answer to QueryMac yet (the last run's MAC was 02:00:4C:0A:5E:01) - check that the display is on"},
        {"board silent", silentBoard, true, CheckResult::NoMac, "serial:    FAIL no answer to QueryMac yet - check"},
        {"searching", searching, true, CheckResult::NoDiscoveryAnswer,
         "discovery: FAIL FindHost sent to 127.0.0.1:61234 since 2026-05-06 07:08:11, no answer yet; the link went down "
         "at 2026-05-06 07:08:11 (connection refused) - check"},
        {"discovery port taken", searching, false, CheckResult::NoDiscoveryAnswer,
         "discovery: FAIL UDP port 11111 cannot be used, so no FindHost was sent"},
        {"connecting again", reconnecting, true, CheckResult::NoLink,
         "link:      FAIL not connected to the display yet; the link went down at 2026-05-06 07:08:11 (connection refused)"},
    };
    for (const Case& c : cases) {
        // The third argument is the text of the discovery targets, and the fourth says whether the
        // discovery UDP port could be bound.
        const CheckReport report = runningCopyReport(c.state, settings, "127.0.0.1:61234", c.portBound);
        EXPECT_EQ(report.result, c.result) << c.what;
        ASSERT_FALSE(report.steps.empty()) << c.what;
        EXPECT_EQ(report.steps.front().step, "settings") << c.what;
        EXPECT_THAT(checkLine(report.steps.back()).toStdString(), testing::StartsWith(c.lastLine)) << c.what;
        // What the asking copy decodes is what the running copy found.
        const auto back = decodeCheckReport(encodeCheckReport(report));
        ASSERT_TRUE(back.has_value()) << c.what;
        EXPECT_EQ(back->result, report.result) << c.what;
        EXPECT_EQ(back->steps.size(), report.steps.size()) << c.what;
    }
    // Even with empty target text, a linked state gives a summary that names the host and port of
    // the link.
    EXPECT_EQ(runningCopyReport(linked, settings, "", true).summary, "linked to the display at 192.168.1.20:5000");
}
