#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the installed packaged apps are registered. Linux: the folders where Flatpak
// ($XDG_DATA_HOME/flatpak/exports/share/applications, /var/lib/flatpak/exports/share/applications)
// and Snap (/var/lib/snapd/desktop/applications) export their apps' .desktop files. Windows: the
// current user's classes key, as a path below HKEY_CURRENT_USER ("Software\\Classes").
std::vector<std::string> packagedAppSources();

// A read-only view of the installed packaged apps shaped like the registry's class keys:
// one key per app, named "AppX" + the app id, whose "Application" values are
// ApplicationName, ApplicationDescription, ApplicationIcon (icon file path, empty when none is
// found), ApplicationCompany and AppUserModelID. Not thread-safe: one poller uses it.
class PackagedAppRegistry {
public:
    explicit PackagedAppRegistry(std::vector<std::string> sources = packagedAppSources());
    ~PackagedAppRegistry();
    PackagedAppRegistry(const PackagedAppRegistry&) = delete;
    PackagedAppRegistry& operator=(const PackagedAppRegistry&) = delete;

    // Number of keys (on Windows: of every sub-key of the classes key). On Linux only the
    // folders' own times are read unless one of them moved.
    std::uint32_t subKeyCount();
    // The names of the keys that start with "AppX", sorted.
    std::vector<std::string> subKeyNames();
    // The values of a key's Application part (at least the five above when the app is
    // complete), indirect strings resolved; empty when there is no such key.
    std::optional<std::map<std::string, std::string>> applicationValues(const std::string& keyName);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
