/*
 * Copies each argument after the program's name from argv unchanged; a null one becomes empty.
 */
#include "arguments.h"

namespace platform {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i] ? argv[i] : "");
    return arguments;
}

} // namespace platform
