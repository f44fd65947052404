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
#include <thread>
#include <unistd.h>

#include "paths.h"

namespace platform {
namespace {
constexpr char wakeMessage[] = "wake\n";
constexpr char answerMessage[] = "done\n";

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

bool SingleInstance::wakeRunningCopy(std::chrono::milliseconds answerTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    const sockaddr_un address = socketAddress(_socketPath);
    int fd = -1;
    // The running copy takes the lock just before it listens: retry briefly for that moment.
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        ::close(fd);
        fd = -1;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bool answered = false;
    if (peerIsThisUser(fd) && writeAll(fd, wakeMessage, sizeof wakeMessage - 1)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (readLine(fd, std::max(left, std::chrono::milliseconds(0))) == answerMessage)
            answered = true;
    }
    ::close(fd);
    return answered;
}

bool SingleInstance::serveOne(const std::function<void()>& onWake)
{
    if (_listenFd < 0)
        return false;
    const int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return false;
    bool woken = false;
    // A short limit: this runs on the GUI thread and a silent peer must not freeze it.
    if (peerIsThisUser(fd) && readLine(fd, std::chrono::milliseconds(500)) == wakeMessage) {
        if (onWake)
            onWake();
        woken = true;
        writeAll(fd, answerMessage, sizeof answerMessage - 1);
    }
    ::close(fd);
    return woken;
}

} // namespace platform
