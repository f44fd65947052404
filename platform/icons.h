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

// The first large icon of a program or an icon file (a picture file stands for itself).
IconImage iconForProgram(const std::string& path);

// The icon a shortcut names (Shortcut::iconSource, shortcut.h), at its largest.
IconImage iconForSource(const std::string& iconSource);

} // namespace platform
