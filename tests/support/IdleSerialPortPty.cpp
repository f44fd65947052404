#include "TestEnvironment.h"

#include <fcntl.h>
#include <stdlib.h>

namespace corvane::test {

QString idleSerialPort()
{
    // Held open for the life of the process, so the pty's number is never handed to another.
    static const QString slave = [] {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return unopenableSerialPort();
        return QString::fromLocal8Bit(::ptsname(master));
    }();
    return slave;
}

} // namespace corvane::test
