#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// One running copy per user: the first copy holds a lock and listens for wake-ups (Linux: on a
// local socket; Windows: a named mutex and a message window titled with the application name,
// which takes message 1028); a later copy sends the wake-up there and waits for the answer.
class SingleInstance {
public:
    enum class Claim {
        Primary,          // this copy runs; listeningDescriptor() reports wake-ups
        AnotherCopyRuns,  // another copy of this user holds the rendezvous
        Unavailable,      // no rendezvous could be made; run without one
    };

    // folder: where the socket lives (the runtime folder by default); unused on Windows, where
    // the rendezvous belongs to the user's session.
    explicit SingleInstance(const std::string& applicationName, const std::string& folder = std::string());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Claim claim();

    // After AnotherCopyRuns: sends the wake-up and waits for the running copy's answer.
    // False when it could not be sent or no answer came in time.
    bool wakeRunningCopy(std::chrono::milliseconds answerTimeout = std::chrono::milliseconds(5000));

    // A socket of a primary copy that turns readable when a wake-up waits, else -1.
    int listeningDescriptor() const { return _listenFd; }

    // Primary copy: accepts one waiting connection; when it is a wake-up from this user, runs
    // onWake and then answers. Returns whether onWake ran. Never blocks for long.
    bool serveOne(const std::function<void()>& onWake);

    // Where the rendezvous is, for messages: the socket's path, or the window's title.
    const std::string& socketPath() const { return _socketPath; }

private:
    bool becomePrimary();

    std::string _socketPath;
    int _lockFd = -1;
    int _listenFd = -1;
    // What a backend keeps beyond a socket and a lock (Windows: the mutex and the window's thread).
    struct Native;
    std::shared_ptr<Native> _native;
};

} // namespace platform
