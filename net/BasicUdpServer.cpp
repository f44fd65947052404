#include "BasicUdpServer.h"

#include <boost/system/system_error.hpp>

#include <QDebug>
#include <exception>
#include <thread>

using boost::asio::ip::udp;

namespace {
void check(const boost::system::error_code& ec, const char* step)
{
    if (ec)
        throw boost::system::system_error(ec, step);
}
} // namespace

BasicUdpServer::BasicUdpServer(unsigned short port)
    : _socket(_io)
{
    boost::system::error_code ec;
    _socket.open(udp::v4(), ec);
    check(ec, "open");
    _socket.bind(udp::endpoint(boost::asio::ip::address_v4::any(), port), ec);
    check(ec, "bind");
    _socket.set_option(udp::socket::reuse_address(true), ec);
    check(ec, "set_option");
    _socket.set_option(udp::socket::broadcast(true), ec);
    check(ec, "set_option");
    armReceive();
}

BasicUdpServer::~BasicUdpServer()
{
    shutdownReceiving();
}

unsigned short BasicUdpServer::localPort() const
{
    boost::system::error_code ec;
    return _socket.local_endpoint(ec).port();
}

void BasicUdpServer::onRead(const udp::endpoint&, const char*, std::size_t) {}
void BasicUdpServer::onError() {}

void BasicUdpServer::armReceive()
{
    _socket.async_receive_from(boost::asio::buffer(_buffer), _sender,
                               [this](const boost::system::error_code& ec, std::size_t size) {
                                   if (ec == boost::asio::error::operation_aborted)
                                       return;
                                   if (!ec && size > 0) {
                                       try {
                                           onRead(_sender, _buffer.data(), size);
                                       } catch (const std::exception& error) {
                                           qDebug() << "UDP receive handler failed:" << error.what();
                                       }
                                   }
                                   armReceive();
                               });
}

void BasicUdpServer::startReceiving()
{
    std::lock_guard lock(_taskLock);
    if (_receiveTask.valid()) {
        const bool running = _receiveTask.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        // A task that was told to stop is still finishing its last handler: wait for it, then start anew.
        if (running && (!_io.stopped() || std::this_thread::get_id() == _receiveThread.load()))
            return;
        _receiveTask.get();
    }
    // Restarted here rather than on the task, so a stop that follows at once is not undone.
    _io.restart();
    _receiveTask = std::async(std::launch::async, [this] {
        _receiveThread = std::this_thread::get_id();
        try {
            _io.run();
        } catch (const std::exception& error) {
            qDebug() << "UDP receive task ended:" << error.what();
        }
        _receiveThread = std::thread::id();
    });
}

void BasicUdpServer::stopReceiving()
{
    _io.stop();
}

void BasicUdpServer::shutdownReceiving()
{
    _io.stop();
    std::lock_guard lock(_taskLock);
    if (_receiveTask.valid())
        _receiveTask.wait();
}
