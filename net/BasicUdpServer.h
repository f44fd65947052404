#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <future>
#include <mutex>
#include <thread>

// A UDP socket bound to all addresses with a receive that stays armed; the receive task runs
// the I/O context between startReceiving() and stopReceiving(). When the port is taken (another
// program, another user's copy) the server still comes up: it says so once in the log and tries
// the bind again every retry interval while it is receiving.
class BasicUdpServer {
public:
    static constexpr unsigned short kDefaultPort = 11111;

    // bindNow false: the port is left free until startReceiving().
    explicit BasicUdpServer(unsigned short port = kDefaultPort,
                            std::chrono::milliseconds bindRetryInterval = std::chrono::seconds(5), bool bindNow = true);
    virtual ~BasicUdpServer();

    BasicUdpServer(const BasicUdpServer&) = delete;
    BasicUdpServer& operator=(const BasicUdpServer&) = delete;

    void startReceiving();
    // Ends the receive task; the armed receive stays armed for the next start. Safe on the receive task.
    void stopReceiving();
    // Ends the receive task, waits for it and closes the socket, so another program can bind the
    // port; startReceiving() binds it again. Not on the receive task.
    void releasePort();
    unsigned short localPort() const;
    bool isBound() const { return _bound.load(); }

protected:
    virtual void onRead(const boost::asio::ip::udp::endpoint& sender, const char* data, std::size_t size);
    virtual void onError();

    // Sends one datagram; false (with ec set) when the socket is not bound yet or the send failed.
    bool sendTo(const boost::asio::ip::udp::endpoint& target, const char* data, std::size_t size,
                boost::system::error_code& ec);
    // Ends the receive task and waits for it; derived destructors call it before their members go.
    void shutdownReceiving();

private:
    // Opens and binds the socket and arms the first receive; false (logged once) when the port is taken.
    bool tryBind();
    void armReceive();
    void armBindRetry();

    unsigned short _port;
    std::chrono::milliseconds _bindRetryInterval;
    boost::asio::io_context _io;
    boost::asio::ip::udp::socket _socket;
    boost::asio::steady_timer _bindRetry;
    std::mutex _socketLock; // opening, binding and sending
    std::atomic<bool> _bound{false};
    bool _bindFailureLogged = false;
    bool _retryArmed = false; // receive task only
    boost::asio::ip::udp::endpoint _sender;
    std::array<char, 8192> _buffer{};
    std::mutex _taskLock;
    std::future<void> _receiveTask;
    std::atomic<std::thread::id> _receiveThread{};
};
