#pragma once

#include <string>
#include <vector>

namespace platform {

// Folder of the running executable, or CORVANE_APP_DIR when set; no trailing slash.
// A program installed as <root>/usr/bin/... keeps its settings in <root>/etc/corvane-assistant.
// Empty when the executable's path cannot be read.
std::string applicationFolder();

// Full path of the running executable; empty when it cannot be read.
std::string executablePath();

// Per-user data root: $XDG_DATA_HOME, else $HOME/.local/share (the common application data folder's place).
std::string commonAppDataFolder();

// The system data roots: the non-empty entries of $XDG_DATA_DIRS, else /usr/local/share and /usr/share.
std::vector<std::string> systemDataFolders();

// The data root that every user of the PC shares, where a program before this one kept its
// favourites: on Windows the common application data folder (%ProgramData%, else the shell's
// answer); on Linux there is none (empty).
std::string machineDataFolder();

// The system configuration roots: the non-empty entries of $XDG_CONFIG_DIRS, else /etc/xdg; on
// Windows none.
std::vector<std::string> systemConfigFolders();

// $TMPDIR, else /tmp.
std::string tempFolder();

// $XDG_RUNTIME_DIR, else the temporary folder.
std::string runtimeFolder();

// $XDG_CONFIG_HOME, else $HOME/.config.
std::string configFolder();

// Per-user cache root, for files the program can make again: $XDG_CACHE_HOME, else $HOME/.cache
// (the local, non-roaming application data folder's place).
std::string cacheFolder();

} // namespace platform
