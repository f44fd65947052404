#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A shortcut file of the Start menu, the desktop or a favourites folder, as the program uses it.
struct Shortcut {
    std::string displayName;            // the name the desktop shows, localized; may be empty
    std::string description;            // its comment or tooltip text
    // The program, file, folder or URL it opens; empty for a packaged app and when nothing
    // can be resolved.
    std::string target;
    // The command line it runs, split: the program first. Empty when it runs no program.
    std::vector<std::string> arguments;
    std::string workingFolder;
    // What names its icon, for iconForSource() (icons.h); empty when it names none.
    std::string iconSource;
    // It starts a packaged app, which has no file target; packagedAppId names the app.
    bool packaged = false;
    std::string packagedAppId;
    // False for shortcuts meant to stay out of menus (hidden ones, folders of a menu).
    bool listed = true;
};

// True for a file of the desktop's shortcut kind (by its name), also when it is a link to one.
bool isShortcutFile(const std::string& path);

// Reads a shortcut file (links followed). Empty when it cannot be read or is no shortcut.
std::optional<Shortcut> readShortcut(const std::string& path);

} // namespace platform
