#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

// How fast a TCP link notices a peer that has gone silent (power or cable lost: no FIN, no RST).
// Keepalive probes an idle link; the user timeout bounds how long written data may stay
// unacknowledged before the connection fails.
struct TcpLiveness {
    std::chrono::seconds keepaliveIdle{5};
    std::chrono::seconds keepaliveInterval{3};
    int keepaliveProbes = 3;
    std::chrono::milliseconds userTimeout{15000};
};

// Applies the liveness settings to an open TCP socket (the native descriptor or handle).
// Returns an empty text on success, else the option that failed and the system's reason.
std::string setTcpLiveness(std::uintptr_t nativeSocket, const TcpLiveness& liveness);

} // namespace platform
