/*
 * Finds the program's own path and folder, and the per-user, machine-wide, temporary and cache
 * folders, each returned with forward slashes. Environment variables set by the session come
 * first, with the shell's known folders as the fallback. The runtime and config folders reuse the
 * temporary and roaming data folders.
 */
#include "paths.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "wide.h"

namespace platform {
namespace {
std::string shellFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    // Any failure gives an empty string, which systemDataFolders turns into an empty list.
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return wide::forwardSlashes(wide::toUtf8(path));
}
} // namespace

std::string executablePath()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (n == 0)
            return {};
        // An n equal to the buffer size means the path was cut short, so the buffer doubles (260,
        // 520, 1040 and so on) until the whole path fits.
        if (n < buffer.size())
            return wide::toUtf8(buffer.data(), int(n));
        buffer.resize(buffer.size() * 2);
    }
}

std::string applicationFolder()
{
    // CORVANE_APP_DIR, when it is set and not empty, replaces the executable's folder.
    if (std::string overridden = wide::environment(L"CORVANE_APP_DIR"); !overridden.empty())
        return wide::forwardSlashes(overridden);
    const std::string path = wide::forwardSlashes(executablePath());
    const auto slash = path.rfind('/');
    // Example: C:/Apps/x/run.exe gives C:/Apps/x, and a path with no slash gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The user's roaming application data: %APPDATA% as the session sets it, else the shell's answer.
std::string commonAppDataFolder()
{
    if (std::string appData = wide::environment(L"APPDATA"); !appData.empty())
        return wide::forwardSlashes(appData);
    return shellFolder(CSIDL_APPDATA);
}

std::vector<std::string> systemDataFolders()
{
    std::string all = shellFolder(CSIDL_COMMON_APPDATA);
    return all.empty() ? std::vector<std::string>{} : std::vector<std::string>{all};
}

std::string machineDataFolder()
{
    if (std::string programData = wide::environment(L"ProgramData"); !programData.empty())
        return wide::forwardSlashes(programData);
    return shellFolder(CSIDL_COMMON_APPDATA);
}

std::vector<std::string> systemConfigFolders()
{
    return {};
}

std::string tempFolder()
{
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathW(MAX_PATH + 1, path);
    // GetTempPathW returns zero on failure and a length above the buffer when the path does not
    // fit; both cases give the fixed C:/Windows/Temp.
    return n == 0 || n > MAX_PATH ? std::string("C:/Windows/Temp") : wide::forwardSlashes(wide::toUtf8(path, int(n)));
}

std::string runtimeFolder()
{
    return tempFolder();
}

std::string configFolder()
{
    return commonAppDataFolder();
}

// The user's local (non-roaming) application data: %LOCALAPPDATA% as the session sets it, else
// the shell's answer. A cache stays on this machine and out of a roaming profile.
std::string cacheFolder()
{
    if (std::string local = wide::environment(L"LOCALAPPDATA"); !local.empty())
        return wide::forwardSlashes(local);
    return shellFolder(CSIDL_LOCAL_APPDATA);
}

} // namespace platform
