#pragma once

#include <functional>
#include <string>

namespace platform {

// Readies this program to put the machine to sleep: on Windows the shutdown privilege is enabled
// for the process (a standard user holds it; policy may withhold it); on Linux the suspend
// command must be found. Empty text when ready; else the reason, in one line.
std::string prepareSuspend();

// Puts the machine to sleep without waiting for it: on Windows SetSuspendState on a worker
// thread of its own (the call returns only once the machine has woken), sleeping rather than
// hibernating and leaving wake-up events on, and never changing whether the machine hibernates;
// on Linux `systemctl suspend`, started detached. One suspend at a time: a request while one is
// under way adds nothing. A failure is passed to onFailure, on whichever thread it is found.
// Call prepareSuspend first.
void suspendMachine(std::function<void(const std::string& reason)> onFailure);

} // namespace platform
