#pragma once

#include <string>
#include <vector>

namespace platform {

// Opens a file, folder, program or URL the way the desktop does: an executable file is started
// directly; a .desktop file runs its Exec (field codes removed) or opens its Link URL; anything
// else is handed to `xdg-open <target>`. Everything starts with an argument list.
// False for a path that does not exist, an entry that names nothing to start, a program that
// cannot be started, or an opener that reports failure (no program for the file's type): the
// opener's verdict is awaited for a few seconds, so call this off the GUI thread.
bool open(const std::string& target);

// Starts a program detached with the given arguments (never through a shell); true when started.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& workingFolder = {});

// Starts a program as the user whose desktop this session shows, not with this process's rights:
// on Windows through the desktop's shell (Explorer), so an installer running elevated, perhaps as
// another administrator, starts it unelevated as the logged-on user; on Linux as startDetached.
// False when there is no desktop shell to ask or the start failed.
bool startAsDesktopUser(const std::string& program);

// Starts a packaged app: on Linux `flatpak run <id>` for a Flatpak id (three or more
// dot-separated parts), otherwise `snap run <name>`; on Windows through the application
// activation manager. 0 when started, -1 when the launcher is unavailable (the command or the
// activation manager), -2 when the app was refused (an id that names nothing to start).
int launchPackaged(const std::string& appId);

} // namespace platform
