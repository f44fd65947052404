#pragma once

namespace platform {

// Starts the system's suspend command detached; 0 when it could be started, 1 when not.
// Whether the machine then really sleeps is not known to the caller.
int suspendMachine();

} // namespace platform
