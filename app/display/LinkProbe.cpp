/*
 * Receives the display's bytes on the link task and reports each HeartbeatReply; every other
 * command is only logged.
 */
#include "LinkProbe.h"

#include <QDebug>

#include "CommandCode.h"

LinkProbe::LinkProbe(const tessel::net_::LinkTimings& timings)
    : IOService(nullptr, timings)
{
}

LinkProbe::~LinkProbe()
{
    // The link task calls onRead: it ends before this part of the object goes.
    stopAndWait();
}

void LinkProbe::setHeartbeatAnsweredCallback(std::function<void()> callback)
{
    _heartbeatAnswered = std::move(callback);
}

void LinkProbe::onRead(const char* data, std::size_t size)
{
    // Bytes collect in the reader, so a cell split across reads comes out once it is whole.
    _cells.putBytes(data, size);
    while (auto cell = _cells.takeCell()) {
        if (cell->code() == HeartbeatReply) {
            if (_heartbeatAnswered)
                _heartbeatAnswered();
        } else {
            qDebug("self-check: 0x%04X from the display left unanswered", unsigned(cell->code()));
        }
    }
}
