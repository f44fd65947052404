#include "icon_images.h"

#include "com.h"
#include "wide.h"

#include <QImage>

#include <vector>

#include <shellapi.h>
#include <shobjidl.h>

namespace platform::win {
namespace {

// The bitmap's pixels as 32-bit top-down rows; a null image when they cannot be read.
QImage readPixels(HBITMAP bitmap, QImage::Format format)
{
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return {};
    QImage image(info.bmWidth, info.bmHeight, format);
    if (image.isNull())
        return {};
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), image.bits(), &header,
                               DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return rows == info.bmHeight ? image : QImage();
}

// Every pixel zero, alpha included: a bitmap nothing was drawn into.
bool isBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != 0)
                return false;
    }
    return true;
}

bool hasAlpha(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0)
                return true;
    }
    return false;
}

} // namespace

QImage imageFromBitmap(HBITMAP bitmap, bool premultiplied)
{
    QImage image = readPixels(bitmap, premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    // A bitmap without an alpha channel reads as fully transparent: it is opaque.
    if (!image.isNull() && !hasAlpha(image))
        image = image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    return image;
}

QImage imageFromIcon(HICON icon)
{
    ICONINFO parts{};
    if (!icon || !GetIconInfo(icon, &parts))
        return {};
    QImage image = readPixels(parts.hbmColor, QImage::Format_ARGB32);
    if (!image.isNull() && !hasAlpha(image)) {
        // No alpha channel: the mask says which pixels show (black) and which do not (white).
        const QImage mask = readPixels(parts.hbmMask, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            const auto* maskRow = mask.isNull() || y >= mask.height()
                ? nullptr
                : reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const bool transparent = maskRow && x < mask.width() && qRed(maskRow[x]) != 0;
                row[x] = transparent ? 0u : (row[x] | 0xFF000000u);
            }
        }
    }
    if (parts.hbmColor)
        DeleteObject(parts.hbmColor);
    if (parts.hbmMask)
        DeleteObject(parts.hbmMask);
    return image;
}

QImage extractedIcon(const std::string& path, int index)
{
    if (path.empty())
        return {};
    HICON large = nullptr;
    const std::wstring file = wide::fromUtf8(path);
    if (ExtractIconExW(file.c_str(), index, &large, nullptr, 1) == 0 || !large)
        return {};
    QImage image = imageFromIcon(large);
    DestroyIcon(large);
    return image;
}

namespace {
// The caller is in the shell's apartment.
QImage shellImageHere(const std::wstring& file, int size)
{
    {
        ComPtr<IShellItemImageFactory> factory;
        if (SUCCEEDED(SHCreateItemFromParsingName(file.c_str(), nullptr, IID_IShellItemImageFactory,
                                                  factory.putVoid()))) {
            HBITMAP bitmap = nullptr;
            // Scaled up when the shell's own image is smaller than asked.
            constexpr SIIGBF scaleUp = static_cast<SIIGBF>(0x100);
            if (SUCCEEDED(factory->GetImage(SIZE{size, size}, scaleUp, &bitmap)) && bitmap) {
                // Some shells answer with a bitmap they drew nothing into; the icon is then
                // taken from the file information below (read as it is, a blank bitmap would
                // become an opaque black square).
                const bool blank = isBlank(readPixels(bitmap, QImage::Format_ARGB32_Premultiplied));
                QImage image = blank ? QImage() : imageFromBitmap(bitmap, true);
                DeleteObject(bitmap);
                if (!image.isNull())
                    return image;
            }
        }
    }
    if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES)
        return {};
    SHFILEINFOW info{};
    if (!SHGetFileInfoW(file.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_LARGEICON) || !info.hIcon)
        return {};
    QImage image = imageFromIcon(info.hIcon);
    DestroyIcon(info.hIcon);
    return image;
}
} // namespace

QImage shellImage(const std::string& path, int size)
{
    if (path.empty() || size <= 0)
        return {};
    const std::wstring file = wide::nativeSeparators(wide::fromUtf8(path));
    return inShellApartment([&] { return shellImageHere(file, size); });
}

} // namespace platform::win
