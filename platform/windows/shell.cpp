/*
 * Opens documents, starts detached programs and activates packaged apps through the Windows shell
 * and process APIs. Each entry point first hands a one-line description of the action to
 * stand_in::record. When that call returns true, the function reports success without acting.
 * startDetached builds its command line with appendQuoted, so every argument survives the C
 * runtime's parsing.
 */
#include "shell.h"

#include "com.h"
#include "stand_in.h"
#include "wide.h"

#include <windows.h>
#include <shellapi.h>
#include <shobjidl.h>

namespace platform {
namespace {

// One argument quoted so that the C runtime's command-line parser gives it back unchanged:
// backslashes are literal except before a quote, where they and the quote are escaped.
void appendQuoted(std::wstring& commandLine, const std::wstring& argument)
{
    if (!commandLine.empty())
        commandLine += L' ';
    // Arguments without whitespace or quotes are appended bare. An empty argument falls through
    // and becomes "".
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        commandLine += argument;
        return;
    }
    commandLine += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Example: a\"b becomes "a\\\"b": the one backslash is doubled and a third escapes the
        // quote.
        if (c == L'"')
            commandLine.append(backslashes * 2 + 1, L'\\');
        else
            commandLine.append(backslashes, L'\\');
        backslashes = 0;
        commandLine += c;
    }
    commandLine.append(backslashes * 2, L'\\');
    commandLine += L'"';
}

} // namespace

bool open(const std::string& target)
{
    // An empty target is refused before anything is recorded.
    if (target.empty())
        return false;
    if (stand_in::record("open " + target))
        return true;
    const std::wstring file = wide::fromUtf8(target);
    return win::inShellApartment([&] {
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof info;
        // The call's thread may end at once: the opening finishes before the call returns,
        // also when a shell handler does it.
        info.fMask = SEE_MASK_NOASYNC;
        info.lpVerb = L"open";
        info.lpFile = file.c_str();
        info.nShow = SW_SHOWNORMAL;
        return ShellExecuteExW(&info) != FALSE;
    });
}

bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& workingFolder)
{
    if (program.empty())
        return false;
    std::string line = "start " + program;
    for (const auto& argument : arguments)
        line += ' ' + argument;
    if (stand_in::record(line))
        return true;
    std::wstring commandLine;
    appendQuoted(commandLine, wide::fromUtf8(program));
    for (const auto& argument : arguments)
        appendQuoted(commandLine, wide::fromUtf8(argument));
    const std::wstring folder = wide::fromUtf8(workingFolder);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The null application name makes the first token, the quoted program, the one started.
    // CreateProcessW may write into the command line, hence data(). No handles are inherited, and
    // an empty folder means the caller's current folder.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_PROCESS_GROUP | CREATE_UNICODE_ENVIRONMENT, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return false;
    // Both handles are released at once; the child keeps running without ties to this process.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

int launchPackaged(const std::string& appId)
{
    // Returns 0 on activation, -1 when the activation manager cannot be created, and -2 for an
    // empty id or a failed activation.
    if (appId.empty())
        return -2;
    if (stand_in::record("activate " + appId))
        return 0;
    win::ComScope com;
    win::ComPtr<IApplicationActivationManager> manager;
    if (FAILED(CoCreateInstance(CLSID_ApplicationActivationManager, nullptr, CLSCTX_LOCAL_SERVER,
                                IID_IApplicationActivationManager, manager.putVoid())))
        return -1;
    DWORD processId = 0;
    const std::wstring id = wide::fromUtf8(appId);
    // The new process's id is received but not returned.
    return SUCCEEDED(manager->ActivateApplication(id.c_str(), nullptr, AO_NONE, &processId)) ? 0 : -2;
}

} // namespace platform
