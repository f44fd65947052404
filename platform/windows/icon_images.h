#pragma once

#include <string>

#include <windows.h>

class QImage;

// Windows hands icons over as HICON and HBITMAP handles; the layer's callers take picture files.
// These turn a handle into a QImage (no toolkit extra needed) and keep it as a PNG file in the
// temporary folder, named after what it shows, so repeated asks reuse one file.
namespace platform::win {

QImage imageFromBitmap(HBITMAP bitmap, bool premultiplied);
QImage imageFromIcon(HICON icon);

// The PNG file holding image under key; empty when the image is null or cannot be written.
std::string storeIconImage(const QImage& image, const std::string& key);

// The first large icon of an icon file, program or library at index, as a PNG file; empty when
// it has none.
std::string extractedIconFile(const std::string& path, int index);

// The shell's image of a file or folder at size x size (its icon, or its thumbnail), as a PNG
// file; the icon of its file type when the shell has no image. Empty when there is none.
std::string shellImageFile(const std::string& path, int size);

} // namespace platform::win
