#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// An icon as the backend has it: a picture file the caller draws itself (PNG, SVG, XPM, ...),
// or the pixels. Empty when there is no icon.
struct IconImage {
    std::string file;
    int width = 0;
    int height = 0;
    // width x height pixels, row by row from the top, each 0xAARRGGBB (not premultiplied).
    std::vector<std::uint32_t> pixels;

    bool empty() const { return file.empty() && pixels.empty(); }
};

// The icon the desktop shows for a file or folder, close to size x size pixels: a shortcut
// file's own icon, a folder's icon, or the icon of the file's type. Plain file-system and
// shell work, safe on any thread.
IconImage iconForPath(const std::string& path, int size);

// The first icon of a program or an icon file at the largest size it offers up to 256 x 256
// pixels (a picture file stands for itself).
IconImage iconForProgram(const std::string& path);

// The icon a shortcut names (Shortcut::iconSource, shortcut.h), at its largest (up to 256 x 256).
IconImage iconForSource(const std::string& iconSource);

// What iconForPath(path, size) draws its picture from, beyond the path itself, so that a store
// of drawn icons can tell when to draw one again: the file the picture comes from (an icon file,
// or a shortcut's target program or the file its icon names), and the name of the icon theme
// where icons are looked up in one. Either is empty where there is none.
struct IconSource {
    std::string file;
    std::string theme;
};
IconSource iconSourceForPath(const std::string& path, int size);

// A summary of what, beyond a path and its own file, decides iconSourceForPath()'s answer for
// it: where icons come from a theme, the theme and the state of its folders. While a path's file
// and this summary stay the same, so does its icon source. Empty where nothing beyond the path
// decides it.
std::string iconLookupState();

} // namespace platform
