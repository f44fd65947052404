#pragma once

#include <optional>
#include <string>

class LocalConfig;
class QApplication;
class QWidget;

// The steps of the program's start-up, in the order main() calls them.
namespace Startup {

// Set to 1 at start-up; logged here and by the main window.
extern int g_supportM40Device;

// What --help and --version say, and the exit code to end with.
struct CommandLineAnswer {
    int exitCode = 0;
    std::string text; // UTF-8
};

// --help and --version: the answer, before anything else is touched (no file, no display). Any
// other argument is left to the toolkit; nothing is returned then.
std::optional<CommandLineAnswer> answerCommandLine(int argc, char** argv);

// The one line said on stderr when the toolkit finds no display server to open windows on.
extern const char* const kNoDisplayServerLine;

// Windows and fonts follow the desktop's scale (logical sizes stay as laid out); before the
// application object exists.
void followDesktopScale();

// Locale codec, application name and font, text scaling, version string.
void prepareToolkit(const char* buildDate);

// config.dat twice, config.txt written twice, then the language read back from config.txt.
void readConfiguration(LocalConfig& config);

// Waits a second, reads the configuration, then installs the translator for the language.
void loadConfigurationAndLanguage(QApplication& app);

// The per-user log-on entry for this executable.
void registerAutostart();

// Logs the window's title and leaves it hidden, or shown when no tray could reach it.
void presentMainWindow(QWidget& window);

} // namespace Startup
