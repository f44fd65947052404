#include "power.h"

#include "shell.h"

#include <QStandardPaths>

namespace platform {

std::string prepareSuspend()
{
    return QStandardPaths::findExecutable(QStringLiteral("systemctl")).isEmpty() ? "systemctl: not found on PATH"
                                                                                 : std::string();
}

void suspendMachine(std::function<void(const std::string& reason)> onFailure)
{
    // Detached: the caller never waits for the suspend to finish; systemd lets one suspend run
    // at a time.
    if (!startDetached("systemctl", {"suspend"}) && onFailure)
        onFailure("systemctl suspend could not be started");
}

} // namespace platform
