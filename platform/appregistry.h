#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the installed packaged apps are registered on this machine, in the backend's own terms
// (tests hand their fixture places instead).
std::vector<std::string> packagedAppSources();

// An installed packaged app.
struct PackagedApp {
    std::string key;         // names the app among the registered ones: "AppX" + its id
    std::string name;        // localized
    std::string description; // localized; may be empty
    std::string logo;        // its logo's picture file; empty when none is found
    std::string company;
    std::string appId;       // what launchPackaged() (shell.h) starts
};

// A read-only view of the installed packaged apps. Not thread-safe: one poller uses it.
class PackagedAppRegistry {
public:
    explicit PackagedAppRegistry(std::vector<std::string> sources = packagedAppSources());
    ~PackagedAppRegistry();
    PackagedAppRegistry(const PackagedAppRegistry&) = delete;
    PackagedAppRegistry& operator=(const PackagedAppRegistry&) = delete;

    // A cheap reading that changes whenever an app is added or removed (the number of entries
    // where the apps are registered, which may count more than the apps).
    std::uint32_t changeCount();
    // The keys of the registered apps, sorted.
    std::vector<std::string> appKeys();
    // An app by its key; empty when there is no such app or its registration is incomplete.
    std::optional<PackagedApp> app(const std::string& key);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
