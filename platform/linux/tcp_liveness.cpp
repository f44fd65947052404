/*
 * Turns TCP keep-alive and user-timeout settings into setsockopt calls on a native socket handle.
 * setTcpLiveness applies the options in a fixed order, switching keep-alive on before its timing.
 * It reports the first option the system refuses, as its name with the errno text; empty text
 * means every option was applied.
 */
#include "tcp_liveness.h"

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace platform {

namespace {
bool setInt(int fd, int level, int option, long long value)
{
    const int v = static_cast<int>(value);
    return ::setsockopt(fd, level, option, &v, sizeof v) == 0;
}
} // namespace

std::string setTcpLiveness(std::uintptr_t nativeSocket, const TcpLiveness& liveness)
{
    const int fd = static_cast<int>(nativeSocket);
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
        {"TCP_USER_TIMEOUT", IPPROTO_TCP, TCP_USER_TIMEOUT, liveness.userTimeout.count()},
    };
    for (const Step& step : steps) {
        // Stops at the first refusal, so the options after it keep their earlier values.
        if (!setInt(fd, step.level, step.option, step.value))
            return std::string(step.name) + ": " + std::strerror(errno);
    }
    return {};
}

} // namespace platform
