#pragma once

namespace platform {

// Where the system readers (sysinfo.h, netinfo.h) look on Windows: the machine's own management
// and network interfaces, which hold no fixture seam of their own. Callers outside the platform
// layer only pass a context along.
struct SystemContext {
};

} // namespace platform
