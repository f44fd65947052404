#pragma once

#include <functional>
#include <memory>
#include <string>

#include "session_context.h"

namespace platform {

// Whether this program's session is the one at the machine's console. With fast user switching
// or remote sessions every user's copy runs in a session of its own, and only the copy in front
// of the display may use the display's link and ports.
// Windows: this process's session (ProcessIdToSessionId) against the console's
// (WTSGetActiveConsoleSessionId), followed through WM_WTSSESSION_CHANGE on a message-only window.
// Linux: the Active property of this process's logind session, followed through its
// PropertiesChanged signal. Without a session manager to ask (no system bus, no session for this
// process) the session counts as active, so a plain desktop without one still works.
class ConsoleSession {
public:
    // Called with the new state after each change; on the backend's own thread on Windows, on
    // the thread that made the object on Linux (it needs that thread's event loop).
    using ChangeHandler = std::function<void(bool active)>;

    explicit ConsoleSession(ChangeHandler onChange, const SessionContext& context = SessionContext());
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    // The state as last known; known from construction on.
    bool active() const;
    // What the state is read from, for the log ("logind session 3", "Windows session 2 at the
    // console 1"), or why there is nothing to read it from.
    std::string source() const;

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace platform
