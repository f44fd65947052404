#pragma once

#include <boost/asio/steady_timer.hpp>

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>

#include "TcpClient.h"

namespace tessel::net_ {

// Sends a Heartbeat frame at once and then one period after each completed write, on the
// client's I/O context, while the link is up.
class HeartbeatLoop {
public:
    explicit HeartbeatLoop(TcpClient* client, std::chrono::milliseconds period = std::chrono::seconds(10));
    ~HeartbeatLoop();

    HeartbeatLoop(const HeartbeatLoop&) = delete;
    HeartbeatLoop& operator=(const HeartbeatLoop&) = delete;

    void start();
    // Waits for the heartbeat task unless called on it.
    void stop();

    bool isStarted() const { return _started.load(); }
    std::uint64_t counter() const { return _counter.load(); }

private:
    void run();
    void beat();
    void onWritten(const boost::system::error_code& error);
    void stopRunning();

    TcpClient* _client;
    std::chrono::milliseconds _period;
    boost::asio::steady_timer _timer;
    std::atomic<std::uint64_t> _counter{0};
    std::atomic<bool> _running{false};
    std::atomic<bool> _started{false};
    std::mutex _taskLock;
    std::future<void> _task;
    std::atomic<std::thread::id> _taskThread{};
    QByteArray _frame;                           // kept alive while its write is pending
    std::unique_lock<std::mutex> _writeHold;      // the client's write lock, held for one frame
};

} // namespace tessel::net_
