#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the installed packaged apps are registered on this machine, in the backend's own terms
// (tests hand their fixture places instead).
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

    // Number of keys (the backend may count more than the app keys); a cheap reading that
    // changes whenever an app is added or removed.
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
