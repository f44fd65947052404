#include "TestEnvironment.h"

namespace corvane::test {

QString idleSerialPort()
{
    // Windows has no pty to stand in for a silent board; a port that never opens keeps every
    // test away from the machine's own ports.
    return unopenableSerialPort();
}

} // namespace corvane::test
