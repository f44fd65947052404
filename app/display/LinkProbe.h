#pragma once

#include <cstddef>
#include <functional>

#include "CommandReader.h"
#include "IOService.h"

// The link as the self-check holds it: connects and beats like the program's, but answers none
// of the display's requests and publishes nothing; it reports each answer to the heartbeat.
class LinkProbe : public IOService {
public:
    explicit LinkProbe(const tessel::net_::LinkTimings& timings);
    ~LinkProbe() override;

    // Called on the link task for every HeartbeatReply.
    void setHeartbeatAnsweredCallback(std::function<void()> callback);

protected:
    void onRead(const char* data, std::size_t size) override;

private:
    CommandReader _cells;
    std::function<void()> _heartbeatAnswered;
};
