#include "single_instance.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <optional>
#include <thread>
#include <unistd.h>

#include "paths.h"

namespace platform {
namespace {
constexpr char wakeMessage[] = "wake\n";
constexpr char answerMessage[] = "done\n";
constexpr char stateMessage[] = "state\n";
// A state answer is a few lines; anything longer is not one.
constexpr std::size_t kMaxStateAnswer = 64 * 1024;

std::string socketName(const std::string& applicationName)
{
    std::string name;
    for (unsigned char c : applicationName)
        name += std::isalnum(c) ? char(std::tolower(c)) : '-';
    return name + "." + std::to_string(::geteuid()) + ".socket";
}

bool fitsSocketAddress(const std::string& path)
{
    return path.size() < sizeof(sockaddr_un{}.sun_path);
}

sockaddr_un socketAddress(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool peerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::geteuid();
}

// Waits until fd is readable or the time is up.
bool waitReadable(int fd, std::chrono::milliseconds timeout)
{
    pollfd entry{fd, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int r = ::poll(&entry, 1, int(std::max<long long>(0, left.count())));
        if (r > 0)
            return true;
        if (r == 0 || errno != EINTR)
            return false;
    }
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// Reads until a line ends, the peer closes, or the time is up.
std::string readLine(int fd, std::chrono::milliseconds timeout)
{
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (text.size() < 64 && text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitReadable(fd, left))
            break;
        char buffer[64];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, std::size_t(n));
    }
    return text;
}
} // namespace

SingleInstance::SingleInstance(const std::string& applicationName, const std::string& folder)
{
    const std::string name = socketName(applicationName);
    _socketPath = (folder.empty() ? runtimeFolder() : folder) + "/" + name;
    // Socket addresses are short; a long folder would make the rendezvous impossible.
    if (!fitsSocketAddress(_socketPath))
        _socketPath = "/tmp/" + name;
}

SingleInstance::~SingleInstance()
{
    if (_listenFd >= 0) {
        ::unlink(_socketPath.c_str());
        ::close(_listenFd);
    }
    // Closing the lock last: a new copy may only take over once the socket is gone.
    if (_lockFd >= 0)
        ::close(_lockFd);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (_lockFd >= 0)
        return _listenFd >= 0 ? Claim::Primary : Claim::Unavailable;
    const std::string lockPath = _socketPath + ".lock";
    _lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info{};
    if (_lockFd < 0 || ::fstat(_lockFd, &info) != 0 || info.st_uid != ::geteuid()) {
        // Someone else's file in a shared folder must not decide whether we run.
        if (_lockFd >= 0)
            ::close(_lockFd);
        _lockFd = -1;
        return Claim::Unavailable;
    }
    // The kernel drops the lock of a crashed copy, so a stale socket never blocks a start.
    if (::flock(_lockFd, LOCK_EX | LOCK_NB) == 0)
        return becomePrimary() ? Claim::Primary : Claim::Unavailable;
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(_lockFd);
    _lockFd = -1;
    return heldByAnother ? Claim::AnotherCopyRuns : Claim::Unavailable;
}

bool SingleInstance::becomePrimary()
{
    ::unlink(_socketPath.c_str());
    _listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (_listenFd < 0)
        return false;
    const sockaddr_un address = socketAddress(_socketPath);
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(_listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(_listenFd, 8) != 0) {
        ::close(_listenFd);
        _listenFd = -1;
        return false;
    }
    return true;
}

namespace {
// Connects to the running copy's socket; -1 when it cannot be reached by the deadline.
int connectToRunningCopy(const std::string& socketPath, std::chrono::steady_clock::time_point deadline)
{
    const sockaddr_un address = socketAddress(socketPath);
    // The running copy takes the lock just before it listens: retry briefly for that moment.
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            if (peerIsThisUser(fd))
                return fd;
            ::close(fd);
            return -1;
        }
        ::close(fd);
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::chrono::milliseconds timeLeft(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}

// Reads until the peer closes; nothing when the time is up first or more than limit arrives.
std::optional<std::string> readToEnd(int fd, std::chrono::steady_clock::time_point deadline, std::size_t limit)
{
    std::string text;
    for (;;) {
        if (!waitReadable(fd, timeLeft(deadline)))
            return std::nullopt;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return text;
        text.append(buffer, std::size_t(n));
        if (text.size() > limit)
            return std::nullopt;
    }
}
} // namespace

bool SingleInstance::wakeRunningCopy(std::chrono::milliseconds answerTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    const int fd = connectToRunningCopy(_socketPath, deadline);
    if (fd < 0)
        return false;
    const bool answered = writeAll(fd, wakeMessage, sizeof wakeMessage - 1) && readLine(fd, timeLeft(deadline)) == answerMessage;
    ::close(fd);
    return answered;
}

std::optional<std::string> SingleInstance::askRunningCopyState(std::chrono::milliseconds answerTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    const int fd = connectToRunningCopy(_socketPath, deadline);
    if (fd < 0)
        return std::nullopt;
    const bool asked = writeAll(fd, stateMessage, sizeof stateMessage - 1);
    std::string answer = asked ? readToEnd(fd, deadline, kMaxStateAnswer).value_or(std::string()) : std::string();
    ::close(fd);
    // A copy that does not know the question closes without a word.
    if (answer.empty())
        return std::nullopt;
    return answer;
}

bool SingleInstance::serveOne(const std::function<void()>& onWake, const std::function<std::string()>& onStateQuestion)
{
    if (_listenFd < 0)
        return false;
    const int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return false;
    bool served = false;
    // A short limit: this runs on the GUI thread and a silent peer must not freeze it.
    const std::string request = peerIsThisUser(fd) ? readLine(fd, std::chrono::milliseconds(500)) : std::string();
    if (request == wakeMessage) {
        if (onWake)
            onWake();
        served = true;
        writeAll(fd, answerMessage, sizeof answerMessage - 1);
    } else if (request == stateMessage) {
        served = true;
        if (onStateQuestion) {
            const std::string answer = onStateQuestion();
            writeAll(fd, answer.data(), std::min(answer.size(), kMaxStateAnswer));
        }
    }
    ::close(fd);
    return served;
}

} // namespace platform
