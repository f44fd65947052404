/*
 * Keeps one TCP link to an endpoint on its own link task. start posts the first connect and
 * launches runLink, which runs the io context until finish stops it. connectOnce opens the socket,
 * arms a connect timeout and passes the outcome to onConnected, which either starts the read loop
 * or reports the failure and retries after connectRetryDelay. A read or write error while running
 * reconnects at once through connectionLost. The attempt counter and the connection number let
 * handlers of an earlier socket drop themselves, and subclasses hear of events through hooks
 * guarded by callHook.
 */
#include "ReconnectingTcpClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include <QDateTime>
#include <QDebug>
#include <exception>

#include "Logging.h"
#include "PUBComClass.h"
#include "tcp_liveness.h"

namespace tessel::net_ {

// The timers share the io context that the link task runs, so their handlers run on that task.
ReconnectingTcpClient::ReconnectingTcpClient(const LinkTimings& timings)
    : _timings(timings)
    , _connectTimer(ioContext())
    , _retryTimer(ioContext())
    , _closeTimer(ioContext())
{
}

ReconnectingTcpClient::~ReconnectingTcpClient()
{
    // Stops the link and joins its task, so that no handler runs against members being destroyed.
    stopAndWait();
}

void ReconnectingTcpClient::stopAndWait()
{
    stop();
    waitForLinkTask();
}

void ReconnectingTcpClient::waitForLinkTask()
{
    // On the link task itself, get would wait for its own end, so the wait is skipped there.
    if (!_linkTask.valid() || onLinkTask())
        return;
    _linkTask.get();
}

int ReconnectingTcpClient::start()
{
    qDebug() << "start() tcp connect";
    std::lock_guard lock(_lock);
    if (_started)
        return 0;
    // A task still ending after an earlier stop is joined before the context is reused.
    waitForLinkTask();
    _started = true;
    _keepRunning = true;
    // finish stopped the context, and without restart run would return at once.
    ioContext().restart();
    boost::asio::post(ioContext(), [this] {
        _failures = 0;
        changeState(Connecting);
        connectOnce();
    });
    _linkTask = std::async(std::launch::async, [this] { runLink(); });
    return 0;
}

int ReconnectingTcpClient::stop()
{
    std::lock_guard lock(_lock);
    if (!_started)
        return 0;
    // Clearing _keepRunning here lets handlers already in flight see the stop; finish is posted so
    // that it runs on the link task.
    _keepRunning = false;
    boost::asio::post(ioContext(), [this] { finish(); });
    _started = false;
    return 0;
}

bool ReconnectingTcpClient::closeAfterQueue(std::chrono::milliseconds limit)
{
    {
        std::lock_guard lock(_lock);
        if (!_started)
            return false;
        // _closing marks the coming end of stream or write error as the end of the handover, not a
        // drop to reconnect from.
        _keepRunning = false;
        _started = false;
        _closing = true;
        boost::asio::post(ioContext(), [this, limit] {
            _closedOrderly = false;
            // Bounds the whole handover: if the display has not closed its side by then, finish
            // ends the link and _closedOrderly stays false.
            _closeTimer.expires_after(limit);
            _closeTimer.async_wait([this, limit](const boost::system::error_code& error) {
                if (error)
                    return;
                logPrintf("ReconnectingTcpClient::close", 6, "the display did not close the link within %lld ms",
                          static_cast<long long>(limit.count()));
                finish();
            });
            // Behind every message queued on the item lane so far; a link that is not up has
            // nothing to send.
            if (!enqueue({}, Lane::Bulk, [this] { closeWhenWritten(); }))
                finish();
        });
    }
    // Waits until finish has stopped the context and the task has ended, so _closedOrderly read
    // below is final.
    waitForLinkTask();
    _closing = false;
    return _closedOrderly;
}

void ReconnectingTcpClient::closeWhenWritten()
{
    // Half-closes the send side so the display sees end of stream; if that fails there is nothing
    // to wait for.
    if (!shutdownSend())
        finish();
    // Otherwise reading goes on: the display's end of stream finishes the link.
}

void ReconnectingTcpClient::setEndpoint(const QString& address, int port)
{
    // make_address throws on text that is not an IP address, and the port is cut to 16 bits, so
    // 70000 becomes 4464.
    setEndpoint(boost::asio::ip::make_address(address.toStdString()), static_cast<unsigned short>(port));
}

void ReconnectingTcpClient::setEndpoint(const boost::asio::ip::address& address, unsigned short port)
{
    setEndpointValue({address, port});
}

void ReconnectingTcpClient::onConnectAttemptFailed(int) {}
void ReconnectingTcpClient::onConnectStateChanged(int) {}
void ReconnectingTcpClient::onRead(const char*, std::size_t) {}

template <typename Hook> void ReconnectingTcpClient::callHook(const char* name, Hook&& hook)
{
    // A throwing hook must not end the link: the link task is the only reader of the display.
    try {
        hook();
    } catch (const std::exception& error) {
        qDebug() << "Exception in" << name << ":" << error.what();
        logPrintf("ReconnectingTcpClient::doConnect", 6, "exception in %s: %s", name, error.what());
    } catch (...) {
        qDebug() << "Exception in" << name;
        logPrintf("ReconnectingTcpClient::doConnect", 6, "unknown exception in %s", name);
    }
}

void ReconnectingTcpClient::runLink()
{
    // Recorded so that calls made on this thread can be recognised as being on the link task.
    _linkThread = std::this_thread::get_id();
    qDebug() << "doConnect()";
    // Idle moments (between a drop and the next connect) must not end the run.
    auto work = boost::asio::make_work_guard(ioContext());
    // Runs until finish() stops the context; an escaping error is logged and the link goes on.
    for (;;) {
        try {
            // run returns normally only after finish stops the context; after a handler throws,
            // run is entered again with its pending work kept.
            ioContext().run();
            break;
        } catch (const std::exception& error) {
            qDebug() << "doConnect() exception:" << error.what();
            logPrintf("ReconnectingTcpClient::doConnect", 6, "exception: %s", error.what());
        } catch (...) {
            logPrintf("ReconnectingTcpClient::doConnect", 6, "unknown exception");
        }
    }
    _linkThread = std::thread::id();
}

void ReconnectingTcpClient::changeState(State state)
{
    _state = state;
    // The state is stored before the hook runs, so the hook sees the new value.
    callHook("onConnectStateChanged", [&] { onConnectStateChanged(state); });
}

void ReconnectingTcpClient::finish()
{
    _connectTimer.cancel();
    _retryTimer.cancel();
    _closeTimer.cancel();
    // Raising _attempt makes any pending connect, timeout or completion of the current attempt
    // ignore itself.
    ++_attempt;
    closeSocket();
    // Only a link that was up reports a drop; stopping while connecting or idle stays silent.
    if (_state == Connected)
        emit g_pubCom.signal_linkDropped(QStringLiteral("link stopped"), QDateTime::currentDateTime());
    changeState(Idle);
    // Makes run in runLink return despite the work guard, which ends the link task.
    ioContext().stop();
}

void ReconnectingTcpClient::connectOnce()
{
    if (!_keepRunning)
        return;
    qDebug() << "connect() start";
    const auto target = endpoint();
    const unsigned attempt = ++_attempt;
    boost::system::error_code ec;
    // A failed open or no_delay leaves its error in ec, while a failed liveness setting is only
    // logged and the connect goes on.
    socket().open(target.protocol(), ec);
    // Replies must not wait for a delayed acknowledgement.
    if (!ec)
        socket().set_option(boost::asio::ip::tcp::no_delay(true), ec);
    if (!ec) {
        // A display that loses power sends nothing more: keepalive and the user timeout end the link.
        const std::string failed = platform::setTcpLiveness(std::uintptr_t(socket().native_handle()), _timings.liveness);
        if (!failed.empty())
            logPrintf("ReconnectingTcpClient::connect", 6, "link liveness not set: %s", failed.c_str());
    }
    if (ec) {
        // Posted so that a failure to open takes the same report-and-retry path as a failed
        // connect.
        boost::asio::post(ioContext(), [this, ec, attempt] { onConnected(ec, attempt); });
        return;
    }
    _connectTimedOut = false;
    _connectPending = true;
    _connectTimer.expires_after(_timings.connectTimeout);
    _connectTimer.async_wait([this, attempt](const boost::system::error_code& error) {
        // A timer of an older attempt, or one whose connect already completed, does nothing.
        if (error || attempt != _attempt || !_connectPending)
            return;
        // Marks the abort as a timeout, so onConnected reports timed_out rather than
        // operation_aborted.
        _connectTimedOut = true;
        boost::system::error_code ignored;
        socket().close(ignored); // the pending connect completes with operation_aborted
    });
    socket().async_connect(target, [this, attempt](const boost::system::error_code& error) { onConnected(error, attempt); });
}

void ReconnectingTcpClient::onConnected(const boost::system::error_code& connectError, unsigned attempt)
{
    // finish or a newer attempt raised _attempt, so this completion belongs to a socket already
    // closed.
    if (attempt != _attempt)
        return; // stopped meanwhile
    _connectPending = false;
    _connectTimer.cancel();
    qDebug() << "connect() end";
    boost::system::error_code ec = connectError;
    if (_connectTimedOut)
        ec = boost::asio::error::timed_out;
    // A connect that succeeds after the stop began is treated as aborted and is not brought up.
    if (!ec && !_keepRunning)
        ec = boost::asio::error::operation_aborted;
    if (!ec) {
        setConnected(true);
        changeState(Connected);
        const auto peer = endpoint();
        emit g_pubCom.signal_linkConnected(QString::fromStdString(peer.address().to_string()), int(peer.port()),
                                           QDateTime::currentDateTime());
        emit g_pubCom.signal_TcpconnectSendallapp();
        emit g_pubCom.signal_TimerCheckdeleteapp();
        readNext();
        return;
    }
    closeSocket();
    const auto target = endpoint();
    qDebug() << "Failed to connect to" << QString::fromStdString(target.address().to_string()) << ":" << target.port();
    logPrintf("ReconnectingTcpClient::connect", 6, "connect to %s:%d failed: %s", target.address().to_string().c_str(),
              int(target.port()), ec.message().c_str());
    emit g_pubCom.signal_Timerstop();
    emit g_pubCom.signal_linkDropped(QStringLiteral("connect to %1:%2 failed: %3")
                                         .arg(QString::fromStdString(target.address().to_string()))
                                         .arg(target.port())
                                         .arg(QString::fromLocal8Bit(ec.message().c_str())),
                                     QDateTime::currentDateTime());
    // Counts failed attempts since the last start or drop, so after three in a row the hook
    // receives 3.
    ++_failures;
    const int failures = _failures;
    // The hook runs before the retry is armed; if it stops the client, the check below skips the
    // retry.
    callHook("onConnectAttemptFailed", [&] { onConnectAttemptFailed(failures); });
    if (!_keepRunning)
        return;
    _retryTimer.expires_after(_timings.connectRetryDelay);
    _retryTimer.async_wait([this](const boost::system::error_code& error) {
        if (!error)
            connectOnce();
    });
}

void ReconnectingTcpClient::readNext()
{
    socket().async_read_some(boost::asio::buffer(_readBuffer),
                             [this, connection = connectionNumber()](const boost::system::error_code& ec, std::size_t n) {
                                 // A completion for a socket since closed carries an old
                                 // connection number and is dropped.
                                 if (connection != connectionNumber())
                                     return; // the socket was closed meanwhile
                                 if (ec) {
                                     if (_keepRunning) {
                                         connectionLost("read: " + ec.message());
                                     } else if (_closing) {
                                         // During a handover, only end of stream counts as the
                                         // display closing its side; any other error still ends
                                         // the link, but not orderly.
                                         _closedOrderly = ec == boost::asio::error::eof;
                                         finish();
                                     }
                                     return;
                                 }
                                 // onRead may close the socket, so the number is checked again
                                 // before reading on.
                                 callHook("onRead", [&] { onRead(_readBuffer.data(), n); });
                                 if (connection == connectionNumber())
                                     readNext();
                             });
}

void ReconnectingTcpClient::onWriteFailed(const boost::system::error_code& error)
{
    qDebug("Tcp write failed:%s\n", error.message().c_str());
    logPrintf("ReconnectingTcpClient::write", 6, "write failed: %s", error.message().c_str());
    // Reconnects while running and ends the link during a handover; after a plain stop, finish is
    // already posted.
    if (_keepRunning)
        connectionLost("write: " + error.message());
    else if (_closing)
        finish();
}

void ReconnectingTcpClient::connectionLost(const std::string& reason)
{
    const auto peer = endpoint();
    emit g_pubCom.signal_linkDropped(QStringLiteral("connection to %1:%2 lost, %3")
                                         .arg(QString::fromStdString(peer.address().to_string()))
                                         .arg(peer.port())
                                         .arg(QString::fromLocal8Bit(reason.c_str())),
                                     QDateTime::currentDateTime());
    closeSocket();
    // A link that was up starts its failure count afresh and reconnects without the retry delay.
    _failures = 0;
    changeState(Connecting);
    connectOnce(); // a dropped link reconnects at once
}

} // namespace tessel::net_
