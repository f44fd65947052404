#pragma once

#include <string>

// The Linux backend's program and icon-name lookups behind icons.h.
namespace platform {

// The picture file standing for the first large icon of a program or icon file (what the
// Windows icon extraction gives): the file itself when it is an image; else the icon theme
// entry named after the program's base name; else the Icon of an installed .desktop file
// that runs the program. Empty when there is none (callers use their default picture).
std::string programIconFile(const std::string& path);

// Resolves a desktop entry's Icon value: an absolute path as given when it exists, else the
// largest entry of that name in the hicolor theme or the pixmaps folder. Empty when none.
std::string resolveIconName(const std::string& icon);

} // namespace platform
