#include "start_menu.h"

#include "paths.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {
std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// A folder where Flatpak or Snap export their apps' .desktop files.
bool isPackagedExportFolder(const std::string& folder)
{
    const std::string path = withoutTrailingSlashes(folder);
    return path.find("/flatpak/exports/share") != std::string::npos
        || path.rfind("/var/lib/snapd/desktop", 0) == 0;
}

} // namespace

// $XDG_DATA_HOME/applications, then <dir>/applications of each $XDG_DATA_DIRS entry (default
// /usr/local/share:/usr/share), without the Flatpak and Snap export folders.
std::vector<std::string> startMenuFolders()
{
    std::vector<std::string> folders;
    auto add = [&folders](const std::string& dataDir) {
        if (dataDir.empty() || dataDir.front() != '/' || isPackagedExportFolder(dataDir))
            return;
        const std::string folder = withoutTrailingSlashes(dataDir) + "/applications";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    add(commonAppDataFolder());
    for (const auto& dataDir : systemDataFolders())
        add(dataDir);
    return folders;
}

} // namespace platform
