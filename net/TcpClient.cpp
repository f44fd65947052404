#include "TcpClient.h"

#include <boost/asio/write.hpp>

namespace tessel::net_ {

TcpClient::TcpClient()
    : _socket(_io)
{
}

TcpClient::~TcpClient()
{
    closeSocket();
}

boost::asio::ip::tcp::endpoint TcpClient::endpoint() const
{
    std::lock_guard lock(_endpointLock);
    return _endpoint;
}

void TcpClient::setEndpointValue(const boost::asio::ip::tcp::endpoint& endpoint)
{
    std::lock_guard lock(_endpointLock);
    _endpoint = endpoint;
}

long long TcpClient::writeGathered(const std::vector<boost::asio::const_buffer>& pieces, boost::system::error_code& ec)
{
    std::lock_guard lock(_writeLock);
    if (!_connected.load())
        return -1;
    return static_cast<long long>(boost::asio::write(_socket, pieces, ec));
}

void TcpClient::interruptSocket()
{
    std::lock_guard lock(_socketLock);
    if (!_socket.is_open())
        return;
    boost::system::error_code ignored;
    _socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
}

void TcpClient::openSocket(boost::system::error_code& ec)
{
    std::lock_guard socketLock(_socketLock);
    std::lock_guard writeLock(_writeLock);
    if (_socket.is_open())
        return;
    const auto protocol = endpoint().protocol();
    _socket.open(protocol, ec);
    if (ec)
        return;
    // Replies must not wait for a delayed acknowledgement.
    _socket.set_option(boost::asio::ip::tcp::no_delay(true), ec);
    // The descriptor is non-blocking underneath: blocking calls then wait in poll(), which a
    // shutdown from another thread ends, and asynchronous writes never change the mode later.
    if (!ec)
        _socket.native_non_blocking(true, ec);
    if (ec) {
        boost::system::error_code ignored;
        _socket.close(ignored);
    }
}

void TcpClient::closeSocket()
{
    std::lock_guard socketLock(_socketLock);
    boost::system::error_code ignored;
    if (_socket.is_open())
        _socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored); // frees a blocked writer
    std::lock_guard writeLock(_writeLock);
    _connected.store(false);
    _socket.close(ignored);
}

} // namespace tessel::net_
