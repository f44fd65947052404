#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "paths.h"

namespace platform {

// $XDG_CURRENT_DESKTOP, or empty.
std::string currentDesktopNames();

// Where the system readers (sysinfo.h, netinfo.h) look on Linux. The default is the real
// machine; tests point the roots at fixture trees. Callers outside the platform layer only
// pass a context along.
struct SystemContext {
    std::string procRoot = "/proc";
    std::string sysRoot = "/sys";
    std::string etcRoot = "/etc";
    std::string runRoot = "/run";
    std::string usrRoot = "/usr";
    // The desktop's configuration folder, where kdeglobals lives.
    std::string desktopConfigFolder = configFolder();
    // Colon-separated desktop names, as in $XDG_CURRENT_DESKTOP.
    std::string currentDesktop = currentDesktopNames();
    // Program asked for the GNOME accent colour.
    std::string gsettingsProgram = "gsettings";
    // Lists the interfaces' IP addresses as (interface name, address) pairs; empty means the
    // system's own list.
    std::function<std::vector<std::pair<std::string, std::string>>()> listInterfaceAddresses;
};

} // namespace platform
