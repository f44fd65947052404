/*
 * Returns the arguments as UTF-8, split from the wide command line by Windows' rules; argc and
 * argv are ignored.
 */
#include "arguments.h"

#include "wide.h"

#include <windows.h>
#include <shellapi.h>

namespace platform {

std::vector<std::string> commandLineArguments(int, char**)
{
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* parts = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!parts)
        return arguments;
    // Index 0 is the program.
    for (int i = 1; i < count; ++i)
        arguments.push_back(wide::toUtf8(parts[i]));
    LocalFree(parts);
    return arguments;
}

} // namespace platform
