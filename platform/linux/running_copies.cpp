/*
 * Finds other processes running the given executable by scanning /proc and holds each through a
 * pidfd. It sends SIGTERM to all of them, then waits for them against one shared deadline. Copies
 * still running get SIGKILL, and every outcome is counted in a ClosingReport. The pidfd keeps
 * signals and waits aimed at the process that was checked, even if its id is later reused.
 */
#include "running_copies.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "textfiles.h"

namespace platform {
namespace {

struct Copy {
    pid_t id = 0;
    int handle = -1; // a pidfd: it names this process for good, whatever its id later names
};

std::string executableOf(pid_t id)
{
    char buffer[4096];
    const std::string link = "/proc/" + std::to_string(id) + "/exe";
    // An unreadable link, as for a process that has gone, yields no text.
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, std::size_t(n)) : std::string();
}

bool runs(pid_t id, const std::string& executablePath)
{
    const std::string executable = executableOf(id);
    // A program whose file was replaced or removed while it ran still counts as a copy of it.
    return executable == executablePath || executable == executablePath + " (deleted)";
}

int openProcess(pid_t id)
{
    // Gives -1 when the process cannot be opened, as when it has already exited.
    return int(::syscall(SYS_pidfd_open, id, 0));
}

bool sendSignal(const Copy& copy, int signal)
{
    return ::syscall(SYS_pidfd_send_signal, copy.handle, signal, nullptr, 0) == 0;
}

bool endsWithin(const Copy& copy, int milliseconds)
{
    // A pidfd becomes readable when its process ends, so readiness means the copy has quit.
    pollfd entry{copy.handle, POLLIN, 0};
    for (;;) {
        const int r = ::poll(&entry, 1, milliseconds);
        // An interrupted poll is retried with the same timeout; a timeout or any other error
        // returns false.
        if (r >= 0 || errno != EINTR)
            return r > 0;
    }
}

std::string processName(pid_t id)
{
    return "process " + std::to_string(id);
}

} // namespace

ClosingReport closeRunningCopies(const std::string& executablePath, std::chrono::milliseconds wait)
{
    ClosingReport report;
    std::vector<Copy> copies;
    for (const std::string& entry : textfiles::listFolder("/proc")) {
        const auto id = textfiles::parseUnsigned(entry);
        // Entries that are not numbers, such as "self", are skipped, and so is this process
        // itself.
        if (!id || pid_t(*id) == ::getpid() || !runs(pid_t(*id), executablePath))
            continue;
        Copy copy{pid_t(*id), openProcess(pid_t(*id))};
        // Checked again once held: the id may have gone to another program in between.
        if (copy.handle < 0 || !runs(copy.id, executablePath)) {
            if (copy.handle >= 0)
                ::close(copy.handle);
            continue;
        }
        // found counts only copies held through a pidfd and confirmed after opening.
        ++report.found;
        copies.push_back(copy);
    }

    for (const Copy& copy : copies) {
        // On failure, errno from the signal call gives the reason.
        if (sendSignal(copy, SIGTERM))
            ++report.asked;
        else
            report.problems.push_back(processName(copy.id) + " cannot be asked to quit: " + std::strerror(errno));
    }

    // All copies share one deadline: later copies get only what remains, down to 0, which checks
    // without waiting.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (const Copy& copy : copies) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // For example, with a 3000 ms wait and a first copy that takes 2500 ms, the second gets
        // 500 ms.
        if (endsWithin(copy, int(std::max<long long>(0, left.count())))) {
            ++report.quit;
            continue;
        }
        if (!sendSignal(copy, SIGKILL))
            report.problems.push_back(processName(copy.id) + " did not quit and cannot be ended: " + std::strerror(errno));
        else if (endsWithin(copy, 10000))
            ++report.ended;
        else
            report.problems.push_back(processName(copy.id) + " was ended but has not gone yet");
    }
    // Every held pidfd is closed, including those of copies that could not be ended.
    for (const Copy& copy : copies)
        ::close(copy.handle);
    return report;
}

std::string whyNotReplaceable(const std::string& path)
{
    // A running program's file can be replaced here; only permissions stand in the way.
    if (::access(path.c_str(), F_OK) != 0)
        return {};
    // A missing file returns empty at once. The folder is derived from the path: "prog" gives ".",
    // "/prog" gives "/", and "/a/b" gives "/a"; replacing a file needs write and search permission
    // on its folder.
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return std::strerror(errno);
    return {};
}

} // namespace platform
