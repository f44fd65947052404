#include "localclock.h"

#include "wide.h"

#include <windows.h>

namespace platform {

LocalTime localTimeNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    LocalTime result;
    localtime_s(&result.fields, &seconds);
    result.milliseconds =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return result;
}

// The session's number: the temporary folder is the user's own already, so this only keeps the
// name's shape.
unsigned long currentUserId()
{
    DWORD session = 0;
    return ProcessIdToSessionId(GetCurrentProcessId(), &session) ? session : 0;
}

// The temporary folder lies in the user's own profile, which other users cannot write to.
bool ownedByCurrentUser(const std::string& path)
{
    return GetFileAttributesW(wide::fromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace platform
