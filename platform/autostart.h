#pragma once

#include <string>

namespace platform {

// The per-user log-on entry: $XDG_CONFIG_HOME/autostart/corvane-assistant.desktop.
std::string autostartEntryPath();

// The Exec value that starts executablePath: quoted and escaped as Desktop Entry files require
// when the path holds blanks or other reserved characters.
std::string desktopExecValue(const std::string& executablePath);

enum class AutostartResult { Unchanged, Written, Failed };

// Makes the entry start executablePath at log-on, rewriting it only when it differs.
AutostartResult registerAutostart(const std::string& applicationName, const std::string& executablePath);

} // namespace platform
