#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Folders where Flatpak ($XDG_DATA_HOME/flatpak/exports/share/applications,
// /var/lib/flatpak/exports/share/applications) and Snap (/var/lib/snapd/desktop/applications)
// export the .desktop files of installed apps.
std::vector<std::string> packagedAppExportFolders();

// A read-only view of the installed packaged apps shaped like the registry's class keys:
// one key per app, named "AppX" + the app id, whose "Application" values are
// ApplicationName, ApplicationDescription, ApplicationIcon (icon file path, empty when none is
// found), ApplicationCompany and AppUserModelID. Not thread-safe: one poller uses it.
class PackagedAppRegistry {
public:
    explicit PackagedAppRegistry(std::vector<std::string> exportFolders = packagedAppExportFolders());
    ~PackagedAppRegistry();
    PackagedAppRegistry(const PackagedAppRegistry&) = delete;
    PackagedAppRegistry& operator=(const PackagedAppRegistry&) = delete;

    // Number of keys. Only the folders' own times are read unless one of them moved.
    std::uint32_t subKeyCount();
    // The key names, sorted.
    std::vector<std::string> subKeyNames();
    // The five values of a key's Application part; empty when there is no such key.
    std::optional<std::map<std::string, std::string>> applicationValues(const std::string& keyName);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
