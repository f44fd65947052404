/*
 * Finds the desktop's accent colour as an opaque 0xAABBGGRR value. On GNOME it runs gsettings for
 * the interface's accent-color name and maps that name through a fixed palette; elsewhere it reads
 * AccentColor from Plasma's kdeglobals. desktopAccentColor picks the path from the colon-separated
 * desktop list, and both paths end in windowsColor, so callers get one byte order whichever
 * desktop answered. A missing file, a failed program, an unknown name or a malformed value gives
 * no colour.
 */
#include "sysinfo.h"

#include <KConfig>
#include <KConfigGroup>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "textfiles.h"

// posix_spawnp is handed the program's own environment through this, so gsettings sees the same
// variables as this process.
extern char** environ;

namespace platform {
namespace {
using namespace textfiles;

// Packs red into the low byte, then green, then blue, with alpha 255: red 0x10, green 0x20, blue
// 0x30 give 0xFF302010.
constexpr std::uint32_t windowsColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return 0xFF000000u | (blue << 16) | (green << 8) | red;
}

// Compares wanted with each colon-separated name exactly: "ubuntu:GNOME" matches GNOME,
// "GNOME-Classic" alone does not, and an empty list matches nothing.
bool desktopIs(const std::string& names, std::string_view wanted)
{
    std::string_view rest = names;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        if (rest.substr(0, colon) == wanted)
            return true;
        if (colon == std::string_view::npos)
            break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

// "r,g,b" (as Plasma writes it) or "#rrggbb".
std::optional<std::uint32_t> parseColor(std::string_view text)
{
    text = trim(text);
    // The hex form needs exactly six digits after '#': "#102030" gives red 0x10, green 0x20, blue
    // 0x30.
    if (text.size() == 7 && text.front() == '#') {
        const auto rgb = parseUnsigned(text.substr(1), 16);
        if (!rgb)
            return std::nullopt;
        return windowsColor((*rgb >> 16) & 0xFF, (*rgb >> 8) & 0xFF, *rgb & 0xFF);
    }
    std::array<std::uint32_t, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto comma = text.find(',');
        // The first two parts must end in a comma and the third must not, so both "1,2" and
        // "1,2,3,4" are refused.
        if ((i < 2) == (comma == std::string_view::npos))
            return std::nullopt;
        const auto value = parseUnsigned(trim(text.substr(0, comma)));
        // Each part is trimmed and capped at 255: "10, 20, 30" becomes 0xFF1E140A.
        if (!value || *value > 255)
            return std::nullopt;
        parts[i] = std::uint32_t(*value);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return windowsColor(parts[0], parts[1], parts[2]);
}

std::optional<std::uint32_t> plasmaAccentColor(const SystemContext& context)
{
    const std::string path = context.desktopConfigFolder + "/kdeglobals";
    // An absent or unreadable file gives no colour before KConfig is asked.
    if (::access(path.c_str(), R_OK) != 0)
        return std::nullopt;
    const KConfig config(QString::fromStdString(path), KConfig::SimpleConfig);
    const QString value = config.group("General").readEntry("AccentColor", QString());
    if (value.isEmpty())
        return std::nullopt;
    return parseColor(value.toStdString());
}

// GNOME's accent names and their palette values.
std::optional<std::uint32_t> gnomePaletteColor(std::string_view name)
{
    struct Entry {
        std::string_view name;
        std::uint32_t rgb;
    };
    static constexpr Entry palette[] = {
        {"blue", 0x3584e4}, {"teal", 0x2190a4},   {"green", 0x3a944a},
        {"yellow", 0xc88800}, {"orange", 0xed5b00}, {"red", 0xe62d42},
        {"pink", 0xd56199}, {"purple", 0x9141ac}, {"slate", 0x6f8396},
    };
    for (const Entry& entry : palette) {
        if (entry.name == name)
            return windowsColor((entry.rgb >> 16) & 0xFF, (entry.rgb >> 8) & 0xFF, entry.rgb & 0xFF);
    }
    return std::nullopt;
}

// Runs program with arguments and returns its standard output when it exits with 0 in time.
std::optional<std::string> captureOutput(const std::string& program, std::vector<std::string> arguments,
                                         std::chrono::milliseconds timeout)
{
    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of the child, except the copy that dup2 makes as its
    // standard output.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }

    std::string output;
    bool timedOut = false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Reads until end of file, polling with only the time left, so a silent child cannot hold the
    // caller past the deadline; EINTR retries either step.
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd descriptor{pipeFds[0], POLLIN, 0};
        const int ready = ::poll(&descriptor, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        char buffer[512];
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        output.append(buffer, std::size_t(n));
    }
    ::close(pipeFds[0]);
    // A child that overran is killed first, so the wait below does not block on it; the child is
    // reaped in either case.
    if (timedOut)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A timeout, a death by signal or a non-zero exit gives no output, even when some was read.
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

std::optional<std::uint32_t> gnomeAccentColor(const SystemContext& context)
{
    const auto output = captureOutput(context.gsettingsProgram,
                                      {"get", "org.gnome.desktop.interface", "accent-color"},
                                      std::chrono::seconds(1));
    if (!output)
        return std::nullopt;
    std::string_view name = trim(*output);
    // gsettings prints a string value in single quotes, such as 'blue'; they are stripped before
    // the palette lookup.
    if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'')
        name = name.substr(1, name.size() - 2);
    return gnomePaletteColor(name);
}
} // namespace

std::optional<std::uint32_t> desktopAccentColor(const SystemContext& context)
{
    // Any desktop list without GNOME, Plasma or not, falls back to reading kdeglobals.
    if (desktopIs(context.currentDesktop, "GNOME"))
        return gnomeAccentColor(context);
    return plasmaAccentColor(context);
}

} // namespace platform
