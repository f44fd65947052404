#include "volumes.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "textfiles.h"

namespace platform {
namespace {
using namespace textfiles;

// The path's components with "." and ".." worked out; no value for a path that is not absolute.
std::optional<std::vector<std::string>> components(const std::string& path)
{
    if (path.empty() || path.front() != '/')
        return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string_view part(path.data() + start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    return parts;
}

std::string joined(const std::vector<std::string>& parts, std::size_t count)
{
    std::string path;
    for (std::size_t i = 0; i < count && i < parts.size(); ++i)
        path += '/' + parts[i];
    return path.empty() ? "/" : path;
}

bool isWithin(const std::string& path, const std::string& folder)
{
    if (folder == "/")
        return true;
    return path == folder || (path.starts_with(folder) && path[folder.size()] == '/');
}

// A place where drives come and go: the folder drives are mounted below, and how many
// components below it a drive's mount point has.
struct RemovablePlace {
    std::string base;
    std::size_t depth;
    bool mountedAsFolder; // a drive there shows as a folder inside one mount, not as a mount
};

std::vector<RemovablePlace> removablePlaces(const SystemContext& context, const std::vector<std::string>& parts)
{
    std::vector<RemovablePlace> places = {
        {"/media", 2, false},                     // /media/<user>/<name>, as the desktop mounts drives
        {"/mnt", 1, false},                       // /mnt/<name>, as the system's table mounts them
        {context.runRoot + "/media", 2, false},   // /run/media/<user>/<name> on some desktops
    };
    // The desktop session's network folders: /run/user/<uid>/gvfs/<share>.
    const auto run = components(context.runRoot);
    if (run && parts.size() > run->size() + 2 && std::equal(run->begin(), run->end(), parts.begin())
        && parts[run->size()] == "user")
        places.push_back({joined(parts, run->size() + 2) + "/gvfs", 1, true});
    return places;
}

std::vector<std::string> mountPoints(const SystemContext& context)
{
    std::vector<std::string> points;
    const auto text = read(context.procRoot + "/self/mounts");
    if (!text)
        return points;
    for (std::string_view line : splitLines(*text)) {
        const auto fields = splitWhitespace(line);
        if (fields.size() >= 2)
            points.push_back(unescapeMountField(fields[1]));
    }
    return points;
}

std::string deepestMountPoint(const std::string& path, const std::vector<std::string>& mounts)
{
    std::string deepest = "/";
    for (const std::string& mount : mounts)
        if (isWithin(path, mount) && mount.size() > deepest.size())
            deepest = mount;
    return deepest;
}

bool exists(const std::string& path, bool folder)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (!folder || S_ISDIR(info.st_mode));
}

} // namespace

std::string volumeRoot(const std::string& path, const VolumeContext& context)
{
    const auto parts = components(path);
    if (!parts)
        return {};
    const std::string clean = joined(*parts, parts->size());
    const std::string mounted = deepestMountPoint(clean, mountPoints(context.system));
    for (const RemovablePlace& place : removablePlaces(context.system, *parts)) {
        const auto base = components(place.base);
        if (!base || parts->size() < base->size() + place.depth || !isWithin(clean, place.base))
            continue;
        // Mounted, the drive is the deepest mount; not mounted, it is where it would be mounted.
        if (mounted.size() > place.base.size() && !place.mountedAsFolder)
            return mounted;
        return joined(*parts, base->size() + place.depth);
    }
    return mounted;
}

bool volumeReachable(const std::string& root, const VolumeContext& context)
{
    if (context.rootReachable)
        return context.rootReachable(root);
    const auto parts = components(root);
    if (!parts)
        return false;
    const auto mounts = mountPoints(context.system);
    // A mount that does not answer (a network file system) fails here, or keeps this waiting.
    if (std::find(mounts.begin(), mounts.end(), root) != mounts.end())
        return exists(root, true);
    for (const RemovablePlace& place : removablePlaces(context.system, *parts)) {
        if (isWithin(root, place.base) && root != place.base)
            return place.mountedAsFolder && exists(root, true);
    }
    return exists(root, true);
}

} // namespace platform
