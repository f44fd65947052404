#pragma once

#include <string>
#include <vector>

// The Linux backend's icon-theme lookups behind icons.h; tests point the context at fixture themes.
namespace platform {

// Where icon themes live and which one to use; the default is the machine's.
struct IconThemeContext {
    // Base folders holding themes, searched in order ($HOME/.icons, $XDG_DATA_HOME/icons,
    // <dir>/icons of each $XDG_DATA_DIRS entry).
    std::vector<std::string> baseFolders;
    // Unthemed icons, searched last (/usr/share/pixmaps).
    std::vector<std::string> pixmapFolders;
    // The theme to use; empty: the desktop's current one when known and installed, else the
    // first installed of breeze, Adwaita, hicolor.
    std::string theme;
};

IconThemeContext defaultIconThemeContext();

// The theme a lookup in this context starts from.
std::string effectiveIconTheme(const IconThemeContext& context);

// The file of the named icon best matching size (pixels): the theme, its parents, hicolor, then
// the pixmap folders. An absolute path names its own file. Empty when there is none.
// Plain file-system work, safe on any thread.
std::string findIconFile(const std::string& name, int size, const IconThemeContext& context);
std::string findIconFile(const std::string& name, int size);

// What decides which files the lookups of this context find, beyond the names asked for: the
// theme's name and the times of the folders the lookups look in (base folders, the theme, the
// themes it inherits, hicolor, the pixmap folders). Equal states: the same lookups find the
// same files. A few hundred file-system checks, no listing.
std::string iconLookupState(const IconThemeContext& context);

// The icon file the desktop shows for a path: a .desktop file's Icon, a folder's icon, or the
// icon of a file's MIME type (generic icons as fallbacks). Empty when none is installed.
std::string iconFileForPath(const std::string& path, int size, const IconThemeContext& context);
std::string iconFileForPath(const std::string& path, int size);

} // namespace platform
