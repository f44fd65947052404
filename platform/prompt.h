#pragma once

#include <string>

namespace platform {

// Asks the person at the desktop whether to try again, showing text under title with Retry and
// Cancel; true for Retry. On Linux, where there is no desktop prompt for a console tool, the
// text goes to standard error and the answer is Cancel.
bool askToRetry(const std::string& title, const std::string& text);

} // namespace platform
