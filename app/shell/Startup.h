#pragma once

#include <cstdio>
#include <optional>

class LocalConfig;
class QApplication;
class QWidget;

// The steps of the program's start-up, in the order main() calls them.
namespace Startup {

// Set to 1 at start-up; logged here and by the main window.
extern int g_supportM40Device;

// --help and --version: the text on out and the exit code, before anything else is touched (no
// file, no display). --register-autostart writes this user's log-on entry for this executable
// (and removes those of earlier versions elsewhere), then ends: 0 when the entry is in place, 1
// with a line on err when not. Any other argument is left to the toolkit; nothing is returned then.
std::optional<int> answerCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err = stderr);

// The one line said on stderr when the toolkit finds no display server to open windows on.
extern const char* const kNoDisplayServerLine;

// Windows and fonts follow the desktop's scale (logical sizes stay as laid out); before the
// application object exists.
void followDesktopScale();

// Locale codec, application name and font, text scaling, version string.
void prepareToolkit(const char* buildDate);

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
