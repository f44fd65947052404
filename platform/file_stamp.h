#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// When a file or folder last changed and how long it is: enough to tell, later, that it changed.
struct FileStamp {
    // In the system's own units (nanoseconds on Linux, 100-nanosecond ticks on Windows), so two
    // stamps compare equal only when the system reports the same time.
    std::int64_t modified = 0;
    std::int64_t size = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of what path names (links followed); empty when nothing is there or it cannot be read.
std::optional<FileStamp> fileStamp(const std::string& path);

} // namespace platform
