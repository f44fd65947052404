/*
 * Resolves the program's per-user and system folders from the XDG variables, HOME and TMPDIR,
 * using their usual defaults when a variable is unset or empty. The application folder comes from
 * an override variable or else from the executable's own location.
 */
#include "paths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {
std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string home()
{
    // An unset or empty HOME gives "/", so the home-based defaults become "/.config", "/.cache"
    // and "/.local/share".
    std::string h = env("HOME");
    return h.empty() ? std::string("/") : h;
}

std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> folders;
    std::size_t start = 0;
    // Runs one step past the last colon so the final piece is taken; empty pieces are dropped, so
    // "/a::/b:" gives "/a" and "/b".
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}
} // namespace

std::string executablePath()
{
    char buffer[PATH_MAX];
    // readlink writes no terminator, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, std::size_t(n)) : std::string();
}

std::string applicationFolder()
{
    // A non-empty override variable wins over the executable's location.
    if (std::string overridden = env("CORVANE_APP_DIR"); !overridden.empty())
        return overridden;
    const std::string path = executablePath();
    if (path.empty())
        return {};
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    std::string folder = path.substr(0, slash);
    // The executable's folder is not writable by users nor meant for configuration.
    static const std::string installed = "/usr/bin";
    // A folder ending in "/usr/bin" maps to the etc subfolder of its prefix: "/opt/x/usr/bin"
    // gives a folder under "/opt/x/etc", and "/usr/bin" one under "/etc".
    if (folder.size() >= installed.size() && folder.compare(folder.size() - installed.size(), installed.size(), installed) == 0)
        return folder.substr(0, folder.size() - installed.size()) + "/etc/corvane-assistant";
    return folder;
}

std::string commonAppDataFolder()
{
    std::string data = env("XDG_DATA_HOME");
    return data.empty() ? home() + "/.local/share" : data;
}

std::vector<std::string> systemDataFolders()
{
    std::string list = env("XDG_DATA_DIRS");
    return splitList(list.empty() ? std::string("/usr/local/share:/usr/share") : list);
}

std::string machineDataFolder()
{
    // Always empty on this platform.
    return {};
}

std::vector<std::string> systemConfigFolders()
{
    std::string list = env("XDG_CONFIG_DIRS");
    return splitList(list.empty() ? std::string("/etc/xdg") : list);
}

std::string tempFolder()
{
    std::string tmp = env("TMPDIR");
    return tmp.empty() ? std::string("/tmp") : tmp;
}

std::string runtimeFolder()
{
    std::string runtime = env("XDG_RUNTIME_DIR");
    // Without XDG_RUNTIME_DIR the temporary folder serves, which is itself TMPDIR or /tmp.
    return runtime.empty() ? tempFolder() : runtime;
}

std::string configFolder()
{
    std::string config = env("XDG_CONFIG_HOME");
    return config.empty() ? home() + "/.config" : config;
}

std::string cacheFolder()
{
    std::string cache = env("XDG_CACHE_HOME");
    return cache.empty() ? home() + "/.cache" : cache;
}

} // namespace platform
