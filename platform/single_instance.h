#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// One running copy per user: the first copy holds a lock and listens for wake-ups (Linux: on a
// local socket; Windows: a named mutex and a message window titled with the application name,
// which takes message 1028); a later copy sends the wake-up there and waits for the answer.
// A later copy may instead ask for the running copy's state, a text the running copy makes
// (Linux: the line "state" in place of "wake"; Windows: WM_COPYDATA to the same window, answered
// with WM_COPYDATA to the asker's window). A copy that predates the question closes or declines
// it, which the asker sees as no answer.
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

    // After AnotherCopyRuns: asks the running copy for its state. Its answer, or nothing when it
    // could not be asked, declined, or did not answer in time.
    std::optional<std::string> askRunningCopyState(
        std::chrono::milliseconds answerTimeout = std::chrono::milliseconds(5000));

    // A socket of a primary copy that turns readable when a wake-up waits, else -1.
    int listeningDescriptor() const { return _listenFd; }

    // Primary copy: accepts one waiting connection; when it is a wake-up from this user, runs
    // onWake and then answers; when it is a state question from this user, answers with what
    // onStateQuestion returns (without one, the question is declined). Returns whether a request
    // of this user was served. Never blocks for long.
    bool serveOne(const std::function<void()>& onWake,
                  const std::function<std::string()>& onStateQuestion = {});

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
