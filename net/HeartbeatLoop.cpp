#include "HeartbeatLoop.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <QDebug>

#include "BigEndian.h"
#include "Command.h"

namespace tessel::net_ {

HeartbeatLoop::HeartbeatLoop(TcpClient* client, std::chrono::milliseconds period)
    : _client(client)
    , _period(period)
    , _timer(client->ioContext())
{
}

HeartbeatLoop::~HeartbeatLoop()
{
    stop();
}

void HeartbeatLoop::start()
{
    std::lock_guard lock(_taskLock);
    if (_started.exchange(true))
        return;
    if (_task.valid())
        _task.wait();
    // Set before the task runs, so a stop() right after start() cannot be undone by it.
    _running = true;
    _task = std::async(std::launch::async, [this] { run(); });
}

void HeartbeatLoop::stopRunning()
{
    _running = false;
    // The timer belongs to the heartbeat task's context: cancel it there.
    boost::asio::post(_client->ioContext(), [this] { _timer.cancel(); });
}

void HeartbeatLoop::stop()
{
    stopRunning();
    if (std::this_thread::get_id() == _taskThread.load())
        return;
    std::lock_guard lock(_taskLock);
    if (_task.valid()) {
        try {
            _task.get();
        } catch (...) {
            // The task's own error was reported by it; a stopped heartbeat has nothing to add.
        }
    }
}

void HeartbeatLoop::run()
{
    _taskThread = std::this_thread::get_id();
    qDebug() << "Heartbeat start...";
    try {
        auto& io = _client->ioContext();
        io.restart();
        beat();
        io.run();
    } catch (const std::exception& error) {
        qDebug() << "Heartbeat error:" << error.what();
    }
    if (_writeHold.owns_lock())
        _writeHold.unlock();
    _taskThread = std::thread::id();
    _started = false;
    qDebug() << "Heartbeat stop...";
}

void HeartbeatLoop::beat()
{
    if (!_running)
        return;
    Command command(Heartbeat);
    command.setData(toBigEndian32(static_cast<std::uint32_t>(_counter.fetch_add(1))));
    _frame = command.cells().front().fullCmd();
    qDebug() << "heartbeat=" << _frame;
    _writeHold = std::unique_lock(_client->writeLock());
    if (!_client->isConnected()) {
        onWritten(boost::asio::error::not_connected);
        return;
    }
    boost::asio::async_write(_client->socket(), boost::asio::buffer(_frame.constData(), std::size_t(_frame.size())),
                             [this](const boost::system::error_code& error, std::size_t) { onWritten(error); });
}

void HeartbeatLoop::onWritten(const boost::system::error_code& error)
{
    if (_writeHold.owns_lock())
        _writeHold.unlock();
    if (error) {
        qDebug() << "Error on heartbeat:" << QString::fromStdString(error.message());
        stopRunning();
        // The link task owns the socket: wake it, it closes the socket and reconnects.
        _client->interruptSocket();
        return;
    }
    if (!_running)
        return;
    _timer.expires_after(_period);
    _timer.async_wait([this](const boost::system::error_code&) { beat(); });
}

} // namespace tessel::net_
