#include "prompt.h"

#include "wide.h"

#include <windows.h>

namespace platform {

bool askToRetry(const std::string& title, const std::string& text)
{
    // In front of the installer's window, which this helper does not own.
    return MessageBoxW(nullptr, wide::fromUtf8(text).c_str(), wide::fromUtf8(title).c_str(),
                       MB_RETRYCANCEL | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST)
        == IDRETRY;
}

} // namespace platform
