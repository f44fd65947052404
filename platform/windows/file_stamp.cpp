#include "file_stamp.h"

#include "wide.h"

#include <windows.h>

namespace platform {
namespace {

std::int64_t ticks(const FILETIME& time)
{
    return std::int64_t((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

std::int64_t size(DWORD high, DWORD low)
{
    return std::int64_t((std::uint64_t(high) << 32) | low);
}

// A link's own attributes describe the link: the stamp is read from what it leads to.
std::optional<FileStamp> followedStamp(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool read = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!read)
        return std::nullopt;
    return FileStamp{ticks(info.ftLastWriteTime), size(info.nFileSizeHigh, info.nFileSizeLow)};
}

} // namespace

// The file's own times in 100-nanosecond ticks: the standard library may round them to whole
// seconds here, and two changes within one second must still tell apart.
std::optional<FileStamp> fileStamp(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    const std::wstring file = wide::fromUtf8(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return followedStamp(file);
    return FileStamp{ticks(data.ftLastWriteTime), size(data.nFileSizeHigh, data.nFileSizeLow)};
}

} // namespace platform
