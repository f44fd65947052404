#pragma once

#include <string>

#include <windows.h>

class QImage;

// Windows hands icons over as HICON and HBITMAP handles; these read them into a QImage (no
// toolkit extra needed).
namespace platform::win {

QImage imageFromBitmap(HBITMAP bitmap, bool premultiplied);
QImage imageFromIcon(HICON icon);

// The first large icon of an icon file, program or library at index; null when it has none.
QImage extractedIcon(const std::string& path, int index);

// The shell's image of a file or folder at size x size (its icon, or its thumbnail); the icon
// of its file type when the shell has no image. Null when there is none.
QImage shellImage(const std::string& path, int size);

} // namespace platform::win
