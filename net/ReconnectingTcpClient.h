#pragma once

#include <boost/asio/steady_timer.hpp>

#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "LinkTimings.h"
#include "TcpClient.h"

namespace tessel::net_ {

// Connect-and-read loop on a task of its own (the link's executor), reporting through virtual
// hooks. Connect, read, writes, timers and close all run on that task, one at a time.
class ReconnectingTcpClient : public TcpClient {
public:
    enum State { Idle = 0, Connecting = 1, Connected = 2 };

    explicit ReconnectingTcpClient(const LinkTimings& timings = {});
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

    // Lets what is queued on the item lane go out, then closes the link the orderly way: this
    // side first, then waiting for the display to close its side, so nothing it has not read yet
    // is lost to a reset. After limit the link is closed however far that got. Stops the link
    // and waits until its task has ended; true when the display closed its side in time.
    bool closeAfterQueue(std::chrono::milliseconds limit);
    // While closeAfterQueue() runs.
    bool isClosing() const { return _closing.load(); }

protected:
    // Called on the link task.
    virtual void onConnectAttemptFailed(int failures);
    virtual void onConnectStateChanged(int state);
    virtual void onRead(const char* data, std::size_t size);
    void onWriteFailed(const boost::system::error_code& error) override;

    bool onLinkTask() const { return std::this_thread::get_id() == _linkThread.load(); }

private:
    void runLink();
    void changeState(State state);
    void connectOnce();
    void onConnected(const boost::system::error_code& error, unsigned attempt);
    void readNext();
    void connectionLost(const std::string& reason);
    void closeWhenWritten();
    void finish();
    void waitForLinkTask();
    template <typename Hook> void callHook(const char* name, Hook&& hook);

    LinkTimings _timings;
    std::future<void> _linkTask;
    std::atomic<std::thread::id> _linkThread{};
    std::mutex _lock;
    bool _started = false;
    std::atomic<bool> _keepRunning{false};
    int _failures = 0;
    std::atomic<int> _state{Idle};
    std::atomic<bool> _closing{false};
    bool _closedOrderly = false; // link task; read once it has ended
    std::array<char, 8192> _readBuffer{};
    // Link task only.
    boost::asio::steady_timer _connectTimer;
    boost::asio::steady_timer _retryTimer;
    boost::asio::steady_timer _closeTimer;
    unsigned _attempt = 0;
    bool _connectTimedOut = false;
    bool _connectPending = false;
};

} // namespace tessel::net_
