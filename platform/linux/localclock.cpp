#include "localclock.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// localtime_r, unlike the toolkit's clock, does not look at the time-zone file again on every call.
LocalTime localTimeNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    LocalTime result;
    localtime_r(&now.tv_sec, &result.fields);
    result.milliseconds = int(now.tv_nsec / 1000000);
    return result;
}

unsigned long currentUserId()
{
    return ::geteuid();
}

bool ownedByCurrentUser(const std::string& path)
{
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

} // namespace platform
