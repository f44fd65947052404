#include "shell.h"

#include "desktop_entry.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <memory>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

bool looksLikeUrl(const std::string& target)
{
    const auto colon = target.find("://");
    if (colon == std::string::npos || colon == 0)
        return false;
    return std::all_of(target.begin(), target.begin() + long(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

// How long the opener's verdict is awaited. Openers that hand over to a running desktop end
// at once; one still busy after this long has found a program and runs it in the foreground.
constexpr std::chrono::seconds kVerdictLimit {4};

// Starts program in a session of its own and waits up to kVerdictLimit for it to end: false when
// it could not start or ended with a failure status, true when it succeeded or is still running
// (it is then reaped in the background whenever it ends).
bool runForVerdict(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGMASK;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;
#endif
    posix_spawnattr_setflags(&attributes, flags);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return false;

    auto verdict = std::make_shared<std::promise<bool>>();
    std::future<bool> outcome = verdict->get_future();
    std::thread([pid, verdict] {
        int status = 0;
        pid_t ended = -1;
        while ((ended = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        // Reaped elsewhere: nothing says it failed.
        verdict->set_value(ended != pid || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    }).detach();
    if (outcome.wait_for(kVerdictLimit) != std::future_status::ready)
        return true;
    return outcome.get();
}

bool xdgOpen(const std::string& target)
{
    return runForVerdict("xdg-open", {target});
}

bool openDesktopEntry(const std::string& path)
{
    const auto entry = readDesktopEntry(path);
    if (!entry || entry->hidden)
        return false;
    if (entry->type == "Link")
        return !entry->url.empty() && xdgOpen(entry->url);
    if (entry->arguments.empty())
        return false;
    const std::vector<std::string> args(entry->arguments.begin() + 1, entry->arguments.end());
    return startDetached(entry->arguments.front(), args, entry->path);
}

} // namespace

bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& workingFolder)
{
    QStringList args;
    for (const auto& a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args, QString::fromStdString(workingFolder));
}

bool startAsDesktopUser(const std::string& program)
{
    return !program.empty() && startDetached(program, {});
}

bool open(const std::string& target)
{
    if (target.empty())
        return false;
    if (looksLikeUrl(target))
        return xdgOpen(target);
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return false;
    if (S_ISREG(st.st_mode) && isDesktopFile(target))
        return openDesktopEntry(target);
    if (S_ISREG(st.st_mode) && ::access(target.c_str(), X_OK) == 0)
        return startDetached(std::filesystem::absolute(target).string(), {});
    // An absolute path can never be taken for an option of xdg-open.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(target, error);
    return !error && xdgOpen(absolute.string());
}

int launchPackaged(const std::string& appId)
{
    if (appId.empty() || appId.front() == '-')
        return -2;
    const bool flatpak = std::count(appId.begin(), appId.end(), '.') >= 2;
    return startDetached(flatpak ? "flatpak" : "snap", {"run", appId}) ? 0 : -1;
}

} // namespace platform
