#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <future>
#include <mutex>

#include "TcpClient.h"

namespace tessel::net_ {

// Connect-and-read loop on a task of its own, reporting through virtual hooks.
class ReconnectingTcpClient : public TcpClient {
public:
    enum State { Idle = 0, Connecting = 1, Connected = 2 };

    explicit ReconnectingTcpClient(std::chrono::milliseconds connectRetryDelay = std::chrono::seconds(1));
    ~ReconnectingTcpClient() override;

    virtual int start();
    virtual int stop();

    // Throws boost::system::system_error when the text is no IPv4 or IPv6 address.
    void setEndpoint(const QString& address, int port);
    void setEndpoint(const boost::asio::ip::address& address, unsigned short port);

    int state() const { return _state.load(); }

    // Stops and waits until the link task has ended; owners call it before the parts the
    // hooks use go away.
    void stopAndWait();

protected:
    // Called on the link task.
    virtual void onConnectAttemptFailed(int failures);
    virtual void onConnectStateChanged(int state);
    virtual void onRead(const char* data, std::size_t size);

private:
    int doConnect();
    void runLoopPass();
    void changeState(State state);
    void connectOnce();
    void readOnce();
    void disconnect();
    void pauseAfterFailure();
    void waitForLinkTask();
    template <typename Hook> void callHook(const char* name, Hook&& hook);

    std::chrono::milliseconds _retryDelay;
    std::future<int> _linkTask;
    std::mutex _lock;
    bool _started = false;
    std::atomic<bool> _keepRunning{false};
    int _failures = 0;
    std::atomic<int> _state{Idle};
    std::array<char, 8192> _readBuffer{};
    std::mutex _pauseLock;
    std::condition_variable _pauseWake;
};

} // namespace tessel::net_
