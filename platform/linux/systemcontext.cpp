/*
 * Reads the desktop names from the environment, empty text when unset.
 */
#include "systemcontext.h"

#include <cstdlib>

namespace platform {

std::string currentDesktopNames()
{
    const char* value = std::getenv("XDG_CURRENT_DESKTOP");
    return value ? std::string(value) : std::string();
}

} // namespace platform
