#include "systemcontext.h"

#include <cstdlib>
#include <thread>

namespace platform {

std::string currentDesktopNames()
{
    const char* value = std::getenv("XDG_CURRENT_DESKTOP");
    return value ? std::string(value) : std::string();
}

void SystemContext::wait() const
{
    if (waitBetweenSamples)
        waitBetweenSamples(sampleWindow);
    else if (sampleWindow.count() > 0)
        std::this_thread::sleep_for(sampleWindow);
}

} // namespace platform
