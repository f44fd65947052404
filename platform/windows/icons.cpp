#include "icons.h"

#include "icon_directory.h"
#include "icon_images.h"
#include "shortcut.h"
#include "wide.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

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

// The largest picture up to 256 pixels; the system's large icon where the file's icon directory
// cannot be read (old program formats).
QImage programIcon(const std::string& file, int index)
{
    constexpr int kLargestSide = 256;
    QImage image = win::largestIcon(file, index, kLargestSide);
    return image.isNull() ? win::extractedIcon(file, index) : image;
}

// A shortcut's icon is "file,index"; the index may be negative (a resource id). Empty file when
// the text is not of that form.
struct IconLocation {
    std::string file;
    int index = 0;
};

std::optional<IconLocation> iconLocation(const std::string& icon)
{
    IconLocation location{icon, 0};
    if (const auto comma = icon.find_last_of(','); comma != std::string::npos) {
        const std::string number = icon.substr(comma + 1);
        if (!number.empty() && number.find_first_not_of("-0123456789") == std::string::npos) {
            try {
                location.index = std::stoi(number);
                location.file = icon.substr(0, comma);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
    }
    return location;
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
    return pixelsOf(programIcon(path, 0));
}

IconImage iconForSource(const std::string& icon)
{
    const std::optional<IconLocation> location = iconLocation(icon);
    if (!location || !isFile(location->file))
        return {};
    if (isPictureFile(location->file))
        return {location->file};
    return pixelsOf(programIcon(location->file, location->index));
}

IconSource iconSourceForPath(const std::string& path, int)
{
    // The shell draws a shortcut with the icon it names, else with its target's; any other file
    // or folder is drawn from itself and the system's own pictures.
    if (!isShortcutFile(path))
        return {};
    const std::optional<Shortcut> shortcut = readShortcut(path);
    if (!shortcut)
        return {};
    if (!shortcut->iconSource.empty()) {
        if (const std::optional<IconLocation> location = iconLocation(shortcut->iconSource))
            return {location->file, {}};
    }
    return {shortcut->target, {}};
}

// A shortcut names its icon or target inside its own file: nothing else decides the source.
std::string iconLookupState()
{
    return {};
}

} // namespace platform
