#include "systemcontext.h"

#include <thread>

namespace platform {

std::string currentDesktopNames()
{
    return {};
}

void SystemContext::wait() const
{
    if (waitBetweenSamples)
        waitBetweenSamples(sampleWindow);
    else if (sampleWindow.count() > 0)
        std::this_thread::sleep_for(sampleWindow);
}

} // namespace platform
