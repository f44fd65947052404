/*
 * Sends a Heartbeat frame now and another each time a write completes, spaced by the period.
 * start() sends the first beat, and that beat's write completion arms the timer for the next one.
 * stop() bumps the round and cancels the timer, so completions and timers left from the old round
 * return without sending.
 */
#include "HeartbeatLoop.h"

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

void HeartbeatLoop::start()
{
    if (_running.exchange(true))
        return;
    qDebug() << "Heartbeat start...";
    beat(++_round);
}

void HeartbeatLoop::stop()
{
    if (!_running.exchange(false))
        return;
    ++_round;
    _timer.cancel();
    qDebug() << "Heartbeat stop...";
}

void HeartbeatLoop::beat(unsigned round)
{
    if (!_running || round != _round)
        return;
    Command command(Heartbeat);
    // Each beat carries the next counter value, cut to 32 bits and written big-endian.
    command.setData(toBigEndian32(static_cast<std::uint32_t>(_counter.fetch_add(1))));
    const QByteArray frame = command.cells().front().fullCmd();
    qDebug() << "heartbeat=" << frame;
    const bool queued = _client->enqueue({frame}, TcpClient::Lane::Urgent, [this, round] {
        if (!_running || round != _round)
            return;
        _timer.expires_after(_period);
        _timer.async_wait([this, round](const boost::system::error_code& error) {
            if (!error)
                beat(round);
        });
    });
    if (!queued) {
        qDebug() << "Error on heartbeat: not connected";
        // A refused enqueue means no link. Stopping here lets a later start() begin a fresh round.
        stop();
    }
}

} // namespace tessel::net_
