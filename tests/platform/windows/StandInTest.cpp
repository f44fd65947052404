#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "WinFixtures.h"
#include "power.h"
#include "shell.h"

using wintest::TempFolder;

namespace {

std::string contents(const std::wstring& file)
{
    std::ifstream in(file.c_str(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// With a stand-in log set, opening, starting, activating and sleeping are only written down.
TEST(StandInTest, EveryCallThatWouldLeaveTheProgramIsOnlyRecorded)
{
    const TempFolder folder;
    const std::wstring log = folder.file(L"stand-in.log");
    ASSERT_TRUE(SetEnvironmentVariableW(L"CORVANE_STAND_IN_LOG", log.c_str()));

    const std::string absent = wintest::narrow(folder.file(L"absent.exe"));
    EXPECT_TRUE(platform::open(wintest::narrow(folder.path())));
    EXPECT_TRUE(platform::open("https://example.org/a"));
    EXPECT_TRUE(platform::startDetached(absent, {"--flag", "two words"}));
    EXPECT_EQ(platform::launchPackaged("Example.Calc_1!App"), 0);
    // The shutdown privilege is the process's own: enabling it suspends nothing.
    EXPECT_EQ(platform::prepareSuspend(), "");
    std::vector<std::string> failures;
    platform::suspendMachine([&](const std::string& reason) { failures.push_back(reason); });
    EXPECT_TRUE(failures.empty());
    // Nothing to open is still refused before anything is recorded.
    EXPECT_FALSE(platform::open(""));
    EXPECT_EQ(platform::launchPackaged(""), -2);

    SetEnvironmentVariableW(L"CORVANE_STAND_IN_LOG", nullptr);
    EXPECT_EQ(contents(log), "open " + wintest::narrow(folder.path()) + "\nopen https://example.org/a\nstart " + absent
                                 + " --flag two words\nactivate Example.Calc_1!App\nsleep\n");
    // Without it the real call runs again: a program that does not exist cannot be started.
    EXPECT_FALSE(platform::startDetached(absent, {}));
}

// A log that cannot be written still keeps the call from happening.
TEST(StandInTest, AnUnwritableLogStillStandsIn)
{
    const TempFolder folder;
    // A folder where the file should be: it cannot be opened for appending, even by an administrator.
    const std::wstring log = folder.file(L"log-is-a-folder");
    ASSERT_TRUE(CreateDirectoryW(log.c_str(), nullptr));
    ASSERT_TRUE(SetEnvironmentVariableW(L"CORVANE_STAND_IN_LOG", log.c_str()));
    EXPECT_TRUE(platform::startDetached(wintest::narrow(folder.file(L"absent.exe")), {}));
    std::vector<std::string> failures;
    platform::suspendMachine([&](const std::string& reason) { failures.push_back(reason); });
    EXPECT_TRUE(failures.empty());
    SetEnvironmentVariableW(L"CORVANE_STAND_IN_LOG", nullptr);
}

} // namespace
