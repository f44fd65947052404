#pragma once

#include <string>

namespace platform {

// Where the Linux session watch asks about this process's session: logind on the system bus by
// default; tests name a private bus with a stand-in session manager on it.
struct SessionContext {
    // A D-Bus address; empty: the system bus ($DBUS_SYSTEM_BUS_ADDRESS, else the standard socket).
    std::string busAddress;
    // The process whose session is followed; 0: this process.
    unsigned processId = 0;
};

} // namespace platform
