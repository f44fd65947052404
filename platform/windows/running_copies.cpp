/*
 * Finds every other running process whose image is the given executable, asks each to quit through
 * its named quit event, waits for all of them against one shared deadline, then terminates the
 * ones still running. Each matching process's query handle is opened while the snapshot is walked
 * and kept until that process is accounted for, so the process checked, asked, waited on and ended
 * stays the same one. Counts and readable problem lines are collected in ClosingReport.
 * whyNotReplaceable tells whether a file can be opened exclusively for writing and deleting.
 */
#include "running_copies.h"

#include "quit_request.h"
#include "wide.h"

#include <vector>

#include <windows.h>
#include <tlhelp32.h>

namespace platform {
namespace {

// Turns a Windows error code into text. Trailing CR, LF and spaces are trimmed, and unknown codes
// fall back to "system error". The code is always appended, so error 5 gives "<system text> (error
// 5)".
std::string systemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length > 0 ? std::wstring(text, length) : std::wstring();
    if (text)
        LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' '))
        message.pop_back();
    std::string result = wide::toUtf8(message);
    return (result.empty() ? std::string("system error") : result) + " (error " + std::to_string(error) + ")";
}

// The full, long form of a path, so that a short (8.3) or relative spelling still matches.
std::wstring fullLongPath(const std::wstring& path)
{
    std::vector<wchar_t> full(MAX_PATH);
    // With a buffer that is too small, the return value is the size needed including the
    // terminator. That value is never below the buffer's size, so a second call with n + 1
    // characters is made.
    DWORD n = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (n >= full.size()) {
        full.resize(n + 1);
        n = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
    }
    // If the path cannot be resolved, it is kept as given. GetLongPathNameW fails for a path that
    // does not exist, so the result then stays in its full short form.
    std::wstring result = n > 0 && n < full.size() ? std::wstring(full.data(), n) : path;
    std::vector<wchar_t> longer(result.size() + MAX_PATH);
    const DWORD m = GetLongPathNameW(result.c_str(), longer.data(), DWORD(longer.size()));
    if (m > 0 && m < longer.size())
        result.assign(longer.data(), m);
    return result;
}

bool samePath(const std::wstring& a, const std::wstring& b)
{
    // Ordinal comparison that ignores case (the TRUE), as Windows paths do. An empty image path
    // from a failed query never equals a non-empty target.
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_EQUAL;
}

std::wstring imagePath(HANDLE process)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    // The buffer grows fourfold, up to four attempts: 260, 1040, 4160 and then 16640 characters.
    // Any other error, or running out of attempts, gives an empty path.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD size = DWORD(buffer.size());
        if (QueryFullProcessImageNameW(process, 0, buffer.data(), &size))
            return std::wstring(buffer.data(), size);
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
        buffer.resize(buffer.size() * 4);
    }
    return {};
}

// Copies of other users and sessions can only be ended with the debug privilege, which an
// elevated administrator and SYSTEM hold but have switched off.
void enableDebugPrivilege()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // The result of the adjustment is not checked. If the privilege stays off, the later
    // OpenProcess for termination fails and is reported as a problem.
    if (LookupPrivilegeValueW(nullptr, SE_DEBUG_NAME, &privileges.Privileges[0].Luid))
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    CloseHandle(token);
}

// One matching process: its id, and the query and synchronize handle opened during enumeration,
// which must be closed exactly once.
struct Copy {
    DWORD id = 0;
    HANDLE handle = nullptr;
};

std::string processName(DWORD id)
{
    return "process " + std::to_string(id);
}

} // namespace

ClosingReport closeRunningCopies(const std::string& executablePath, std::chrono::milliseconds wait)
{
    ClosingReport report;
    // The target goes through the same normalization as each image path below, so both sides are
    // compared in the same form.
    const std::wstring target = fullLongPath(wide::nativeSeparators(wide::fromUtf8(executablePath)));
    enableDebugPrivilege();

    std::vector<Copy> copies;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        report.problems.push_back("cannot list the running processes: " + systemMessage(GetLastError()));
        return report;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        const DWORD id = entry.th32ProcessID;
        // Id 0 is the idle process, and the caller itself must not be ended.
        if (id == 0 || id == GetCurrentProcessId())
            continue;
        // This handle keeps the process id from being reused until it is closed, so the process
        // asked, waited for and ended below is the one whose image was checked here.
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id);
        // Processes this user cannot open are skipped silently and are not counted in found.
        if (!process)
            continue;
        if (!samePath(fullLongPath(imagePath(process)), target)) {
            CloseHandle(process);
            continue;
        }
        ++report.found;
        copies.push_back({id, process});
    }
    CloseHandle(snapshot);

    // Every copy is asked before any wait starts, so all copies shut down at the same time rather
    // than one after another.
    for (const Copy& copy : copies) {
        const std::wstring name = wide::fromUtf8(quitEventName(copy.id));
        // Only the right to set the event is requested. Opening fails when the copy has no
        // listener, or when the event's security (SYSTEM and Administrators only) refuses this
        // user. Either case is recorded as a problem.
        HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str());
        if (!event) {
            report.problems.push_back(processName(copy.id) + " cannot be asked to quit (" + wide::toUtf8(name)
                                      + "): " + systemMessage(GetLastError()));
            continue;
        }
        if (SetEvent(event))
            ++report.asked;
        else
            report.problems.push_back(processName(copy.id) + " cannot be asked to quit: " + systemMessage(GetLastError()));
        CloseHandle(event);
    }

    // One deadline covers all copies. With wait = 5000 ms and a first copy that takes 3000 ms, the
    // second copy is waited for at most 2000 ms. Once the deadline has passed, each wait is 0 and
    // only checks whether the copy has exited.
    const ULONGLONG deadline = GetTickCount64() + ULONGLONG(wait.count());
    std::vector<Copy> remaining;
    for (const Copy& copy : copies) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < deadline ? DWORD(deadline - now) : 0;
        if (WaitForSingleObject(copy.handle, left) == WAIT_OBJECT_0) {
            ++report.quit;
            CloseHandle(copy.handle);
        } else {
            // The handle is not closed here; it keeps the id bound to this process for the
            // termination step.
            remaining.push_back(copy);
        }
    }

    for (const Copy& copy : remaining) {
        // The process id still names the same process: the handle above keeps it.
        HANDLE killable = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, copy.id);
        if (!killable) {
            report.problems.push_back(processName(copy.id) + " did not quit and cannot be ended: "
                                      + systemMessage(GetLastError()));
        } else if (!TerminateProcess(killable, 1) && WaitForSingleObject(killable, 0) != WAIT_OBJECT_0) {
            report.problems.push_back(processName(copy.id) + " did not quit and cannot be ended: "
                                      + systemMessage(GetLastError()));
        } else if (WaitForSingleObject(killable, 10000) == WAIT_OBJECT_0) {
            ++report.ended;
        } else {
            report.problems.push_back(processName(copy.id) + " was ended but has not gone yet");
        }
        if (killable)
            CloseHandle(killable);
        // The enumeration handle is closed only after the termination attempt, whatever its
        // outcome.
        CloseHandle(copy.handle);
    }
    return report;
}

std::string whyNotReplaceable(const std::string& path)
{
    // An empty result means the file may be replaced. A missing file or folder also counts as
    // replaceable.
    const std::wstring file = wide::nativeSeparators(wide::fromUtf8(path));
    // Replacing needs write and delete access with nobody else holding the file: a running
    // program's image or a file opened without sharing refuses exactly this.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return {};
    }
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return {};
    return systemMessage(error);
}

} // namespace platform
