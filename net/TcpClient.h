#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <QByteArray>
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Object.h"

namespace tessel::net_ {

// Owns the link's socket, its endpoint and its write queue. The socket is used only on the
// link's executor (the thread that runs ioContext()); other threads hand it bytes through
// enqueue(), which never blocks.
class TcpClient : public core_::Object {
public:
    // Replies and heartbeats overtake queued item messages at message boundaries.
    enum class Lane { Urgent, Bulk };
    // What may wait in the queue; a display that stops reading cannot make it grow further.
    static constexpr std::size_t kMaxQueuedBytes = 32u * 1024 * 1024;
    // Room kept for replies and heartbeats once item messages have filled the queue.
    static constexpr std::size_t kUrgentHeadroom = 1024u * 1024;

    TcpClient();
    ~TcpClient() override;

    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    boost::asio::io_context& ioContext() { return _io; }
    bool isConnected() const { return _connected.load(); }
    boost::asio::ip::tcp::endpoint endpoint() const;
    // The local address the link's socket uses while connected (IPv6 without its zone); empty
    // while not connected. Any thread.
    std::string localAddress() const;

    // Queues the parts, in order and unbroken by other messages of their lane, to be written
    // on the link's executor; onWritten runs there once the last part was written. False, with
    // nothing queued, when the link is down or the queue would go over its bound.
    bool enqueue(std::vector<QByteArray> parts, Lane lane, std::function<void()> onWritten = {});
    // Makes the next part of a message on the link's executor, as buffers written in order by one
    // gathered write, each part ending at a boundary where other messages may pass; returns true
    // when that part was the last.
    using PartMaker = std::function<bool(std::vector<QByteArray>& out)>;
    // As above for an item message of exactly size bytes whose parts are made only as they are
    // written: nothing of it is encoded or copied on the caller's thread.
    bool enqueue(std::size_t size, PartMaker makePart, std::function<void()> onWritten = {});
    std::size_t queuedBytes() const;

protected:
    void setEndpointValue(const boost::asio::ip::tcp::endpoint& endpoint);
    // Link executor only.
    boost::asio::ip::tcp::socket& socket() { return _socket; }
    void setConnected(bool connected);
    void closeSocket();
    // Link executor only: ends the sending side after what was written (the peer reads an end of
    // stream); every later message is refused. False when the socket would not.
    bool shutdownSend();
    // Called on the link executor when a queued write fails; the connection is then lost.
    virtual void onWriteFailed(const boost::system::error_code& error);
    // Increases with every connection, so completions of an older one are recognised.
    unsigned connectionNumber() const { return _connection; }

private:
    struct Pending {
        std::vector<QByteArray> parts; // urgent messages: written whole, by one gathered write
        std::size_t size = 0;
        std::function<void()> onWritten;
        PartMaker makePart;          // item messages: their parts, made on the link executor as they go
        std::size_t unaccounted = 0; // of size, what is still counted in the queue's bytes
    };
    // A made part of the item message under way: the boundary other messages may pass at is its end.
    struct MadePart {
        std::vector<QByteArray> buffers;
        std::size_t size = 0;
    };
    // Most buffers and bytes one write hands the socket.
    static constexpr std::size_t kMaxWriteBuffers = 64;
    static constexpr std::size_t kWriteAhead = 1024u * 1024;

    bool enqueuePending(Pending pending, Lane lane);
    void writeNext();
    void writeUrgent();
    // The item message's next buffers: as far as the socket takes while no reply waits, else only
    // to the end of the part begun. False when nothing of it is left to write.
    bool nextBulkBuffers(bool replyWaiting, std::vector<boost::asio::const_buffer>& buffers);
    void consumeBulk(std::size_t written);
    // Of the parts made ahead, the bytes not written yet.
    std::size_t madeAhead() const;
    // The message's accounting ended and its onWritten run; the lane is free again.
    void finishActive(bool urgent);
    void dropQueue();

    boost::asio::io_context _io;
    boost::asio::ip::tcp::socket _socket;
    mutable std::mutex _endpointLock;
    boost::asio::ip::tcp::endpoint _endpoint{boost::asio::ip::address_v4::any(), 0};
    std::string _localAddress;
    std::atomic<bool> _connected{false};
    bool _sendShut = false; // under _queueLock
    unsigned _connection = 0;

    mutable std::mutex _queueLock;
    std::deque<Pending> _urgent;
    std::deque<Pending> _bulk;
    std::size_t _queued = 0;
    // Link executor only: the urgent message being written, and the item message under way with
    // its parts made ahead of the socket.
    bool _writing = false;
    Pending _urgentActive;
    Pending _bulkActive;
    bool _bulkUnderWay = false;
    bool _bulkAllMade = false;
    std::deque<MadePart> _made;
    std::size_t _frontWritten = 0; // of the first part in _made
};

} // namespace tessel::net_
