#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <QByteArray>
#include <atomic>
#include <mutex>
#include <vector>

#include "Object.h"

namespace tessel::net_ {

// Owns the link's socket and endpoint. Writers hold the write lock for one whole message;
// the socket is opened and closed only by the link task.
class TcpClient : public core_::Object {
public:
    TcpClient();
    ~TcpClient() override;

    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    boost::asio::io_context& ioContext() { return _io; }
    boost::asio::ip::tcp::socket& socket() { return _socket; }
    std::mutex& writeLock() { return _writeLock; }
    bool isConnected() const { return _connected.load(); }
    boost::asio::ip::tcp::endpoint endpoint() const;

    // Writes the pieces as one gathered write under the write lock. Returns the bytes
    // written (all of them unless ec is set); -1 without writing when not connected.
    long long writeGathered(const std::vector<boost::asio::const_buffer>& pieces, boost::system::error_code& ec);

    // Makes every pending connect, read and write on the socket return at once. The socket
    // stays open; the link task closes it.
    void interruptSocket();

protected:
    void setEndpointValue(const boost::asio::ip::tcp::endpoint& endpoint);
    // Link task only.
    void openSocket(boost::system::error_code& ec);
    void closeSocket();
    void setConnected(bool connected) { _connected.store(connected); }

private:
    boost::asio::io_context _io;
    boost::asio::ip::tcp::socket _socket;
    mutable std::mutex _endpointLock;
    boost::asio::ip::tcp::endpoint _endpoint{boost::asio::ip::address_v4::any(), 0};
    std::atomic<bool> _connected{false};
    std::mutex _writeLock;
    // Guards opening, closing and interrupting, so an interrupt never reaches a reused descriptor.
    std::mutex _socketLock;
};

} // namespace tessel::net_
