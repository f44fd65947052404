/*
 * Prints the title and text to standard error and always declines the retry.
 */
#include "prompt.h"

#include <cstdio>

namespace platform {

bool askToRetry(const std::string& title, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return false;
}

} // namespace platform
