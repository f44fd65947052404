#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <QByteArray>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "CommandCell.h"
#include "CommandReader.h"
#include "DisplayFrameReader.h"

namespace corvane::test {

// A display on 127.0.0.1 for tests: a UDP socket that hears FindHost broadcasts and can answer
// them, and a TCP listener that accepts the PC's link, records every frame it receives and can
// send requests, drop the link or refuse connections. All sockets live on its own I/O thread.
class FakeDisplay {
public:
    struct TcpFrame {
        int connection; // 1 for the first accepted connection
        CommandCellPtr cell;
    };

    FakeDisplay();
    ~FakeDisplay();

    FakeDisplay(const FakeDisplay&) = delete;
    FakeDisplay& operator=(const FakeDisplay&) = delete;

    unsigned short udpPort() const { return _udpPort; }
    unsigned short tcpPort() const { return _tcpPort; }

    // UDP
    void sendUdp(unsigned short port, const QByteArray& bytes);
    // QueryMacReply carrying the 6 MAC bytes and 4 further bytes, to 127.0.0.1:port.
    void sendQueryMacReply(unsigned short port, const QByteArray& mac, const QByteArray& tail = QByteArray(4, 0));
    // FindHostReply with the given address bytes and port, to 127.0.0.1:port.
    void sendFindHostReply(unsigned short port, const QByteArray& address, int tcpPort);
    // When on, every FindHost is answered with 127.0.0.1 and tcpPort() to its sender.
    void setAnswerFindHost(bool answer);
    std::vector<QByteArray> udpDatagrams() const;
    std::vector<CommandCellPtr> udpCells() const;
    bool waitUdpCells(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // TCP
    int connectionCount() const;
    bool waitConnections(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool isConnected() const;
    bool waitDisconnected(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    void sendTcp(const QByteArray& bytes);
    void closeConnection();
    // Closes the listener: connects are refused until listen() opens it again on the same port.
    void refuse();
    void listen();
    // Stops reading the link (the PC's writes then fill the buffers) or resumes it.
    void pauseReading(bool paused);

    std::vector<TcpFrame> tcpFrames() const;
    std::vector<CommandCellPtr> tcpCells() const;
    // Waits until the recorded frames satisfy the predicate.
    bool waitTcp(const std::function<bool(const std::vector<TcpFrame>&)>& predicate,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool waitTcpCells(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    void clearTcp();
    std::size_t tcpBytesReceived() const;

private:
    void runOnIo(const std::function<void()>& work);
    void acceptNext();
    void readNext();
    void receiveNext();
    void closeConnectionOnIo();

    boost::asio::io_context _io;
    boost::asio::ip::udp::socket _udp;
    boost::asio::ip::tcp::acceptor _acceptor;
    std::shared_ptr<boost::asio::ip::tcp::socket> _connection;
    unsigned short _udpPort = 0;
    unsigned short _tcpPort = 0;

    boost::asio::ip::udp::endpoint _sender;
    std::array<char, 8192> _udpBuffer{};
    std::array<char, 65536> _tcpBuffer{};
    CommandReader _udpReader;
    DisplayFrameReader _tcpReader;
    bool _readPaused = false;
    bool _reading = false;

    mutable std::mutex _lock;
    mutable std::condition_variable _changed;
    bool _answerFindHost = false;
    std::vector<QByteArray> _datagrams;
    std::vector<CommandCellPtr> _udpCells;
    std::vector<TcpFrame> _tcpFrames;
    std::size_t _tcpBytes = 0;
    int _connections = 0;
    bool _connected = false;

    std::thread _thread;
};

// A TCP port on 127.0.0.1 whose listener never accepts and whose queue is full, so a connect to
// it stays pending until the operating system gives up.
class StalledListener {
public:
    StalledListener();
    ~StalledListener();
    unsigned short port() const { return _port; }

private:
    boost::asio::io_context _io;
    boost::asio::ip::tcp::acceptor _listener;
    std::deque<boost::asio::ip::tcp::socket> _fillers;
    unsigned short _port = 0;
};

} // namespace corvane::test
