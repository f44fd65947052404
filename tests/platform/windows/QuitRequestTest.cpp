/*
 * Checks the quit-request listener on Windows. The listener creates a named event for this process
 * and calls back on its own thread each time the event is set. The event carries a protected DACL
 * with exactly two entries, one for SYSTEM and one for Administrators. The event disappears with
 * the listener. If an event of that name already exists, the listener refuses it and never calls
 * back. Requests collects the callbacks so the test thread can wait for them.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <windows.h>
#include <aclapi.h>

#include "WinFixtures.h"
#include "quit_request.h"

namespace {

// Counts the listener's calls, which come on its own thread.
class Requests {
public:
    // Runs on the listener's thread; the notify happens under the lock, so a waiter cannot miss
    // the change.
    void add()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_count;
        _changed.notify_all();
    }
    // Waits up to 30 s; the predicate covers counts reached before the wait began and spurious
    // wakeups, and false means the count never reached the target.
    bool reach(int count)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(30), [&] { return _count >= count; });
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _count;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _count = 0;
};

std::wstring ownEventName()
{
    return wintest::wide(platform::quitEventName(GetCurrentProcessId()));
}

bool sidIs(PSID sid, WELL_KNOWN_SID_TYPE type)
{
    // SECURITY_MAX_SID_SIZE fits any well-known SID; these builtin SIDs need no domain.
    BYTE known[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof known;
    return CreateWellKnownSid(type, nullptr, known, &size) && EqualSid(sid, known);
}

} // namespace

TEST(QuitRequestWindows, EverySetOfTheCopysOwnEventIsOneRequest)
{
    Requests requests;
    platform::QuitRequestListener listener([&] { requests.add(); });
    ASSERT_TRUE(listener.listening());
    EXPECT_EQ(listener.channel(), "Global\\Corvane assistant quit " + std::to_string(GetCurrentProcessId()));

    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, ownEventName().c_str());
    ASSERT_NE(event, nullptr);
    // A second SetEvent after the first has been handled brings the count to 2, so every set is a
    // separate request.
    ASSERT_TRUE(SetEvent(event));
    EXPECT_TRUE(requests.reach(1));
    ASSERT_TRUE(SetEvent(event));
    EXPECT_TRUE(requests.reach(2));
    CloseHandle(event);
}

TEST(QuitRequestWindows, OnlySystemAndAdministratorsMayOpenTheEvent)
{
    platform::QuitRequestListener listener([] {});
    ASSERT_TRUE(listener.listening());
    HANDLE event = OpenEventW(READ_CONTROL, FALSE, ownEventName().c_str());
    ASSERT_NE(event, nullptr);
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // GetSecurityInfo allocates the descriptor, which is freed with LocalFree below; dacl points
    // into that descriptor, so it is used only before the free.
    ASSERT_EQ(GetSecurityInfo(event, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                              &descriptor),
              DWORD(ERROR_SUCCESS));
    ASSERT_NE(dacl, nullptr);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ASSERT_TRUE(GetSecurityDescriptorControl(descriptor, &control, &revision));
    // A protected DACL takes no inherited entries.
    EXPECT_TRUE(control & SE_DACL_PROTECTED) << "entries inherited from the namespace would let others in";

    bool system = false;
    bool administrators = false;
    EXPECT_EQ(dacl->AceCount, 2);
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        ACCESS_ALLOWED_ACE* ace = nullptr;
        ASSERT_TRUE(GetAce(dacl, i, reinterpret_cast<void**>(&ace)));
        EXPECT_EQ(ace->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
        // Each entry must grant at least GENERIC_ALL or EVENT_MODIFY_STATE.
        EXPECT_NE(ace->Mask & (GENERIC_ALL | EVENT_MODIFY_STATE), 0u);
        // The entry's SID starts at SidStart, inside the entry itself.
        PSID sid = &ace->SidStart;
        system = system || sidIs(sid, WinLocalSystemSid);
        administrators = administrators || sidIs(sid, WinBuiltinAdministratorsSid);
        EXPECT_TRUE(sidIs(sid, WinLocalSystemSid) || sidIs(sid, WinBuiltinAdministratorsSid)) << "entry " << i;
    }
    EXPECT_TRUE(system);
    EXPECT_TRUE(administrators);
    LocalFree(descriptor);
    CloseHandle(event);
}

TEST(QuitRequestWindows, TheEventGoesWithTheListenerAndOneMadeBeforeItIsRefused)
{
    {
        platform::QuitRequestListener listener([] {});
        ASSERT_TRUE(listener.listening());
    }
    // Nothing stays set for a later copy that gets the same process id.
    EXPECT_EQ(OpenEventW(EVENT_MODIFY_STATE, FALSE, ownEventName().c_str()), nullptr);

    // Someone else's event under the name could carry any security and any state.
    HANDLE squatter = CreateEventW(nullptr, FALSE, TRUE, ownEventName().c_str());
    // The squatting event is auto-reset and created already set, so if the listener adopted it, a
    // request would arrive at once; the count of 0 below rules that out.
    ASSERT_NE(squatter, nullptr);
    Requests requests;
    {
        platform::QuitRequestListener listener([&] { requests.add(); });
        // The listener reports that it is not listening instead of waiting on an event it did not
        // make.
        EXPECT_FALSE(listener.listening());
    }
    EXPECT_EQ(requests.count(), 0);
    CloseHandle(squatter);
}
