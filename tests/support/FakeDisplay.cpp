/*
 * Simulates a display on loopback for tests. One background thread runs an io_context that owns a
 * UDP socket, a TCP acceptor and at most one accepted connection. The constructor queues the
 * receive and accept loops before that thread starts, and each completion handler re-arms its own
 * loop. Decoded UDP cells and TCP frames are appended under _lock, and the test thread reads them
 * or waits on them through _changed. Sends, closes and pausing requested by a test are handed to
 * the I/O thread through runOnIo.
 */
#include "FakeDisplay.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <future>

#include "BigEndian.h"

namespace corvane::test {

using boost::asio::ip::tcp;
using boost::asio::ip::udp;

namespace {
// Both sockets bind to this address, so only processes on the same machine reach them.
const auto kLoopback = boost::asio::ip::address_v4::loopback();

// The predicate runs with the lock held, so it may read the guarded vectors directly; the result
// is the predicate's last value, which is false on timeout.
template <typename Predicate>
bool waitUntil(std::mutex& lock, std::condition_variable& changed, std::chrono::milliseconds timeout,
               Predicate predicate)
{
    std::unique_lock guard(lock);
    return changed.wait_for(guard, timeout, predicate);
}
} // namespace

// Port 0 lets the system pick free ports, which are read back afterwards. The async operations are
// queued before the thread starts, so run() has work and does not return at once.
FakeDisplay::FakeDisplay()
    : _udp(_io, udp::endpoint(kLoopback, 0))
    , _acceptor(_io)
{
    _udpPort = _udp.local_endpoint().port();
    _acceptor.open(tcp::v4());
    // This option lets listen() bind the same port again after refuse() has closed it.
    _acceptor.set_option(tcp::acceptor::reuse_address(true));
    _acceptor.bind(tcp::endpoint(kLoopback, 0));
    _acceptor.listen();
    _tcpPort = _acceptor.local_endpoint().port();
    receiveNext();
    acceptNext();
    _thread = std::thread([this] { _io.run(); });
}

// stop() makes run() return and drops pending handlers; the join ensures no handler is still
// running when the members are destroyed.
FakeDisplay::~FakeDisplay()
{
    _io.stop();
    _thread.join();
}

void FakeDisplay::runOnIo(const std::function<void()>& work)
{
    // The lambda captures work and done by reference, which is valid because this thread blocks
    // until set_value has run.
    std::promise<void> done;
    boost::asio::post(_io, [&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

void FakeDisplay::receiveNext()
{
    _udp.async_receive_from(boost::asio::buffer(_udpBuffer), _sender, [this](boost::system::error_code ec, std::size_t n) {
        // An aborted operation means the socket is closing, so the loop ends; other errors skip
        // processing but still re-arm below.
        if (ec == boost::asio::error::operation_aborted)
            return;
        if (!ec) {
            // Each datagram is kept raw in _datagrams even when the reader yields no complete cell
            // from it.
            _udpReader.putBytes(_udpBuffer.data(), n);
            bool answer = false;
            {
                std::lock_guard lock(_lock);
                _datagrams.emplace_back(_udpBuffer.data(), int(n));
                while (auto cell = _udpReader.takeCell()) {
                    // _answerFindHost is read under the lock because setAnswerFindHost writes it
                    // from the test thread.
                    answer = answer || (cell->code() == FindHost && _answerFindHost);
                    _udpCells.push_back(cell);
                }
            }
            _changed.notify_all();
            // The reply holds four address bytes and then _tcpPort as four big-endian bytes, so
            // port 40000 becomes 00 00 9C 40.
            if (answer) {
                CommandCell cell(FindHostReply);
                QByteArray data("\x7F\x00\x00\x01", 4);
                data += toBigEndian32(_tcpPort);
                cell.setData(data);
                boost::system::error_code ignored;
                // This must happen before receiveNext(), because the next receive overwrites
                // _sender.
                _udp.send_to(boost::asio::buffer(cell.fullCmd().constData(), std::size_t(cell.fullCmd().size())), _sender, 0,
                             ignored);
            }
        }
        receiveNext();
    });
}

void FakeDisplay::acceptNext()
{
    // The handler holds the shared_ptr, so the socket stays alive until the accept completes.
    auto socket = std::make_shared<tcp::socket>(_io);
    _acceptor.async_accept(*socket, [this, socket](boost::system::error_code ec) {
        // Every error ends the accept chain; listen() starts it again.
        if (ec)
            return; // listener closed
        boost::system::error_code ignored;
        if (_connection)
            _connection->close(ignored); // the display keeps one link: a newer one replaces it
        _connection = socket;
        // A fresh reader keeps partial bytes left by the old link out of the new link's frames.
        _tcpReader = DisplayFrameReader();
        {
            std::lock_guard lock(_lock);
            // Frames are tagged with this running count, so the first connection's frames carry 1
            // and a reconnect's frames carry 2.
            ++_connections;
            _connected = true;
        }
        _changed.notify_all();
        // The old link's pending read returns early at its identity check without clearing
        // _reading, so the flag is cleared here or readNext would never start.
        _reading = false;
        if (!_readPaused)
            readNext();
        acceptNext();
    });
}

void FakeDisplay::readNext()
{
    // At most one read is outstanding, and there is nothing to read without a connection.
    if (!_connection || _reading)
        return;
    _reading = true;
    auto socket = _connection;
    socket->async_read_some(boost::asio::buffer(_tcpBuffer), [this, socket](boost::system::error_code ec, std::size_t n) {
        // The handler belongs to a link that has been replaced or closed, so it leaves all state
        // alone.
        if (socket != _connection)
            return;
        _reading = false;
        // Any error, end of stream included, counts as the peer dropping the link.
        if (ec) {
            closeConnectionOnIo();
            return;
        }
        {
            std::lock_guard lock(_lock);
            _tcpBytes += n;
            // fromRawData wraps _tcpBuffer without copying; the buffer is refilled only by the
            // next read, which starts after this call.
            _tcpReader.feed(QByteArray::fromRawData(_tcpBuffer.data(), int(n)));
            while (auto cell = _tcpReader.take())
                _tcpFrames.push_back({_connections, cell});
        }
        _changed.notify_all();
        // While paused, the read chain stops here; pauseReading(false) restarts it.
        if (!_readPaused)
            readNext();
    });
}

// Resetting _connection makes any read still pending fail its identity check. This runs for
// test-requested closes and for read errors.
void FakeDisplay::closeConnectionOnIo()
{
    if (_connection) {
        boost::system::error_code ignored;
        _connection->shutdown(tcp::socket::shutdown_both, ignored);
        _connection->close(ignored);
        _connection.reset();
    }
    _reading = false;
    {
        std::lock_guard lock(_lock);
        _connected = false;
    }
    _changed.notify_all();
}

// bytes is captured by reference, which is valid because runOnIo blocks until the send is done.
void FakeDisplay::sendUdp(unsigned short port, const QByteArray& bytes)
{
    runOnIo([&] {
        _udp.send_to(boost::asio::buffer(bytes.constData(), std::size_t(bytes.size())), udp::endpoint(kLoopback, port));
    });
}

void FakeDisplay::sendQueryMacReply(unsigned short port, const QByteArray& mac, const QByteArray& tail)
{
    CommandCell cell(QueryMacReply);
    // The payload is the MAC followed by the tail, which defaults to four zero bytes.
    cell.setData(mac + tail);
    sendUdp(port, cell.fullCmd());
}

void FakeDisplay::sendFindHostReply(unsigned short port, const QByteArray& address, int tcpPort)
{
    CommandCell cell(FindHostReply);
    // The port goes out as four big-endian bytes, so 61234 becomes 00 00 EF 32.
    cell.setData(address + toBigEndian32(static_cast<std::uint32_t>(tcpPort)));
    sendUdp(port, cell.fullCmd());
}

void FakeDisplay::setAnswerFindHost(bool answer)
{
    // The lock is needed because the receive handler reads this flag on the I/O thread.
    std::lock_guard lock(_lock);
    _answerFindHost = answer;
}

std::vector<QByteArray> FakeDisplay::udpDatagrams() const
{
    std::lock_guard lock(_lock);
    // The caller gets a copy taken under the lock and can inspect it without racing the I/O
    // thread.
    return _datagrams;
}

std::vector<CommandCellPtr> FakeDisplay::udpCells() const
{
    std::lock_guard lock(_lock);
    return _udpCells;
}

bool FakeDisplay::waitUdpCells(std::size_t count, std::chrono::milliseconds timeout) const
{
    // The count covers every cell since construction, because nothing clears _udpCells.
    return waitUntil(_lock, _changed, timeout, [&] { return _udpCells.size() >= count; });
}

int FakeDisplay::connectionCount() const
{
    std::lock_guard lock(_lock);
    return _connections;
}

bool FakeDisplay::waitConnections(int count, std::chrono::milliseconds timeout) const
{
    // The count is cumulative, so waiting for 2 detects one reconnect.
    return waitUntil(_lock, _changed, timeout, [&] { return _connections >= count; });
}

bool FakeDisplay::isConnected() const
{
    std::lock_guard lock(_lock);
    return _connected;
}

bool FakeDisplay::waitDisconnected(std::chrono::milliseconds timeout) const
{
    // This holds at once before the first connection, because _connected starts false.
    return waitUntil(_lock, _changed, timeout, [&] { return !_connected; });
}

void FakeDisplay::sendTcp(const QByteArray& bytes)
{
    runOnIo([&] {
        // Without a link the bytes are dropped. The write is synchronous and blocks the I/O thread
        // until every byte has been written or an error occurs.
        if (!_connection)
            return;
        boost::system::error_code ignored;
        boost::asio::write(*_connection, boost::asio::buffer(bytes.constData(), std::size_t(bytes.size())), ignored);
    });
}

void FakeDisplay::closeConnection()
{
    runOnIo([&] { closeConnectionOnIo(); });
}

void FakeDisplay::refuse()
{
    runOnIo([&] {
        boost::system::error_code ignored;
        // Closing the acceptor fails the pending accept, whose handler then stops the chain; an
        // open link is left as it is.
        _acceptor.close(ignored);
    });
}

void FakeDisplay::listen()
{
    runOnIo([&] {
        // This call does nothing when the acceptor is already open. Otherwise it reuses the port
        // chosen at construction, so clients can reconnect to the same tcpPort().
        if (_acceptor.is_open())
            return;
        _acceptor.open(tcp::v4());
        _acceptor.set_option(tcp::acceptor::reuse_address(true));
        _acceptor.bind(tcp::endpoint(kLoopback, _tcpPort));
        _acceptor.listen();
        acceptNext();
    });
}

void FakeDisplay::pauseReading(bool paused)
{
    runOnIo([&] {
        // Pausing only prevents new reads; a read already in flight still completes and records
        // its frames.
        _readPaused = paused;
        if (!paused)
            readNext();
    });
}

std::vector<FakeDisplay::TcpFrame> FakeDisplay::tcpFrames() const
{
    std::lock_guard lock(_lock);
    return _tcpFrames;
}

std::vector<CommandCellPtr> FakeDisplay::tcpCells() const
{
    std::lock_guard lock(_lock);
    // The connection tags are dropped here.
    std::vector<CommandCellPtr> cells;
    for (const auto& frame : _tcpFrames)
        cells.push_back(frame.cell);
    return cells;
}

bool FakeDisplay::waitTcp(const std::function<bool(const std::vector<TcpFrame>&)>& predicate,
                          std::chrono::milliseconds timeout) const
{
    // The predicate runs under _lock, so it must not call accessors of this object that take the
    // same non-recursive mutex.
    return waitUntil(_lock, _changed, timeout, [&] { return predicate(_tcpFrames); });
}

bool FakeDisplay::waitTcpCells(std::size_t count, std::chrono::milliseconds timeout) const
{
    return waitUntil(_lock, _changed, timeout, [&] { return _tcpFrames.size() >= count; });
}

void FakeDisplay::clearTcp()
{
    std::lock_guard lock(_lock);
    // Only the frames are cleared; _tcpBytes and _connections keep counting.
    _tcpFrames.clear();
}

std::size_t FakeDisplay::tcpBytesReceived() const
{
    std::lock_guard lock(_lock);
    // Raw bytes are counted, including bytes of frames that are not yet complete.
    return _tcpBytes;
}

StalledListener::StalledListener()
    : _listener(_io)
{
    _listener.open(tcp::v4());
    _listener.bind(tcp::endpoint(kLoopback, 0));
    // A backlog of 0 asks for the smallest accept queue.
    _listener.listen(0);
    const tcp::endpoint address = _listener.local_endpoint();
    _port = address.port();
    // Fill the accept queue; later connection requests are then dropped and stay pending.
    // Only the first filler's handshake is awaited: once it is done it occupies the queue.
    for (int i = 0; i < 3; ++i) {
        _fillers.emplace_back(_io);
        _fillers.back().async_connect(address, [](boost::system::error_code) {});
    }
    // At most one completion runs; the five-second bound keeps the constructor from hanging when
    // none arrives.
    _io.run_one_for(std::chrono::seconds(5));
}

StalledListener::~StalledListener()
{
    boost::system::error_code ignored;
    // The fillers are closed before the listener, and their pending handlers are never run because
    // _io is not run again.
    for (auto& filler : _fillers)
        filler.close(ignored);
    _listener.close(ignored);
}

} // namespace corvane::test
