/*
 * On Windows no desktop names are reported; the answer is always empty.
 */
#include "systemcontext.h"

namespace platform {

std::string currentDesktopNames()
{
    return {};
}

} // namespace platform
