#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <array>
#include <atomic>
#include <thread>
#include <cstddef>
#include <future>
#include <mutex>

// A UDP socket bound to all addresses with a receive that stays armed; the receive task runs
// the I/O context between startReceiving() and stopReceiving().
class BasicUdpServer {
public:
    static constexpr unsigned short kDefaultPort = 11111;

    // Throws boost::system::system_error naming the failed step ("open", "bind", "set_option").
    explicit BasicUdpServer(unsigned short port = kDefaultPort);
    virtual ~BasicUdpServer();

    BasicUdpServer(const BasicUdpServer&) = delete;
    BasicUdpServer& operator=(const BasicUdpServer&) = delete;

    void startReceiving();
    // Ends the receive task; the armed receive stays armed for the next start. Safe on the receive task.
    void stopReceiving();
    unsigned short localPort() const;

protected:
    virtual void onRead(const boost::asio::ip::udp::endpoint& sender, const char* data, std::size_t size);
    virtual void onError();

    boost::asio::ip::udp::socket& socket() { return _socket; }
    // Ends the receive task and waits for it; derived destructors call it before their members go.
    void shutdownReceiving();

private:
    void armReceive();

    boost::asio::io_context _io;
    boost::asio::ip::udp::socket _socket;
    boost::asio::ip::udp::endpoint _sender;
    std::array<char, 8192> _buffer{};
    std::mutex _taskLock;
    std::future<void> _receiveTask;
    std::atomic<std::thread::id> _receiveThread{};
};
