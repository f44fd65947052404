#pragma once

#include <string>

namespace platform {

// Where the per-user log-on entry lives, for messages: on Linux the file
// $XDG_CONFIG_HOME/autostart/corvane-assistant.desktop, on Windows the Run key of the user.
std::string autostartEntryPath();

// The command text that starts executablePath at log-on: on Linux the Exec value, quoted and
// escaped as Desktop Entry files require when the path holds blanks or other reserved
// characters; on Windows the path with backslashes, without quotes.
std::string desktopExecValue(const std::string& executablePath);

enum class AutostartResult { Unchanged, Written, Failed };

// Makes the entry start executablePath at log-on, rewriting it only when it differs.
AutostartResult registerAutostart(const std::string& applicationName, const std::string& executablePath);

} // namespace platform
