#include "icon_directory.h"

#include "icon_images.h"
#include "wide.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <windows.h>

namespace platform::win {
namespace {

// Icon files are small; anything far larger is no icon file worth reading.
constexpr qint64 kMaxIconFileBytes = 64 * 1024 * 1024;

std::uint16_t word(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t dword(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// One picture listed in an icon directory. A width or height byte of 0 means 256.
struct Entry {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::uint32_t bytes = 0;
    std::uint32_t where = 0; // the RT_ICON id in a module, the byte offset in an icon file
};

// The directory's pictures: in an icon file each entry is 16 bytes and ends with the offset of
// its picture; in a module's icon group it is 14 bytes and ends with the picture's resource id.
std::vector<Entry> readDirectory(const std::uint8_t* data, std::size_t size, bool iconFile)
{
    std::vector<Entry> entries;
    if (size < 6 || word(data) != 0 || word(data + 2) != 1)
        return entries;
    const std::size_t count = word(data + 4);
    const std::size_t entrySize = iconFile ? 16 : 14;
    if (size < 6 + count * entrySize)
        return entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = data + 6 + i * entrySize;
        Entry entry;
        entry.width = e[0] == 0 ? 256 : e[0];
        entry.height = e[1] == 0 ? 256 : e[1];
        entry.bitCount = word(e + 6);
        entry.bytes = dword(e + 8);
        entry.where = iconFile ? dword(e + 12) : word(e + 12);
        entries.push_back(entry);
    }
    return entries;
}

// The widest picture no wider than maxSide; of equal widths the one with the most colours.
std::optional<Entry> largest(const std::vector<Entry>& entries, int maxSide)
{
    std::optional<Entry> best;
    for (const Entry& e : entries) {
        if (e.width > maxSide || e.height > maxSide || e.bytes == 0)
            continue;
        if (!best || e.width > best->width || (e.width == best->width && e.bitCount > best->bitCount))
            best = e;
    }
    return best;
}

// A picture's bits: a PNG stream (how large pictures are kept) or a bitmap with its mask.
QImage decode(const std::uint8_t* bits, std::uint32_t size, const Entry& entry)
{
    static const std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= sizeof pngSignature && std::memcmp(bits, pngSignature, sizeof pngSignature) == 0) {
        QByteArray png = QByteArray::fromRawData(reinterpret_cast<const char*>(bits), int(size));
        QBuffer buffer(&png);
        QImageReader reader(&buffer, "PNG");
        // The picture's own header decides what is allocated: no more than the directory said.
        const QSize claimed = reader.size();
        if (!claimed.isValid() || claimed.width() > entry.width || claimed.height() > entry.height)
            return {};
        return reader.read().convertToFormat(QImage::Format_ARGB32);
    }
    // The call wants the bits DWORD-aligned; a copy in a fresh buffer is.
    const QByteArray aligned(reinterpret_cast<const char*>(bits), int(size));
    HICON icon = CreateIconFromResourceEx(reinterpret_cast<PBYTE>(const_cast<char*>(aligned.constData())), size, TRUE,
                                          0x00030000, entry.width, entry.height, LR_DEFAULTCOLOR);
    if (!icon)
        return {};
    QImage image = imageFromIcon(icon);
    DestroyIcon(icon);
    return image;
}

QImage fromIconFile(const QByteArray& file, int maxSide)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.constData());
    const auto size = std::size_t(file.size());
    const std::optional<Entry> entry = largest(readDirectory(data, size, true), maxSide);
    if (!entry || entry->where > size || entry->bytes > size - entry->where)
        return {};
    return decode(data + entry->where, entry->bytes, *entry);
}

// The name of the index-th icon group, in the order the module lists them (ExtractIconExW's).
struct GroupSearch {
    int wanted = 0;
    int seen = 0;
    std::wstring name; // a string name, or empty with id set
    WORD id = 0;
    bool found = false;
};

BOOL CALLBACK nextGroup(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param)
{
    auto* search = reinterpret_cast<GroupSearch*>(param);
    if (search->seen++ != search->wanted)
        return TRUE;
    if (IS_INTRESOURCE(name))
        search->id = LOWORD(reinterpret_cast<ULONG_PTR>(name));
    else
        search->name = name;
    search->found = true;
    return FALSE;
}

// Resource data stays valid while its module is loaded.
const std::uint8_t* resourceData(HMODULE module, LPCWSTR name, LPCWSTR type, DWORD& size)
{
    HRSRC found = FindResourceW(module, name, type);
    if (!found)
        return nullptr;
    HGLOBAL loaded = LoadResource(module, found);
    size = SizeofResource(module, found);
    return loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
}

QImage fromModule(const std::wstring& path, int index, int maxSide)
{
    // Loaded as data only: nothing of the file runs.
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return {};
    QImage image;
    LPCWSTR group = nullptr;
    GroupSearch search;
    if (index < 0) {
        group = MAKEINTRESOURCEW(WORD(-index));
    } else {
        search.wanted = index;
        EnumResourceNamesW(module, RT_GROUP_ICON, nextGroup, reinterpret_cast<LONG_PTR>(&search));
        if (search.found)
            group = search.name.empty() ? MAKEINTRESOURCEW(search.id) : search.name.c_str();
    }
    DWORD size = 0;
    const std::uint8_t* directory = group ? resourceData(module, group, RT_GROUP_ICON, size) : nullptr;
    if (directory) {
        if (const std::optional<Entry> entry = largest(readDirectory(directory, size, false), maxSide)) {
            DWORD bytes = 0;
            const std::uint8_t* bits = resourceData(module, MAKEINTRESOURCEW(WORD(entry->where)), RT_ICON, bytes);
            if (bits && bytes > 0)
                image = decode(bits, bytes, *entry);
        }
    }
    FreeLibrary(module);
    return image;
}

} // namespace

QImage largestIcon(const std::string& path, int index, int maxSide)
{
    if (path.empty() || maxSide <= 0)
        return {};
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // An icon file starts with its directory; anything else is read as a module.
    const QByteArray head = file.peek(4);
    if (head.size() == 4 && head.at(0) == 0 && head.at(1) == 0 && head.at(2) == 1 && head.at(3) == 0) {
        if (index != 0 || file.size() > kMaxIconFileBytes)
            return {};
        return fromIconFile(file.readAll(), maxSide);
    }
    file.close();
    return fromModule(wide::fromUtf8(path), index, maxSide);
}

} // namespace platform::win
