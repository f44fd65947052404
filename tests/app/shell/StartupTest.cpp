/*
 * Tests startup: the version built from the compiler's date text, the command-line options
 * answered before the toolkit starts, the font scale's point-size rules and the toolkit
 * preparation. The answer and checkRequest helpers put a program name in front of the arguments,
 * as argv would hold one, and hand them to Startup. Several tests change state shared by the whole
 * process: the scale singleton, the application name, the codec and the user's autostart entry.
 */
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTextCodec>
#include <chrono>
#include <optional>
#include <utility>
#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "AppVersion.h"
#include "CorvaneVersion.h"
#include "FontScaleRatio.h"
#include "Logging.h"
#include "Startup.h"
#include "autostart.h"
#include "paths.h"

// The version is "2.", then the year's last two digits, the month number and the day, each
// zero-padded, then "-D"; empty or null text gives zeros throughout, and an unrecognised month
// gives month 00 while year and day still come through.
TEST(Version, ComesFromTheCompilerDateText)
{
    struct Case {
        const char* date;
        const char* version;
    };
    const Case cases[] = {
        {"Jul  7 2022", "2.22.07.07-D"},
        {"Jan 10 2023", "2.23.01.10-D"},
        {"Dec 31 2099", "2.99.12.31-D"},
        {"Feb  1 2000", "2.00.02.01-D"},
        {"jul  7 2022", "2.22.00.07-D"}, // month names are compared case-sensitively
        {"", "2.00.00.00-D"},
        {nullptr, "2.00.00.00-D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versionFromBuildDate(c.date), QByteArray(c.version)) << (c.date ? c.date : "null");
}

TEST(Version, ProgramAndPackageShareTheConfiguredVersion)
{
    // The About box shows the program's version without "-D"; the package carries CORVANE_VERSION.
    EXPECT_EQ(versionFromBuildDate(CORVANE_BUILD_DATE), QByteArray(CORVANE_VERSION "-D"));
    // Qt's expressions: GoogleTest's own are too simple for this in the Windows build.
    EXPECT_TRUE(QRegularExpression(R"(^2\.[0-9]{2}\.[01][0-9]\.[0-3][0-9]$)").match(CORVANE_VERSION).hasMatch())
        << CORVANE_VERSION;
}

namespace {
struct Answer {
    std::optional<int> exitCode;
    std::string output;
    std::string errors;
};

// An empty optional from answerCommandLine means the arguments are left for the toolkit, so the
// result has no exit code and no text; otherwise isError decides whether the text goes to errors
// or to output.
Answer answer(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "/usr/bin/corvane-assistant");
    const auto answer = Startup::answerCommandLine(int(arguments.size()), const_cast<char**>(arguments.data()));
    if (!answer)
        return {};
    if (answer->isError)
        return {answer->exitCode, "", answer->text};
    return {answer->exitCode, answer->text, ""};
}

// Returns the seconds a --check run should wait, or nothing when no check was asked for.
std::optional<std::chrono::seconds> checkRequest(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "corvane-assistant");
    return Startup::checkRequest(int(arguments.size()), const_cast<char**>(arguments.data()));
}

} // namespace

