/*
 * Runs a two-lane write queue over one socket. Any thread queues messages under _queueLock, and
 * the link's io_context drains them: urgent messages are written whole, and item messages part by
 * part, so urgent ones can slip in at part boundaries. _queued counts the bytes still owed, so the
 * bound in enqueuePending holds, and each message's unaccounted is its share of that count. A
 * connection number, raised on each connect and close, makes completions and posted tasks of an
 * older socket return without effect.
 */
#include "TcpClient.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <QDebug>
#include <algorithm>
#include <exception>
#include <utility>

namespace tessel::net_ {

TcpClient::TcpClient()
    : _socket(_io)
{
}

TcpClient::~TcpClient()
{
    // The error_code overload keeps close from throwing out of the destructor.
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
    pending.onWritten = std::move(onWritten);
    if (lane == Lane::Urgent) {
        pending.parts = std::move(parts);
    } else {
        // Each given part is one made part: other messages may pass between them.
        pending.makePart = [parts = std::move(parts), next = std::size_t(0)](std::vector<QByteArray>& out) mutable {
            out.clear();
            if (next < parts.size())
                out.push_back(std::exchange(parts[next++], QByteArray()));
            return next >= parts.size();
        };
    }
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
    // Starts at the full size and goes down as bytes are written; finishActive subtracts whatever
    // is left.
    pending.unaccounted = pending.size;
    unsigned connection = 0;
    {
        std::lock_guard lock(_queueLock);
        // Checked under the same lock that closeSocket and shutdownSend take, so a close cannot
        // fall between this check and the push.
        if (!_connected.load() || _sendShut)
            return false;
        connection = _connection;
        // For example, with exactly 32 MiB queued, a 1-byte item message is refused, while replies
        // may still add up to 1 MiB more.
        const std::size_t bound = kMaxQueuedBytes + (lane == Lane::Urgent ? kUrgentHeadroom : 0);
        if (_queued + pending.size > bound)
            return false;
        _queued += pending.size;
        (lane == Lane::Urgent ? _urgent : _bulk).push_back(std::move(pending));
    }
    // The write starts on the io_context thread. The captured number turns the task into a no-op
    // if the socket was closed or reconnected before it runs.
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
        // If the local endpoint cannot be read, the address stays empty.
        auto address = _socket.local_endpoint(ec).address();
        if (!ec) {
            if (address.is_v6() && address.to_v6().is_v4_mapped())
                address = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
            if (address.is_v6()) {
                auto v6 = address.to_v6();
                // Clearing the scope id drops the "%zone" suffix from the text.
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
    // The number is raised under the queue lock together with _connected, so enqueuePending reads
    // a matching pair.
    if (connected)
        ++_connection;
    _connected.store(connected);
}

void TcpClient::writeNext()
{
    while (!_writing && _connected.load()) {
        bool replyWaiting = false;
        bool urgent = false;
        {
            std::lock_guard lock(_queueLock);
            if (_sendShut)
                return;
            replyWaiting = !_urgent.empty();
            // Replies go at a boundary of the item message under way: before its next part.
            if (replyWaiting && (!_bulkUnderWay || _frontWritten == 0)) {
                _urgentActive = std::move(_urgent.front());
                _urgent.pop_front();
                urgent = true;
            } else {
                // Kept true only while an item message is under way, telling nextBulkBuffers to
                // stop at the end of the begun part.
                replyWaiting = replyWaiting && _bulkUnderWay;
                if (!_bulkUnderWay) {
                    if (_bulk.empty())
                        return;
                    _bulkActive = std::move(_bulk.front());
                    _bulk.pop_front();
                    _bulkUnderWay = true;
                    _bulkAllMade = false;
                }
            }
        }
        if (urgent) {
            writeUrgent();
            return;
        }
        std::vector<boost::asio::const_buffer> buffers;
        try {
            // False means the maker gave no more bytes; the message is finished and the loop looks
            // for the next one.
            if (!nextBulkBuffers(replyWaiting, buffers)) {
                finishActive(false);
                continue;
            }
        } catch (const std::exception& error) {
            // Half a message cannot be finished: the link starts again and the display gets
            // everything anew after the reconnect.
            qWarning("Tcp write failed: the next part could not be made: %s", error.what());
            // An exception from the maker is handed on as a failed write.
            onWriteFailed(boost::system::errc::make_error_code(boost::system::errc::not_enough_memory));
            return;
        }
        _writing = true;
        // As much as the socket takes now; what is left goes in the next write, unless a reply
        // waits for the part's end.
        _socket.async_write_some(buffers, [this, connection = _connection](const boost::system::error_code& error,
                                                                           std::size_t written) {
            if (connection != _connection)
                return; // a write of a connection closed meanwhile
            _writing = false;
            {
                std::lock_guard lock(_queueLock);
                // min keeps the count from going below zero when a maker produced more than its
                // announced size: with a size of 100 and 120 bytes written, only 100 are
                // subtracted.
                const std::size_t counted = std::min(written, _bulkActive.unaccounted);
                _bulkActive.unaccounted -= counted;
                _queued -= counted;
            }
            if (error) {
                onWriteFailed(error);
                return;
            }
            // async_write_some may take fewer bytes than offered; the rest is offered again on the
            // next pass.
            consumeBulk(written);
            // Done once the maker has reported its last part and every made part has been written.
            if (_bulkAllMade && _made.empty())
                finishActive(false);
            writeNext();
        });
        return;
    }
}

void TcpClient::writeUrgent()
{
    std::vector<boost::asio::const_buffer> buffers;
    for (const auto& part : _urgentActive.parts)
        buffers.push_back(boost::asio::buffer(part.constData(), std::size_t(part.size())));
    _writing = true;
    // async_write completes only when all buffers are written or an error occurs, so an urgent
    // message never shares the stream with part of another.
    boost::asio::async_write(
        _socket, buffers, [this, connection = _connection](const boost::system::error_code& error, std::size_t written) {
            if (connection != _connection)
                return; // a write of a connection closed meanwhile
            _writing = false;
            {
                std::lock_guard lock(_queueLock);
                const std::size_t counted = std::min(written, _urgentActive.unaccounted);
                _urgentActive.unaccounted -= counted;
                _queued -= counted;
            }
            if (error) {
                onWriteFailed(error);
                return;
            }
            finishActive(true);
            writeNext();
        });
}

bool TcpClient::nextBulkBuffers(bool replyWaiting, std::vector<boost::asio::const_buffer>& buffers)
{
    // Parts are made ahead only while nothing waits for their end.
    while (!_bulkAllMade && (_made.empty() || (!replyWaiting && madeAhead() < kWriteAhead))) {
        MadePart part;
        _bulkAllMade = _bulkActive.makePart(part.buffers);
        for (const auto& buffer : part.buffers)
            part.size += std::size_t(buffer.size());
        if (part.size == 0)
            continue;
        _made.push_back(std::move(part));
    }
    // Skips bytes of the front part already written. For a front part of buffers of 300 and 200
    // bytes with 350 written, the first buffer is skipped and the second starts at offset 50,
    // giving 150 bytes.
    std::size_t skip = _frontWritten;
    std::size_t bytes = 0;
    for (const MadePart& part : _made) {
        for (const QByteArray& buffer : part.buffers) {
            const std::size_t size = std::size_t(buffer.size());
            if (skip >= size) {
                skip -= size;
                continue;
            }
            buffers.push_back(boost::asio::buffer(buffer.constData() + skip, size - skip));
            bytes += size - skip;
            skip = 0;
            // One write takes at most kMaxWriteBuffers buffers or about kWriteAhead bytes.
            if (buffers.size() >= kMaxWriteBuffers || bytes >= kWriteAhead)
                return true;
        }
        // With a reply waiting, only the front part is offered, so the write ends at its boundary.
        if (replyWaiting)
            break;
    }
    return !buffers.empty();
}

void TcpClient::consumeBulk(std::size_t written)
{
    while (written > 0 && !_made.empty()) {
        // For a front part of 500 bytes with 350 written and 200 more written, 150 finish it, it
        // is popped, and the other 50 go to the next part.
        const std::size_t left = _made.front().size - _frontWritten;
        const std::size_t taken = std::min(left, written);
        _frontWritten += taken;
        written -= taken;
        if (_frontWritten == _made.front().size) {
            _made.pop_front();
            _frontWritten = 0;
        }
    }
}

std::size_t TcpClient::madeAhead() const
{
    std::size_t bytes = 0;
    for (const MadePart& part : _made)
        bytes += part.size;
    // _frontWritten belongs to the first made part, so it is subtracted once from the total.
    return bytes - _frontWritten;
}

void TcpClient::finishActive(bool urgent)
{
    Pending& active = urgent ? _urgentActive : _bulkActive;
    {
        // A message that came out shorter than announced leaves nothing counted.
        std::lock_guard lock(_queueLock);
        // Subtracts what the message announced but never wrote, so _queued returns to the count of
        // the other messages.
        _queued -= active.unaccounted;
    }
    // The active slot is reset before the callback runs, so the lane is free whatever the callback
    // does.
    std::function<void()> onWritten = std::move(active.onWritten);
    active = {};
    if (!urgent) {
        _bulkUnderWay = false;
        _bulkAllMade = false;
        _made.clear();
        _frontWritten = 0;
    }
    if (onWritten)
        onWritten();
}

void TcpClient::onWriteFailed(const boost::system::error_code&) {}

void TcpClient::dropQueue()
{
    std::lock_guard lock(_queueLock);
    _urgent.clear();
    _bulk.clear();
    _queued = 0;
    // A handler from the old connection returns before clearing _writing, so it is cleared here or
    // the new connection could never write.
    _writing = false;
    _urgentActive = {};
    _bulkActive = {};
    _bulkUnderWay = false;
    _bulkAllMade = false;
    _made.clear();
    _frontWritten = 0;
}

bool TcpClient::shutdownSend()
{
    {
        std::lock_guard lock(_queueLock);
        // Set first so that enqueuePending refuses new messages and writeNext stops before sending
        // more.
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
        // Cleared so the next connection accepts messages again.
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
