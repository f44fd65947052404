#pragma once

#include <functional>
#include <string>

#include "systemcontext.h"

// Whether the volume a file lies on can be reached now. A file missing from a drive that is
// unplugged, or from a share that does not answer, may come back with its volume; only a file
// missing from a volume that is there is really gone.
namespace platform {

struct VolumeContext {
    // Where the system's own lists are read (on Linux the mount table, under the proc root).
    SystemContext system;
    // Says whether a volume root can be reached now; empty means asking the system. Tests name
    // the roots that are away here.
    std::function<bool(const std::string& root)> rootReachable;
};

// The root of the volume that holds the path (UTF-8), as the path and the system show it:
// on Windows a drive ("D:\"), a share ("\\server\share\") or a folder a volume is mounted on;
// on Linux the mount point, and for a path in a place where removable and network drives are
// mounted (/media/<user>/<name>, /run/media/<user>/<name>, /mnt/<name>, the desktop session's
// network folders under /run/user/<uid>/gvfs/<name>) the mount point it has when mounted.
// Empty for a path that is not absolute.
std::string volumeRoot(const std::string& path, const VolumeContext& context = {});

// Whether the volume root can be reached now. Asking a share that does not answer waits for the
// system's own timeout: callers that must stay responsive call it from a thread of their own.
bool volumeReachable(const std::string& root, const VolumeContext& context = {});

} // namespace platform
