#include "icons.h"

#include "icon_images.h"
#include "wide.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <QImage>

#include <windows.h>

namespace platform {
namespace {

bool isPictureFile(const std::string& path)
{
    std::string name = path;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* suffix : {".png", ".svg", ".jpg", ".jpeg", ".bmp", ".gif"}) {
        const std::string s(suffix);
        if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
            return true;
    }
    return false;
}

bool isFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(wide::fromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The shell hands icons over as handles, read here into images: the caller gets the pixels.
IconImage pixelsOf(const QImage& image)
{
    IconImage icon;
    if (image.isNull())
        return icon;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    icon.width = argb.width();
    icon.height = argb.height();
    icon.pixels.resize(std::size_t(icon.width) * std::size_t(icon.height));
    for (int y = 0; y < icon.height; ++y)
        std::memcpy(icon.pixels.data() + std::size_t(y) * std::size_t(icon.width), argb.constScanLine(y),
                    std::size_t(icon.width) * sizeof(std::uint32_t));
    return icon;
}

} // namespace

IconImage iconForPath(const std::string& path, int size)
{
    return pixelsOf(win::shellImage(path, size));
}

IconImage iconForProgram(const std::string& path)
{
    if (!isFile(path))
        return {};
    if (isPictureFile(path))
        return {path};
    return pixelsOf(win::extractedIcon(path, 0));
}

IconImage iconForSource(const std::string& icon)
{
    // A shortcut's icon is "file,index"; the index may be negative (a resource id).
    std::string file = icon;
    int index = 0;
    if (const auto comma = icon.find_last_of(','); comma != std::string::npos) {
        const std::string number = icon.substr(comma + 1);
        if (!number.empty() && number.find_first_not_of("-0123456789") == std::string::npos) {
            try {
                index = std::stoi(number);
                file = icon.substr(0, comma);
            } catch (const std::exception&) {
                return {};
            }
        }
    }
    if (!isFile(file))
        return {};
    if (isPictureFile(file))
        return {file};
    return pixelsOf(win::extractedIcon(file, index));
}

} // namespace platform
