#include "volumes.h"

#include "wide.h"

#include <cwctype>
#include <optional>
#include <vector>

#include <windows.h>

namespace platform {
namespace {

struct SplitPath {
    std::wstring root;                 // "X:\" or "\\server\share\"
    std::vector<std::wstring> folders; // the components below it, "." and ".." worked out
};

// Drive and share paths, also in their long forms (\\?\X:\..., \\?\UNC\server\share\...).
std::optional<SplitPath> split(std::wstring path)
{
    path = wide::nativeSeparators(std::move(path));
    if (path.starts_with(L"\\\\?\\UNC\\"))
        path = L"\\\\" + path.substr(8);
    else if (path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\"))
        path = path.substr(4);
    SplitPath split;
    std::size_t rest = 0;
    if (path.size() >= 2 && std::iswalpha(path[0]) && path[1] == L':') {
        // "C:name" is relative to the drive's current folder: no place of its own.
        if (path.size() > 2 && path[2] != L'\\')
            return std::nullopt;
        split.root = std::wstring(1, wchar_t(std::towupper(path[0]))) + L":\\";
        rest = 3;
    } else if (path.starts_with(L"\\\\")) {
        const std::size_t serverEnd = path.find(L'\\', 2);
        if (serverEnd == std::wstring::npos || serverEnd == 2)
            return std::nullopt;
        std::size_t shareEnd = path.find(L'\\', serverEnd + 1);
        if (shareEnd == std::wstring::npos)
            shareEnd = path.size();
        if (shareEnd == serverEnd + 1)
            return std::nullopt;
        split.root = path.substr(0, shareEnd) + L"\\";
        rest = shareEnd + 1;
    } else {
        return std::nullopt;
    }
    while (rest < path.size()) {
        std::size_t end = path.find(L'\\', rest);
        if (end == std::wstring::npos)
            end = path.size();
        const std::wstring part = path.substr(rest, end - rest);
        if (part == L"..") {
            if (!split.folders.empty())
                split.folders.pop_back();
        } else if (!part.empty() && part != L".") {
            split.folders.push_back(part);
        }
        rest = end + 1;
    }
    return split;
}

// No "insert a disk" or "drive not ready" box for a drive that is not there: the call fails.
class QuietErrors {
public:
    QuietErrors() { SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &_previous); }
    ~QuietErrors() { SetThreadErrorMode(_previous, nullptr); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    DWORD _previous = 0;
};

// A folder that a volume is mounted on (or a link whose target cannot be reached, which is kept
// alike): the mount-point reparse tag, and either a volume behind it or nothing to follow to.
bool isMountFolder(const std::wstring& folder)
{
    HANDLE handle = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    const bool mountTag = GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)
        && tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT;
    CloseHandle(handle);
    if (!mountTag)
        return false;
    wchar_t volume[64] = {};
    if (GetVolumeNameForVolumeMountPointW((folder + L"\\").c_str(), volume, 64))
        return true;
    // A junction to a folder that is there is no volume of its own.
    return GetFileAttributesW((folder + L"\\").c_str()) == INVALID_FILE_ATTRIBUTES;
}

} // namespace

std::string volumeRoot(const std::string& path, const VolumeContext&)
{
    const auto parts = split(wide::fromUtf8(path));
    if (!parts)
        return {};
    std::wstring root = parts->root;
    const QuietErrors quiet;
    const UINT type = root[1] == L':' ? GetDriveTypeW(root.c_str()) : DRIVE_REMOTE;
    if (type == DRIVE_FIXED || type == DRIVE_REMOVABLE) {
        // A volume may be mounted on a folder of a local drive: the deepest such folder is the
        // root. (Mapped network drives are not walked: each step would ask the server.)
        std::wstring folder = parts->root;
        for (const std::wstring& part : parts->folders) {
            folder += part;
            const DWORD attributes = GetFileAttributesW(folder.c_str());
            if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
                break;
            if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && isMountFolder(folder))
                root = folder + L"\\";
            folder += L"\\";
        }
    }
    return wide::toUtf8(root);
}

bool volumeReachable(const std::string& root, const VolumeContext& context)
{
    if (context.rootReachable)
        return context.rootReachable(root);
    const std::wstring wanted = wide::nativeSeparators(wide::fromUtf8(root));
    if (wanted.empty() || wanted.back() != L'\\')
        return false;
    const QuietErrors quiet;
    if (GetDriveTypeW(wanted.c_str()) == DRIVE_NO_ROOT_DIR && wanted.size() == 3)
        return false; // a drive letter nothing is assigned to (an unplugged stick)
    // Fails for a removable drive without its medium, a mapped drive or share that does not
    // answer (after the network's own timeout), and a mount folder whose volume is away.
    return GetVolumeInformationW(wanted.c_str(), nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0) != 0;
}

} // namespace platform
