#pragma once

#include <string>
#include <vector>

namespace platform {

// Where the per-user log-on entry lives, for messages: on Linux the file
// $XDG_CONFIG_HOME/autostart/corvane-assistant.desktop, on Windows the Run key of the user.
std::string autostartEntryPath();

// The command text that starts executablePath at log-on: on Linux the Exec value, quoted and
// escaped as Desktop Entry files require when the path holds blanks or other reserved
// characters; on Windows the path with backslashes, without quotes.
std::string desktopExecValue(const std::string& executablePath);

enum class AutostartResult { Unchanged, Written, Failed };

// Makes the entry start executablePath at log-on, rewriting it only when it differs. On Linux,
// while the user has no entry of their own, a system-wide entry of the same name (in the first of
// systemConfigFolders() that has one) that already starts executablePath is left to do it: a copy
// in the user's folder would hide an administrator's later change to it. A user's own entry,
// switched off or not, always wins.
AutostartResult registerAutostart(const std::string& applicationName, const std::string& executablePath);

// Removes the log-on entries of earlier versions that start the program from another place: on
// Windows each value of the user's Run key whose command is a file named like executablePath's
// inside a folder named applicationName, at any other path (other programs share the file name,
// so the folder must match too); on Linux nothing (its one entry file is rewritten above).
// Returns the names of the entries removed.
std::vector<std::string> removeEarlierAutostart(const std::string& applicationName, const std::string& executablePath);

} // namespace platform
