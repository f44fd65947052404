#include "tcp_liveness.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <mstcpip.h>

#include <chrono>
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

std::string socketError(const char* option)
{
    return std::string(option) + ": socket error " + std::to_string(::WSAGetLastError());
}

// The older per-socket keepalive call: idle time and interval only, the probe count stays the
// system's.
bool setKeepaliveValues(SOCKET socket, const TcpLiveness& liveness)
{
    tcp_keepalive values{};
    values.onoff = 1;
    values.keepalivetime = static_cast<ULONG>(std::chrono::milliseconds(liveness.keepaliveIdle).count());
    values.keepaliveinterval = static_cast<ULONG>(std::chrono::milliseconds(liveness.keepaliveInterval).count());
    DWORD returned = 0;
    return ::WSAIoctl(socket, SIO_KEEPALIVE_VALS, &values, sizeof values, nullptr, 0, &returned, nullptr, nullptr)
        == 0;
}

} // namespace

std::string setTcpLiveness(std::uintptr_t nativeSocket, const TcpLiveness& liveness)
{
    const SOCKET socket = static_cast<SOCKET>(nativeSocket);
    if (!setDword(socket, SOL_SOCKET, SO_KEEPALIVE, 1))
        return socketError("SO_KEEPALIVE");
    // Systems before Windows 10 1709 (and Wine) lack the per-option calls.
    if (!setDword(socket, IPPROTO_TCP, TCP_KEEPIDLE, liveness.keepaliveIdle.count())) {
        if (::WSAGetLastError() != WSAENOPROTOOPT && ::WSAGetLastError() != WSAEINVAL)
            return socketError("TCP_KEEPIDLE");
        if (!setKeepaliveValues(socket, liveness))
            return socketError("SIO_KEEPALIVE_VALS");
    } else {
        if (!setDword(socket, IPPROTO_TCP, TCP_KEEPINTVL, liveness.keepaliveInterval.count()))
            return socketError("TCP_KEEPINTVL");
        if (!setDword(socket, IPPROTO_TCP, TCP_KEEPCNT, liveness.keepaliveProbes))
            return socketError("TCP_KEEPCNT");
    }
    // TCP_MAXRT counts whole seconds; round up so the bound is never shorter than asked.
    const long long maxRetransmitSeconds = (liveness.userTimeout.count() + 999) / 1000;
    if (!setDword(socket, IPPROTO_TCP, TCP_MAXRT, maxRetransmitSeconds))
        return socketError("TCP_MAXRT");
    return {};
}

} // namespace platform
