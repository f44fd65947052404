#pragma once

#include <string>

// Text the program is asked for on its command line (--help, --version, a check's findings). A
// windowed program on Windows has no console of its own, so where that text can go is decided
// here: the caller only says which stream it belongs to.
namespace platform::console {

enum class Stream { Output, Error };

enum class Destination {
    StandardStream, // the standard output or error the program was given (a redirection, a pipe)
    ParentConsole,  // the console of the program that started it (a command prompt)
    MessageDialog,  // a message box: started from the desktop, nobody reads a stream
    Nowhere,        // none of these could take it
};

// Writes text (UTF-8) to the stream. On Linux that is standard output or error. On Windows it is
// the standard handle when the program was given one, else the starting program's console, else
// a message box titled title (an error icon for Stream::Error); returns where it went. The
// message box waits for the user, so this is for the start of a run, before any window.
Destination write(Stream stream, const std::string& text, const std::string& title);

// As write, but never a message box (Nowhere instead): for text that comes a line at a time, or
// at log-on, where a box would stop the user.
Destination writeToStreams(Stream stream, const std::string& text);

} // namespace platform::console
