/*
 * Turns SIGTERM into calls of a callback on a worker thread. The signal handler only writes a byte
 * to a non-blocking pipe. A reader thread polls that pipe together with a stop pipe and calls
 * onRequest once for each byte it reads. Only one listener at a time holds the signal. The
 * destructor restores the previous handler, wakes the thread through the stop pipe and joins it
 * before closing both pipes.
 */
#include "quit_request.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {
// Written by the signal handler, read by the listener's thread: the handler may do nothing else.
std::atomic<int> g_signalWriteEnd{-1};

extern "C" void onTerminate(int)
{
    // errno is saved and restored so the interrupted code never sees the write's error.
    const int saved = errno;
    const int fd = g_signalWriteEnd.load();
    if (fd >= 0) {
        const char byte = 1;
        // The write end is non-blocking, so a full pipe drops the byte instead of stalling the
        // handler.
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

void closeBoth(int (&fds)[2])
{
    for (int& fd : fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}
} // namespace

std::string quitEventName(unsigned long processId)
{
    return "Global\\Corvane assistant quit " + std::to_string(processId);
}

struct QuitRequestListener::Native {
    int signalPipe[2] = {-1, -1};
    int stopPipe[2] = {-1, -1};
    struct sigaction previous{};
    bool installed = false;
    std::thread reader;
};

QuitRequestListener::QuitRequestListener(std::function<void()> onRequest)
    : _native(std::make_unique<Native>())
{
    Native& n = *_native;
    // A listener made while another holds the signal stays inert, and listening() reports false.
    if (g_signalWriteEnd.load() >= 0)
        return; // another listener has the signal
    if (::pipe2(n.signalPipe, O_CLOEXEC | O_NONBLOCK) != 0 || ::pipe2(n.stopPipe, O_CLOEXEC) != 0) {
        closeBoth(n.signalPipe);
        closeBoth(n.stopPipe);
        return;
    }
    // Set before sigaction, so a signal arriving right after installation already finds the pipe.
    g_signalWriteEnd = n.signalPipe[1];
    struct sigaction action{};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls elsewhere that the signal interrupts resume instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, &n.previous) != 0) {
        g_signalWriteEnd = -1;
        closeBoth(n.signalPipe);
        closeBoth(n.stopPipe);
        return;
    }
    n.installed = true;
    n.reader = std::thread([signalFd = n.signalPipe[0], stopFd = n.stopPipe[0], onRequest = std::move(onRequest)] {
        for (;;) {
            pollfd fds[] = {{signalFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            // The stop pipe is checked first, so shutdown wins even while signal bytes are
            // waiting.
            if (fds[1].revents != 0)
                return;
            char bytes[16];
            const ssize_t count = ::read(signalFd, bytes, sizeof bytes);
            // A failed or empty read calls nothing; several signals since the last wake give one
            // call each.
            for (ssize_t i = 0; i < count; ++i)
                if (onRequest)
                    onRequest();
        }
    });
}

QuitRequestListener::~QuitRequestListener()
{
    Native& n = *_native;
    if (!n.installed)
        return;
    ::sigaction(SIGTERM, &n.previous, nullptr);
    // Cleared after the old handler is back, so no handler writes to a pipe that is about to
    // close.
    g_signalWriteEnd = -1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(n.stopPipe[1], &byte, 1);
    n.reader.join();
    closeBoth(n.signalPipe);
    closeBoth(n.stopPipe);
}

bool QuitRequestListener::listening() const
{
    return _native->installed;
}

std::string QuitRequestListener::channel() const
{
    return "SIGTERM";
}

} // namespace platform
