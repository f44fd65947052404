#include "tcp_liveness.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <string>

// The per-socket keepalive options (Windows 10 1709 and later) and the retransmission bound, at
// their values in the system's own headers; the mingw-w64 headers lack them.
#ifndef TCP_KEEPALIVE
#define TCP_KEEPALIVE 3
#endif
#ifndef TCP_MAXRT
#define TCP_MAXRT 5
#endif
#ifndef TCP_KEEPCNT
#define TCP_KEEPCNT 16
#endif
#ifndef TCP_KEEPIDLE
#define TCP_KEEPIDLE TCP_KEEPALIVE
#endif
#ifndef TCP_KEEPINTVL
#define TCP_KEEPINTVL 17
#endif

namespace platform {

namespace {
bool setDword(SOCKET socket, int level, int option, long long value)
{
    const DWORD v = static_cast<DWORD>(value);
    return ::setsockopt(socket, level, option, reinterpret_cast<const char*>(&v), sizeof v) == 0;
}
} // namespace

std::string setTcpLiveness(std::uintptr_t nativeSocket, const TcpLiveness& liveness)
{
    const SOCKET socket = static_cast<SOCKET>(nativeSocket);
    // TCP_MAXRT counts whole seconds; round up so the bound is never shorter than asked.
    const long long maxRetransmitSeconds = (liveness.userTimeout.count() + 999) / 1000;
    struct Step {
        const char* name;
        int level;
        int option;
        long long value;
    };
    const Step steps[] = {
        {"SO_KEEPALIVE", SOL_SOCKET, SO_KEEPALIVE, 1},
        {"TCP_KEEPIDLE", IPPROTO_TCP, TCP_KEEPIDLE, liveness.keepaliveIdle.count()},
        {"TCP_KEEPINTVL", IPPROTO_TCP, TCP_KEEPINTVL, liveness.keepaliveInterval.count()},
        {"TCP_KEEPCNT", IPPROTO_TCP, TCP_KEEPCNT, liveness.keepaliveProbes},
        {"TCP_MAXRT", IPPROTO_TCP, TCP_MAXRT, maxRetransmitSeconds},
    };
    for (const Step& step : steps) {
        if (!setDword(socket, step.level, step.option, step.value))
            return std::string(step.name) + ": socket error " + std::to_string(::WSAGetLastError());
    }
    return {};
}

} // namespace platform
