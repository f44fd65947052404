#pragma once

#include <string>

namespace platform {

// Folder of the running executable, or CORVANE_APP_DIR when set; no trailing slash.
// A program installed as <root>/usr/bin/... keeps its settings in <root>/etc/corvane-assistant.
// Empty when the executable's path cannot be read.
std::string applicationFolder();

// Per-user data root: $XDG_DATA_HOME, else $HOME/.local/share (the common application data folder's place).
std::string commonAppDataFolder();

// $TMPDIR, else /tmp.
std::string tempFolder();

// $XDG_RUNTIME_DIR, else the temporary folder.
std::string runtimeFolder();

// $XDG_CONFIG_HOME, else $HOME/.config.
std::string configFolder();

} // namespace platform
