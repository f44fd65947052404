#pragma once

#include <string>

// For runs where nothing may really be opened or put to sleep (the program under test, a demo):
// with the environment variable CORVANE_STAND_IN_LOG naming a file, the calls that would open a
// file, start a packaged app or suspend the machine append one line saying so to that file
// instead, and report success.
namespace platform::stand_in {

// Appends line and a line feed to the stand-in log. False when no stand-in log is set (the caller
// then does the real thing); true when it is set, also when the file cannot be written, so that a
// run meant to be harmless never falls through to the real call.
bool record(const std::string& line);

} // namespace platform::stand_in