TEST(CommandLine, HelpAndVersionAnswerAndEverythingElseGoesToTheToolkit)
{
    const Answer help = answer({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, testing::StartsWith("Usage: corvane-assistant [OPTION]\n"));
    EXPECT_THAT(help.output, testing::HasSubstr("--version"));
    // The folders named are this system's own: the application folder and the data folder.
    EXPECT_THAT(help.output, testing::HasSubstr(QDir::toNativeSeparators(QString::fromStdString(platform::applicationFolder())).toStdString()));
    EXPECT_THAT(help.output, testing::HasSubstr(QDir::toNativeSeparators(preferredDataFolderPath()).toStdString()));
    EXPECT_EQ(answer({"-h"}).output, help.output);

    // Toolkit options before --version do not stop the answer, so the version still prints with
    // exit code 0.
    const Answer version = answer({"-platform", "offscreen", "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "Corvane assistant " CORVANE_VERSION "\n");
    EXPECT_EQ(answer({"-v"}).output, version.output);

    // No arguments, a toolkit option alone and an option Startup does not know all get no answer,
    // leaving them to the toolkit.
    for (const auto& arguments : {std::vector<const char*>{}, {"-platform", "offscreen"}, {"--reverse"}}) {
        const Answer none = answer(arguments);
        EXPECT_FALSE(none.exitCode.has_value());
        EXPECT_EQ(none.output, "");
    }
}

TEST(CommandLine, RegisterAutostartWritesThisUsersEntryForThisExecutableAndEnds)
{
    // Runs the registration for real, so this test writes the current user's autostart entry.
    const Answer registered = answer({"--register-autostart"});
    EXPECT_EQ(registered.exitCode, 0);
    EXPECT_EQ(registered.output, "");
    // In place already: the entry starts this very executable.
    EXPECT_EQ(platform::registerAutostart("Corvane assistant", platform::executablePath()),
              platform::AutostartResult::Unchanged);
    EXPECT_THAT(answer({"--help"}).output, testing::HasSubstr("--register-autostart"));
}

TEST(CommandLine, CheckTakesItsSecondsAndAMisusedOneIsRefusedOnStderr)
{
    using std::chrono::seconds;
    // --check alone waits 45 seconds; --seconds may give its value separately or after '=', before
    // or after --check. None of these gets an answer, so startup goes on.
    const std::pair<std::vector<const char*>, std::optional<seconds>> accepted[] = {
        {{"--check"}, seconds(45)},
        {{"--check", "--seconds", "30"}, seconds(30)},
        {{"--seconds=600", "--check"}, seconds(600)},
        {{"-platform", "offscreen", "--check", "--seconds", "1"}, seconds(1)},
        {{}, std::nullopt},
    };
    for (const auto& [arguments, expected] : accepted) {
        const Answer none = answer(arguments);
        EXPECT_FALSE(none.exitCode.has_value()) << none.errors;
        EXPECT_EQ(none.output + none.errors, "");
        EXPECT_EQ(checkRequest(arguments), expected);
    }

    // Refused forms exit with 1 and write only to standard error: --seconds without --check, and
    // any value that is not a whole number from 1 to 600, including a missing one, which is quoted
    // as empty.
    const std::pair<std::vector<const char*>, const char*> refused[] = {
        {{"--seconds", "30"}, "corvane-assistant: --seconds goes with --check\n"},
        {{"--check", "--seconds", "0"}, "not \"0\""},
        {{"--check", "--seconds", "601"}, "not \"601\""},
        {{"--check", "--seconds", "ten"}, "not \"ten\""},
        {{"--check", "--seconds=-5"}, "not \"-5\""},
        {{"--check", "--seconds"}, "corvane-assistant: --seconds needs a whole number of seconds from 1 to 600, not \"\"\n"},
    };
    for (const auto& [arguments, error] : refused) {
        const Answer refusal = answer(arguments);
        EXPECT_EQ(refusal.exitCode, 1) << error;
        EXPECT_EQ(refusal.output, "") << error;
        EXPECT_THAT(refusal.errors, testing::HasSubstr(error));
    }

    // The help names the check and the exit codes a script reads.
    const Answer help = answer({"--check", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, testing::HasSubstr("--check [--seconds N]"));
    EXPECT_THAT(help.output, testing::HasSubstr("0 linked to the display, 2 settings, 3 serial port, 4 no MAC"));
}

TEST(FontScaleRatio, SizesAreRoundedOrTruncatedByTheScale)
{
    struct Case {
        int size;
        double scale;
        int rounded;
        int truncated;
    };
    // Both divide the size by the scale; rounded takes the nearest whole point and truncated drops
    // the fraction, so 14 at 1.2 is 11.67, giving 12 and 11, and 15 at 2.0 is 7.5, giving 8 and 7.
    // A scale of zero or below leaves the size unchanged.
    const Case cases[] = {
        {12, 1.0, 12, 12}, {12, 1.2, 10, 10}, {14, 1.2, 12, 11}, {16, 1.5, 11, 10},
        {15, 2.0, 8, 7},   {12, 0.0, 12, 12}, {12, -1.0, 12, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontScaleRatio::roundedPointSize(c.size, c.scale), c.rounded) << c.size << "/" << c.scale;
        EXPECT_EQ(FontScaleRatio::truncatedPointSize(c.size, c.scale), c.truncated) << c.size << "/" << c.scale;
    }
}

TEST(FontScaleRatio, AppliesTheScaledFontToAWidget)
{
    // The measured scale is saved first and set back at the end, because every later test reads
    // the same singleton.
    FontScaleRatio* ratio = FontScaleRatio::instance();
    EXPECT_EQ(ratio, FontScaleRatio::instance());
    const double measured = ratio->value();
    ratio->setValue(1.2);
    QLabel label;
    ratio->applyFont("Helvetica", 12, &label);
    EXPECT_EQ(label.font().family(), "Helvetica");
    EXPECT_EQ(label.font().pointSize(), 10);
    ratio->setValue(measured);
}

TEST(Startup, PreparesCodecNameFontAndVersion)
{
    // The date text passed here decides appVersion instead of the build's own date; the codec,
    // name and font set here stay for the rest of the process.
    Startup::prepareToolkit("Jul  7 2022");
    EXPECT_EQ(QTextCodec::codecForLocale()->name(), "UTF-8");
    EXPECT_EQ(QApplication::applicationName(), "Corvane assistant");
    EXPECT_EQ(appVersion(), "2.22.07.07-D");
    // The embedded font is the application's default at 9 pixels.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pixelSize(), 9);
}
