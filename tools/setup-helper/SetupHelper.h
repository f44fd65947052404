#pragma once

#include <chrono>
#include <string>
#include <vector>

// The commands the Windows installer and uninstaller run through setup-helper.exe, for what
// their script cannot do: check and write the deployment settings, end the running copies of the
// program and make sure every file can be replaced, start the program as the desktop's user,
// and keep a log a silent run leaves behind.
namespace setuphelper {

// Exit codes; the installer fails with a message for each.
enum Exit : int {
    Done = 0,
    Usage = 1,               // unknown command or option, missing value, unreadable file list
    BadComPort = 3,          // --com is not a COM port name
    BadBroadcastAddress = 4, // --broadcast is not an IPv4 address
    SettingsNotWritten = 5,  // settings.ini could not be written
    FilesInUse = 6,          // a file still cannot be replaced or removed
    NotStarted = 7,          // the program could not be started as the desktop's user
};

struct Timing {
    // How long the running copies get to end as Exit does before they are ended by force.
    std::chrono::milliseconds quitWait{10000};
    // How long a file held by someone else (a virus scanner, say) is given to come free.
    std::chrono::milliseconds busyWait{5000};
};

// The usage text, for messages.
const char* usage();

// Runs one command; arguments start with the command's name.
int run(const std::vector<std::string>& arguments, const Timing& timing = Timing());

} // namespace setuphelper
