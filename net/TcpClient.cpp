#include "TcpClient.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <QDebug>
#include <algorithm>
#include <exception>

namespace tessel::net_ {

TcpClient::TcpClient()
    : _socket(_io)
{
}

TcpClient::~TcpClient()
{
    boost::system::error_code ignored;
    _socket.close(ignored);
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

std::size_t TcpClient::queuedBytes() const
{
    std::lock_guard lock(_queueLock);
    return _queued;
}

bool TcpClient::enqueue(std::vector<QByteArray> parts, Lane lane, std::function<void()> onWritten)
{
    Pending pending;
    for (const auto& part : parts)
        pending.size += std::size_t(part.size());
    pending.parts = std::move(parts);
    pending.onWritten = std::move(onWritten);
    return enqueuePending(std::move(pending), lane);
}

bool TcpClient::enqueue(std::size_t size, PartMaker makePart, std::function<void()> onWritten)
{
    Pending pending;
    pending.size = size;
    pending.makePart = std::move(makePart);
    pending.onWritten = std::move(onWritten);
    return enqueuePending(std::move(pending), Lane::Bulk);
}

bool TcpClient::enqueuePending(Pending pending, Lane lane)
{
    pending.unaccounted = pending.size;
    unsigned connection = 0;
    {
        std::lock_guard lock(_queueLock);
        if (!_connected.load() || _sendShut)
            return false;
        connection = _connection;
        const std::size_t bound = kMaxQueuedBytes + (lane == Lane::Urgent ? kUrgentHeadroom : 0);
        if (_queued + pending.size > bound)
            return false;
        _queued += pending.size;
        (lane == Lane::Urgent ? _urgent : _bulk).push_back(std::move(pending));
    }
    boost::asio::post(_io, [this, connection] {
        if (connection == _connection)
            writeNext();
    });
    return true;
}

std::string TcpClient::localAddress() const
{
    std::lock_guard lock(_endpointLock);
    return _localAddress;
}

void TcpClient::setConnected(bool connected)
{
    std::string local;
    if (connected) {
        boost::system::error_code ec;
        auto address = _socket.local_endpoint(ec).address();
        if (!ec) {
            if (address.is_v6() && address.to_v6().is_v4_mapped())
                address = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
            if (address.is_v6()) {
                auto v6 = address.to_v6();
                v6.scope_id(0);
                address = v6;
            }
            local = address.to_string();
        }
    }
    {
        std::lock_guard lock(_endpointLock);
        _localAddress = std::move(local);
    }
    std::lock_guard lock(_queueLock);
    if (connected)
        ++_connection;
    _connected.store(connected);
}

void TcpClient::writeNext()
{
    if (_writing || !_connected.load())
        return;
    bool urgent = false;
    {
        std::lock_guard lock(_queueLock);
        if (_sendShut)
            return;
        if (!_urgent.empty()) {
            _urgentActive = std::move(_urgent.front());
            _urgent.pop_front();
            urgent = true;
        } else if (!_bulkUnderWay) {
            if (_bulk.empty())
                return;
            _bulkActive = std::move(_bulk.front());
            _bulk.pop_front();
            _bulkUnderWay = true;
        }
    }
    std::vector<boost::asio::const_buffer> buffers;
    if (urgent) {
        for (const auto& part : _urgentActive.parts)
            buffers.push_back(boost::asio::buffer(part.constData(), std::size_t(part.size())));
    } else {
        try {
            addNextBulkPart(buffers);
        } catch (const std::exception& error) {
            // Half a message cannot be finished: the link starts again and the display gets
            // everything anew after the reconnect.
            qWarning("Tcp write failed: the next part could not be made: %s", error.what());
            onWriteFailed(boost::system::errc::make_error_code(boost::system::errc::not_enough_memory));
            return;
        }
    }
    _writing = true;
    boost::asio::async_write(
        _socket, buffers, [this, urgent, connection = _connection](const boost::system::error_code& error, std::size_t written) {
            if (connection != _connection)
                return; // a write of a connection closed meanwhile
            _writing = false;
            Pending& active = urgent ? _urgentActive : _bulkActive;
            {
                std::lock_guard lock(_queueLock);
                const std::size_t counted = std::min(written, active.unaccounted);
                active.unaccounted -= counted;
                _queued -= counted;
            }
            if (error) {
                onWriteFailed(error);
                return;
            }
            bool finished = true;
            if (!urgent)
                finished = active.makePart ? active.lastMade : ++active.nextPart >= active.parts.size();
            std::function<void()> onWritten;
            if (finished) {
                {
                    // A message that came out shorter than announced leaves nothing counted.
                    std::lock_guard lock(_queueLock);
                    _queued -= active.unaccounted;
                }
                onWritten = std::move(active.onWritten);
                active = {};
                if (!urgent) {
                    _bulkUnderWay = false;
                    _madePart.clear();
                }
            }
            if (onWritten)
                onWritten();
            writeNext();
        });
}

void TcpClient::addNextBulkPart(std::vector<boost::asio::const_buffer>& buffers)
{
    if (_bulkActive.makePart) {
        _bulkActive.lastMade = _bulkActive.makePart(_madePart);
        for (const auto& made : _madePart)
            buffers.push_back(boost::asio::buffer(made.constData(), std::size_t(made.size())));
        return;
    }
    if (_bulkActive.nextPart < _bulkActive.parts.size()) {
        const QByteArray& part = _bulkActive.parts[_bulkActive.nextPart];
        buffers.push_back(boost::asio::buffer(part.constData(), std::size_t(part.size())));
    }
}

void TcpClient::onWriteFailed(const boost::system::error_code&) {}

void TcpClient::dropQueue()
{
    std::lock_guard lock(_queueLock);
    _urgent.clear();
    _bulk.clear();
    _queued = 0;
    _writing = false;
    _urgentActive = {};
    _bulkActive = {};
    _bulkUnderWay = false;
    _madePart.clear();
}

bool TcpClient::shutdownSend()
{
    {
        std::lock_guard lock(_queueLock);
        _sendShut = true;
    }
    boost::system::error_code ec;
    _socket.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ec);
    return !ec;
}

void TcpClient::closeSocket()
{
    {
        std::lock_guard lock(_endpointLock);
        _localAddress.clear();
    }
    {
        std::lock_guard lock(_queueLock);
        _connected.store(false);
        _sendShut = false;
        ++_connection; // completions still queued for the old socket are ignored
    }
    dropQueue();
    boost::system::error_code ignored;
    if (_socket.is_open())
        _socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
}

} // namespace tessel::net_
