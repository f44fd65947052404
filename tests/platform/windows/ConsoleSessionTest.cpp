#include <gmock/gmock.h>

#include <mutex>
#include <vector>

#include <windows.h>
#include <wtsapi32.h>

#include "console_session.h"

// The Windows session watch. The system's own session changes cannot be made here (Wine has one
// session, at the console), so the test sends the watch's window the messages Windows sends it
// and checks what it makes of each; the initial state is Wine's real answer.
namespace {

HWND watchWindow()
{
    return FindWindowExW(HWND_MESSAGE, nullptr, L"CorvaneAssistantConsoleSession", nullptr);
}

DWORD ownSession()
{
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return session;
}

TEST(ConsoleSessionWindows, FollowsTheConsoleThroughTheSessionMessages)
{
    std::mutex lock;
    std::vector<bool> changes;
    platform::ConsoleSession session([&](bool active) {
        std::lock_guard guard(lock);
        changes.push_back(active);
    });
    // Wine runs every program in the session at its console.
    ASSERT_TRUE(session.active()) << session.source();
    EXPECT_THAT(session.source(), testing::HasSubstr("Windows session " + std::to_string(ownSession())));
    const HWND window = watchWindow();
    ASSERT_NE(window, nullptr);

    struct Step {
        const char* what;
        WPARAM event;
        DWORD session;
        bool activeAfter;
    };
    const DWORD own = ownSession();
    const std::vector<Step> steps = {
        {"another user's session comes to the console", WTS_CONSOLE_DISCONNECT, own, false},
        {"this session comes back", WTS_CONSOLE_CONNECT, own, true},
        {"locking keeps the console", WTS_SESSION_LOCK, own, true},
        {"leaving again", WTS_CONSOLE_DISCONNECT, own, false},
        // Any other message asks the system again: here the console is this session's.
        {"unlocking asks the system", WTS_SESSION_UNLOCK, own, true},
        {"a connect about another session asks the system too", WTS_CONSOLE_CONNECT, own + 1, true},
    };
    std::vector<bool> expected;
    for (const Step& step : steps) {
        // Sent, not posted: handled on the watch's thread before the call returns.
        SendMessageW(window, WM_WTSSESSION_CHANGE, step.event, LPARAM(step.session));
        EXPECT_EQ(session.active(), step.activeAfter) << step.what;
        if (expected.empty() ? !step.activeAfter : expected.back() != step.activeAfter)
            expected.push_back(step.activeAfter);
    }
    std::lock_guard guard(lock);
    EXPECT_EQ(changes, expected);
}

TEST(ConsoleSessionWindows, EndingTheWatchClosesItsWindow)
{
    {
        platform::ConsoleSession session([](bool) {});
        EXPECT_NE(watchWindow(), nullptr);
    }
    EXPECT_EQ(watchWindow(), nullptr);
}

} // namespace
