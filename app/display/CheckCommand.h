#pragma once

#include <chrono>
#include <functional>
#include <string>

// `--check`: answers "does this PC reach its display, and if not, why?" through writeLine (UTF-8),
// one line per step as it happens and a last line with the result, whose exit code it returns. When the
// program already runs for this user (holding the serial port and the discovery port), its
// state is asked for and shown instead. The operation log is left as the program's last run
// left it. Needs the application object; runs its event loop.
int runCheckCommand(std::chrono::seconds budget, const std::function<void(const std::string&)>& writeLine);
