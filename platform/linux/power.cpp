#include "power.h"

#include "shell.h"

namespace platform {

int suspendMachine()
{
    // Detached: the caller never waits for the suspend to finish.
    return startDetached("systemctl", {"suspend"}) ? 0 : 1;
}

} // namespace platform
