#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace platform {

// One reading of the wall clock: its calendar fields in the local time zone and its milliseconds.
struct LocalTime {
    std::tm fields{};
    int milliseconds = 0;
};
LocalTime localTimeNow();

// The running user's numeric id, for naming per-user folders in a shared place.
unsigned long currentUserId();

// Whether the existing file or folder belongs to the running user.
bool ownedByCurrentUser(const std::string& path);

} // namespace platform
