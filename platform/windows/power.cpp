/*
 * Puts the machine to sleep from a background thread; prepareSuspend first enables the shutdown
 * privilege in the process token, which SetSuspendState requires. g_suspending lets only one
 * request run at a time: a call made while one is in flight returns at once, and the thread clears
 * the flag when SetSuspendState returns. Failures reach the caller as text built by reasonText.
 */
#include "power.h"

#include "stand_in.h"
#include "wide.h"

#include <atomic>
#include <exception>
#include <thread>

#include <windows.h>
#include <powrprof.h>

namespace platform {
namespace {

std::string reasonText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length ? wide::toUtf8(text, int(length)) : std::string();
    LocalFree(text);
    // System messages end in a line break, so trailing spaces and line breaks are cut before the
    // code is appended, giving text like "Access is denied. (error 5)".
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    return reason + " (error " + std::to_string(error) + ")";
}

std::atomic<bool> g_suspending{false};

} // namespace

std::string prepareSuspend()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return "cannot open the process token: " + reasonText(GetLastError());
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    std::string problem;
    if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
        problem = "cannot look up the shutdown privilege: " + reasonText(GetLastError());
    else if (!AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr))
        problem = "cannot enable the shutdown privilege: " + reasonText(GetLastError());
    // Success with ERROR_NOT_ALL_ASSIGNED: the account does not hold the privilege at all.
    else if (const DWORD error = GetLastError(); error != ERROR_SUCCESS)
        problem = "the shutdown privilege is not granted to this user: " + reasonText(error);
    CloseHandle(token);
    return problem;
}

void suspendMachine(std::function<void(const std::string& reason)> onFailure)
{
    if (stand_in::record("sleep"))
        return;
    // exchange sets the flag and returns its old value, so of two calls made together only one
    // starts a thread.
    if (g_suspending.exchange(true))
        return;
    try {
        std::thread([onFailure = std::move(onFailure)] {
            // Sleep, not hibernation, with wake-up events left on so the display can wake the PC.
            const bool slept = SetSuspendState(FALSE, FALSE, FALSE);
            // The error is read at once, before anything else can change the thread's last error.
            const DWORD error = GetLastError();
            g_suspending = false;
            if (slept || !onFailure)
                return;
            try {
                onFailure("SetSuspendState failed: " + reasonText(error));
            } catch (...) {
                // Nowhere left to report it; the thread must not take the program with it.
            }
        }).detach();
    } catch (const std::exception& error) {
        // The thread never started, so nothing else would clear the flag; it is cleared here to
        // let later requests run.
        g_suspending = false;
        if (onFailure)
            onFailure(std::string("cannot start the suspend thread: ") + error.what());
    }
}

} // namespace platform
