#pragma once

#include <optional>
#include <string>
#include <vector>

// The Linux backend's reader of .desktop files, behind shortcut.h and the icon lookups.
namespace platform {

// What a .desktop file stands for: a program of a packaged-app system (Flatpak, Snap) or a
// classic shortcut whose target is a file, folder or URL.
enum class DesktopEntryKind { Classic, Packaged };

struct DesktopEntry {
    std::string fileName;          // the path that was read (not resolved through links)
    std::string type;              // Type: Application, Link, Directory
    std::string name;              // Name, localized for the current locale
    std::string comment;           // Comment, localized
    std::string icon;              // Icon: a theme name or an absolute path
    std::string exec;              // Exec as written (escapes of the file format undone)
    std::string url;               // URL of a Type=Link entry
    std::string path;              // Path: working folder of the program
    bool noDisplay = false;
    bool hidden = false;
    std::string flatpakId;         // X-Flatpak
    std::string snapInstanceName;  // X-SnapInstanceName

    DesktopEntryKind kind = DesktopEntryKind::Classic;
    // Classic entries: the program Exec runs (resolved on PATH), a Link's URL, else Path.
    // Empty for packaged apps and when nothing can be resolved.
    std::string target;
    // Exec split into program and arguments, field codes removed; empty without Exec.
    std::vector<std::string> arguments;
    // The packaged app's id (Flatpak id, or the Snap name to hand to `snap run`).
    std::string packagedAppId;
};

// True for a file whose name ends in ".desktop", also when it is a link to one.
bool isDesktopFile(const std::string& path);

// Reads a .desktop file (symbolic links followed). Empty when the file cannot be read or has
// no [Desktop Entry] group.
std::optional<DesktopEntry> readDesktopEntry(const std::string& path);

// Splits an Exec value into arguments by the Desktop Entry quoting rules and removes field
// codes (%f %F %u %U and the deprecated ones). %i becomes "--icon <icon>" when icon is set,
// %c the name, %k the file's location and %% a percent sign. Empty on unbalanced quotes.
std::vector<std::string> splitExec(const std::string& exec, const std::string& icon = {},
                                   const std::string& name = {}, const std::string& location = {});

// The absolute path of an executable program: a path containing '/' is taken as given,
// anything else is looked up in $PATH. Empty when not found or not executable.
std::string findExecutable(const std::string& program);

} // namespace platform
