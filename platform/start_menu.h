#pragma once

#include <string>
#include <vector>

namespace platform {

// The folders whose entries make up the Start menu, user's first: $XDG_DATA_HOME/applications,
// then <dir>/applications of each $XDG_DATA_DIRS entry (default /usr/local/share:/usr/share).
// Flatpak and Snap export folders are left out (those apps are packaged apps); duplicates once.
std::vector<std::string> startMenuFolders();

// True for a folder where Flatpak or Snap export their apps' .desktop files.
bool isPackagedExportFolder(const std::string& folder);

} // namespace platform
