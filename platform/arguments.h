#pragma once

#include <string>
#include <vector>

namespace platform {

// The arguments after the program's name, in UTF-8: on Windows taken from the process's UTF-16
// command line (argv holds them in the ANSI code page, which loses letters), elsewhere from argv.
std::vector<std::string> commandLineArguments(int argc, char** argv);

} // namespace platform
