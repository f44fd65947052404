#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// What closeRunningCopies did, for the installer's log.
struct ClosingReport {
    int found = 0;       // processes whose executable is the one asked for
    int asked = 0;       // of those, the ones whose quit request could be made
    int quit = 0;        // ended within the wait
    int ended = 0;       // ended by force after the wait
    // One line per process that could not be asked, waited for or ended, with the reason.
    std::vector<std::string> problems;
};

// Ends every running copy of the program at executablePath, matched by the full path of each
// process's executable (never by file name alone: other programs share the name). Each one is
// asked first (Windows: its quit event, see quit_request.h; Linux: SIGTERM), all are given up
// to `wait` to end as Exit does, and what remains of those same processes is then ended by force.
// The calling process is never among them.
ClosingReport closeRunningCopies(const std::string& executablePath, std::chrono::milliseconds wait);

// Why the file at path could not be replaced or removed now (held open without sharing by a
// running program, read-only, access denied), in the system's words; empty when it can be, or
// when there is no such file.
std::string whyNotReplaceable(const std::string& path);

} // namespace platform
