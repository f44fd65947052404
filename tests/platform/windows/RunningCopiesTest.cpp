/*
 * Checks closeRunningCopies and whyNotReplaceable against real processes. A helper executable is
 * copied under the same file name into two folders and started twice. One copy quits when asked,
 * and the other keeps a DLL file open and does not listen. Each copy creates a ready file once it
 * is running. The test then checks that copies are matched by full path, however the path is
 * spelled, and that a listening copy exits on its own. A deaf copy is ended after the wait, and
 * its hold on the file goes with it.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include <windows.h>

#include "WinFixtures.h"
#include "running_copies.h"

namespace {

using namespace std::chrono_literals;

std::wstring standInProgram()
{
    const std::wstring self = wintest::executablePath();
    // Takes everything up to and including the last backslash of the test's own path; with no
    // backslash at all, npos + 1 wraps to 0 and only the file name remains.
    return self.substr(0, self.find_last_of(L'\\') + 1) + L"stand-in-program.exe";
}

bool exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool eventually(const std::function<bool()>& condition)
{
    // Up to 600 checks 100 ms apart, about 60 s in all, plus one final check after the last sleep.
    for (int i = 0; i < 600; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return condition();
}

// A copy of the stand-in program at `program`, started with `arguments`.
struct Started {
    PROCESS_INFORMATION process{};
    explicit Started(const std::wstring& program, const std::wstring& arguments)
    {
        // The program path is quoted because the folders contain spaces; CreateProcessW may write
        // into the command line, hence the mutable data().
        std::wstring commandLine = L"\"" + program + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        EXPECT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &process));
    }
    ~Started()
    {
        // hProcess stays null when CreateProcessW failed, because process is value-initialised; a
        // copy that is already gone just fails to terminate.
        if (process.hProcess) {
            TerminateProcess(process.hProcess, 9);
            WaitForSingleObject(process.hProcess, 10000);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
    }
    bool running() const { return WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT; }
    DWORD exitCode() const
    {
        DWORD code = 0;
        // If the process is still running after 30 s, the code read is STILL_ACTIVE, not an exit
        // code.
        WaitForSingleObject(process.hProcess, 30000);
        GetExitCodeProcess(process.hProcess, &code);
        return code;
    }
};

std::wstring upper(std::wstring text)
{
    CharUpperBuffW(text.data(), DWORD(text.size()));
    return text;
}

} // namespace

TEST(RunningCopiesWindows, CopiesAreFoundByTheirFullPathAskedToQuitThenEnded)
{
    wintest::TempFolder folder;
    const std::wstring first = folder.file(L"Ёлка первая");
    const std::wstring second = folder.file(L"zweite Kopie");
    ASSERT_TRUE(CreateDirectoryW(first.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(second.c_str(), nullptr));
    // Two programs with the same file name in different folders: only the one asked for goes.
    const std::wstring listening = first + L"\\assistant.exe";
    const std::wstring deaf = second + L"\\assistant.exe";
    ASSERT_TRUE(CopyFileW(standInProgram().c_str(), listening.c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(standInProgram().c_str(), deaf.c_str(), FALSE));
    const std::wstring held = second + L"\\Qt5Core.dll";
    // An empty file that the deaf copy keeps open through --hold.
    HANDLE make = CreateFileW(held.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(make, INVALID_HANDLE_VALUE);
    CloseHandle(make);

    Started a(listening, L"--quit-on-request --ready \"" + first + L"\\ready\"");
    Started b(deaf, L"--hold \"" + held + L"\" --ready \"" + second + L"\\ready\"");
    // Both ready files must exist before the checks, so that both copies are running and the file
    // is held.
    ASSERT_TRUE(eventually([&] { return exists(first + L"\\ready") && exists(second + L"\\ready"); }));

    EXPECT_THAT(platform::whyNotReplaceable(wintest::narrow(held)), testing::Not(testing::IsEmpty()));
    // A missing file and a file nobody holds both give an empty reason.
    EXPECT_EQ(platform::whyNotReplaceable(wintest::narrow(second + L"\\not there.dll")), "");
    EXPECT_EQ(platform::whyNotReplaceable(wintest::narrow(first + L"\\ready")), "");

    // The path as an installer may spell it: other case, forward slashes.
    std::string asked = wintest::narrow(upper(listening));
    for (char& c : asked)
        if (c == '\\')
            c = '/';
    // The listening copy is asked for by an upper-case path with forward slashes, yet only it is
    // found, and it quits within 30 s.
    const platform::ClosingReport quit = platform::closeRunningCopies(asked, 30s);
    EXPECT_EQ(quit.found, 1);
    EXPECT_EQ(quit.asked, 1);
    EXPECT_EQ(quit.quit, 1);
    EXPECT_EQ(quit.ended, 0);
    EXPECT_THAT(quit.problems, testing::IsEmpty());
    EXPECT_EQ(a.exitCode(), 0u) << "ended as asked, not by force";
    EXPECT_TRUE(b.running());

    // A copy that does not listen (an earlier version) is ended once the wait is over.
    const platform::ClosingReport ended = platform::closeRunningCopies(wintest::narrow(deaf), 200ms);
    EXPECT_EQ(ended.found, 1);
    EXPECT_EQ(ended.asked, 0);
    EXPECT_EQ(ended.ended, 1);
    EXPECT_THAT(ended.problems, testing::ElementsAre(testing::HasSubstr("cannot be asked to quit")));
    EXPECT_FALSE(b.running());
    // The hold may outlast the ended process briefly, so the check polls.
    EXPECT_TRUE(eventually([&] { return platform::whyNotReplaceable(wintest::narrow(held)).empty(); }));

    // Once both copies are gone, nothing matches the path.
    const platform::ClosingReport none = platform::closeRunningCopies(wintest::narrow(deaf), 200ms);
    EXPECT_EQ(none.found, 0);
}
