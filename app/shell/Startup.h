#pragma once

#include <chrono>
#include <optional>
#include <string>

class LocalConfig;
class QApplication;
class QWidget;

// The steps of the program's start-up, in the order main() calls them.
namespace Startup {

// Set to 1 at start-up; logged here and by the main window.
extern int g_supportM40Device;

// What the command line is answered with, and the exit code to end with.
struct CommandLineAnswer {
    int exitCode = 0;
    std::string text; // UTF-8
    bool isError = false; // for the standard error rather than the standard output
    bool boxWhenUnread = true; // false at log-on, where a message box would stop the user
};

// --help and --version: the answer, before anything else is touched (no file, no display); a
// misused --check or --seconds: an error and exit code 1.
// --register-autostart writes this user's log-on entry for this executable (and removes those of
// earlier versions elsewhere), then ends: 0 when the entry is in place, 1 with an error when not.
// Any other argument is left to the toolkit; nothing is returned then.
std::optional<CommandLineAnswer> answerCommandLine(int argc, char** argv);

// --check [--seconds N]: how long the self-check may take (45 s unless given); nothing when no
// check is asked for. Call after answerCommandLine, which refuses a misused one.
std::optional<std::chrono::seconds> checkRequest(int argc, char** argv);

// The longest --seconds accepted.
constexpr int kMaxCheckSeconds = 600;

// The one line said on stderr when the toolkit finds no display server to open windows on.
extern const char* const kNoDisplayServerLine;

// Windows and fonts follow the desktop's scale (logical sizes stay as laid out); before the
// application object exists.
void followDesktopScale();

// Locale codec, application name and font, text scaling, version string.
void prepareToolkit(const char* buildDate);

// Locale codec and application name: all the windowless self-check needs of prepareToolkit.
void setCodecAndName();

// config.dat twice, config.txt written twice, then the language read back from config.txt.
void readConfiguration(LocalConfig& config);

// On the user's first start, the favourites an earlier program kept in the PC's shared data
// folder (Windows) come over into the user's data folder; before anything reads or writes there.
void adoptEarlierFavourites();

// Waits a second, reads the configuration, then installs the translator for the language.
void loadConfigurationAndLanguage(QApplication& app);

// The per-user log-on entry for this executable; those of earlier versions elsewhere go.
void registerAutostart();

// Logs the window's title and leaves it hidden, or shown when no tray could reach it.
void presentMainWindow(QWidget& window);

} // namespace Startup
