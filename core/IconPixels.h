#pragma once

// The toolkit's image of an icon the platform layer handed as pixels. Header-only: include it
// only where Qt's GUI module is linked.

#include <QImage>

#include <cstdint>
#include <cstring>

#include "icons.h"

namespace corvane {

// The icon's pixels as an image; null for an icon given as a file or with too few pixels.
inline QImage imageOfIconPixels(const platform::IconImage& icon)
{
    if (icon.width <= 0 || icon.height <= 0 || icon.pixels.size() < std::size_t(icon.width) * std::size_t(icon.height))
        return {};
    QImage image(icon.width, icon.height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height; ++y)
        std::memcpy(image.scanLine(y), icon.pixels.data() + std::size_t(y) * std::size_t(icon.width),
                    std::size_t(icon.width) * sizeof(std::uint32_t));
    return image;
}

} // namespace corvane
