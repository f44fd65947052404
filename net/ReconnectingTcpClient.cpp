#include "ReconnectingTcpClient.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ip/address.hpp>

#include <QDebug>
#include <exception>

#include "Logging.h"
#include "PUBComClass.h"

namespace tessel::net_ {

ReconnectingTcpClient::ReconnectingTcpClient(std::chrono::milliseconds connectRetryDelay)
    : _retryDelay(connectRetryDelay)
{
}

ReconnectingTcpClient::~ReconnectingTcpClient()
{
    stopAndWait();
    closeSocket();
}

void ReconnectingTcpClient::stopAndWait()
{
    stop();
    waitForLinkTask();
}

void ReconnectingTcpClient::waitForLinkTask()
{
    if (!_linkTask.valid())
        return;
    // An interrupt that lands just before a connect starts is lost, so repeat it until the task ends.
    while (_linkTask.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        interruptSocket();
    _linkTask.get();
}

int ReconnectingTcpClient::start()
{
    qDebug() << "start() tcp connect";
    std::lock_guard lock(_lock);
    if (_started)
        return 0;
    waitForLinkTask();
    _started = true;
    _keepRunning = true;
    _linkTask = std::async(std::launch::async, [this] { return doConnect(); });
    return 0;
}

int ReconnectingTcpClient::stop()
{
    std::lock_guard lock(_lock);
    if (!_started)
        return 0;
    {
        std::lock_guard pause(_pauseLock);
        _keepRunning = false;
    }
    _pauseWake.notify_all();
    interruptSocket();
    _started = false;
    return 0;
}

void ReconnectingTcpClient::setEndpoint(const QString& address, int port)
{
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

void ReconnectingTcpClient::changeState(State state)
{
    _state = state;
    callHook("onConnectStateChanged", [&] { onConnectStateChanged(state); });
}

int ReconnectingTcpClient::doConnect()
{
    qDebug() << "doConnect()";
    for (;;) {
        if (!_keepRunning) {
            closeSocket();
            changeState(Idle);
            return 0;
        }
        try {
            runLoopPass();
        } catch (const std::exception& error) {
            // Nothing expected throws here; keep the link alive rather than end silently.
            qDebug() << "doConnect() exception:" << error.what();
            logPrintf("ReconnectingTcpClient::doConnect", 6, "exception: %s", error.what());
            pauseAfterFailure();
        }
    }
}

void ReconnectingTcpClient::runLoopPass()
{
    switch (_state.load()) {
    case Idle:
        _failures = 0;
        changeState(Connecting);
        break;
    case Connecting:
        connectOnce();
        break;
    case Connected:
        readOnce();
        break;
    }
}

void ReconnectingTcpClient::connectOnce()
{
    qDebug() << "connect() start";
    const auto target = endpoint();
    boost::system::error_code ec;
    openSocket(ec);
    if (!ec)
        socket().connect(target, ec);
    qDebug() << "connect() end";
    if (!ec && !_keepRunning)
        ec = boost::asio::error::operation_aborted; // stopped while connecting
    if (!ec) {
        setConnected(true);
        changeState(Connected);
        emit g_pubCom.signal_TcpconnectSendallapp();
        emit g_pubCom.signal_TimerCheckdeleteapp();
        return;
    }
    closeSocket();
    qDebug() << "Failed to connect to" << QString::fromStdString(target.address().to_string()) << ":" << target.port();
    emit g_pubCom.signal_Timerstop();
    ++_failures;
    const int failures = _failures;
    callHook("onConnectAttemptFailed", [&] { onConnectAttemptFailed(failures); });
    pauseAfterFailure();
}

void ReconnectingTcpClient::readOnce()
{
    if (!isConnected()) {
        disconnect(); // closed by the heartbeat
        return;
    }
    boost::system::error_code ec;
    const std::size_t n = socket().read_some(boost::asio::buffer(_readBuffer), ec);
    if (ec == boost::asio::error::would_block || ec == boost::asio::error::try_again)
        return; // a receive timeout: read again
    if (ec) {
        if (_keepRunning)
            disconnect();
        // else stopped: the loop closes the socket and goes idle
        return;
    }
    callHook("onRead", [&] { onRead(_readBuffer.data(), n); });
}

void ReconnectingTcpClient::disconnect()
{
    closeSocket();
    _failures = 0;
    changeState(Connecting);
}

void ReconnectingTcpClient::pauseAfterFailure()
{
    std::unique_lock lock(_pauseLock);
    _pauseWake.wait_for(lock, _retryDelay, [this] { return !_keepRunning; });
}

} // namespace tessel::net_
