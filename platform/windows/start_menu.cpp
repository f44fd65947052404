/*
 * Lists the current user's and all users' Programs folders as UTF-8 paths with forward slashes,
 * asking the shell for each known folder in turn; a folder the shell cannot give is left out.
 */
#include "start_menu.h"

#include "wide.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace platform {
namespace {
std::string knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)) && path)
        folder = wide::toUtf8(path);
    // The shell allocates the path even on failure, so it is freed on every path; a null pointer
    // is accepted.
    CoTaskMemFree(path);
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    return folder;
}
} // namespace

// The user's and all users' Programs folders.
std::vector<std::string> startMenuFolders()
{
    std::vector<std::string> folders;
    for (const auto* id : {&FOLDERID_Programs, &FOLDERID_CommonPrograms}) {
        std::string folder = knownFolder(*id);
        // The second folder is skipped when it equals the first, so a shared location is listed
        // once.
        if (!folder.empty() && (folders.empty() || folders.front() != folder))
            folders.push_back(std::move(folder));
    }
    return folders;
}

} // namespace platform
