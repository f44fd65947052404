#include "BasicUdpServer.h"

#include <boost/asio/post.hpp>

#include <QDebug>
#include <exception>
#include <thread>

#include "Logging.h"

using boost::asio::ip::udp;

BasicUdpServer::BasicUdpServer(unsigned short port, std::chrono::milliseconds bindRetryInterval, bool bindNow)
    : _port(port)
    , _bindRetryInterval(bindRetryInterval)
    , _socket(_io)
    , _bindRetry(_io)
{
    if (bindNow)
        tryBind();
}

BasicUdpServer::~BasicUdpServer()
{
    shutdownReceiving();
}

bool BasicUdpServer::tryBind()
{
    std::lock_guard lock(_socketLock);
    boost::system::error_code ec;
    const char* step = "open";
    _socket.open(udp::v4(), ec);
    if (!ec) {
        step = "bind";
        _socket.bind(udp::endpoint(boost::asio::ip::address_v4::any(), _port), ec);
    }
    if (!ec) {
        step = "set_option";
        _socket.set_option(udp::socket::reuse_address(true), ec);
    }
    if (!ec)
        _socket.set_option(udp::socket::broadcast(true), ec);
    if (!ec) {
        if (_bindFailureLogged)
            logPrintf("BasicUdpServer::bind", 6, "UDP port %u is now bound; discovery runs", unsigned(_port));
        _bound = true;
        // Armed under the lock: the first receive changes the socket's state, which a send on
        // the broadcast task reads.
        armReceive();
        return true;
    }
    boost::system::error_code ignored;
    _socket.close(ignored);
    if (!_bindFailureLogged) {
        _bindFailureLogged = true;
        qWarning("Discovery cannot use UDP port %u (%s: %s); trying again every %lld s", unsigned(_port), step,
                 ec.message().c_str(), static_cast<long long>(_bindRetryInterval.count() / 1000));
        logPrintf("BasicUdpServer::bind", 3, "UDP port %u not available (%s: %s); trying again every %lld s",
                  unsigned(_port), step, ec.message().c_str(), static_cast<long long>(_bindRetryInterval.count() / 1000));
    }
    return false;
}

unsigned short BasicUdpServer::localPort() const
{
    boost::system::error_code ec;
    return _socket.local_endpoint(ec).port();
}

void BasicUdpServer::onRead(const udp::endpoint&, const char*, std::size_t) {}
void BasicUdpServer::onError() {}

bool BasicUdpServer::sendTo(const udp::endpoint& target, const char* data, std::size_t size, boost::system::error_code& ec)
{
    std::lock_guard lock(_socketLock);
    if (!_bound) {
        ec = boost::asio::error::not_connected;
        return false;
    }
    _socket.send_to(boost::asio::buffer(data, size), target, 0, ec);
    return !ec;
}

void BasicUdpServer::armBindRetry()
{
    if (_bound || _retryArmed)
        return;
    _retryArmed = true;
    _bindRetry.expires_after(_bindRetryInterval);
    _bindRetry.async_wait([this](const boost::system::error_code& error) {
        _retryArmed = false;
        if (error)
            return;
        if (!tryBind())
            armBindRetry();
    });
}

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
    // A port not bound yet (left free, or released) is tried at once, then every retry interval.
    boost::asio::post(_io, [this] {
        if (!_bound)
            tryBind();
        armBindRetry();
    });
    _receiveTask = std::async(std::launch::async, [this] {
        _receiveThread = std::this_thread::get_id();
        // A failing handler is reported and receiving goes on; only stopReceiving() ends the task.
        for (;;) {
            try {
                _io.run();
                break;
            } catch (const std::exception& error) {
                qDebug() << "UDP receive task error:" << error.what();
                logPrintf("BasicUdpServer::receive", 6, "receive task error: %s", error.what());
            }
        }
        _receiveThread = std::thread::id();
    });
}

void BasicUdpServer::stopReceiving()
{
    _io.stop();
}

void BasicUdpServer::releasePort()
{
    shutdownReceiving();
    std::lock_guard lock(_socketLock);
    if (!_bound)
        return;
    _bound = false;
    _bindFailureLogged = false; // a port still taken when it is wanted again is worth a line again
    boost::system::error_code ignored;
    // The armed receive and a pending retry end with operation_aborted when the task runs again.
    _bindRetry.cancel();
    _socket.close(ignored);
    logPrintf("BasicUdpServer::bind", 6, "UDP port %u released", unsigned(_port));
}

void BasicUdpServer::shutdownReceiving()
{
    _io.stop();
    std::lock_guard lock(_taskLock);
    if (_receiveTask.valid())
        _receiveTask.wait();
}
