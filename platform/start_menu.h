#pragma once

#include <string>
#include <vector>

namespace platform {

// The folders whose shortcuts make up the Start menu, the user's own first, each once. Folders
// where packaged apps are registered are left out (those apps come from appregistry.h).
std::vector<std::string> startMenuFolders();

} // namespace platform
