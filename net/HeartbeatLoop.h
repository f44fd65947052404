#pragma once

#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>

#include "TcpClient.h"

namespace tessel::net_ {

// Sends a Heartbeat frame at once and then one period after each completed write, on the
// client's executor, while the link is up. A write that never completes (a display that stopped
// reading) sends no further beats: the link's own timeouts then end the connection.
class HeartbeatLoop {
public:
    explicit HeartbeatLoop(TcpClient* client, std::chrono::milliseconds period = std::chrono::seconds(10));

    HeartbeatLoop(const HeartbeatLoop&) = delete;
    HeartbeatLoop& operator=(const HeartbeatLoop&) = delete;

    // Both on the client's executor (the link task).
    void start();
    void stop();

    bool isStarted() const { return _running.load(); }
    std::uint64_t counter() const { return _counter.load(); }
    std::chrono::milliseconds period() const { return _period; }

private:
    void beat(unsigned round);

    TcpClient* _client;
    std::chrono::milliseconds _period;
    boost::asio::steady_timer _timer;
    std::atomic<std::uint64_t> _counter{0};
    std::atomic<bool> _running{false};
    unsigned _round = 0; // a new round per start, so a late completion of an earlier one is ignored
};

} // namespace tessel::net_
