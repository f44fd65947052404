/*
 * Holds the start-up steps that main() runs in order. The command line is answered before any file
 * or display is touched. Then come the toolkit's codec, fonts and version, the configuration and
 * translator, earlier favourites, the log-on entry, and showing or hiding the main window.
 * Command-line handling is plain C string work on argv; the other steps use the toolkit and the
 * platform layer.
 */
#include "Startup.h"

#include <QApplication>
#include <QDir>
#include <QDebug>
#include <QFontDatabase>
#include <QSystemTrayIcon>
#include <QTextCodec>
#include <QThread>
#include <QTranslator>
#include <QWidget>

#include <cstring>
#include <string>
#include <vector>

#include "AppVersion.h"
#include "EarlierFavourites.h"
#include "CorvaneVersion.h"
#include "FontScaleRatio.h"
#include "LanguageTable.h"
#include "LocalConfig.h"
#include "Logging.h"
#include "autostart.h"
#include "paths.h"

namespace Startup {

// Stays 0 until readConfiguration runs, so anything reading it earlier sees 0.
int g_supportM40Device = 0;

const char* const kNoDisplayServerLine =
    "corvane-assistant: no display server to show the window on (DISPLAY or WAYLAND_DISPLAY is "
    "unset or cannot be reached; start it in a desktop session)\n";

namespace {
// %1 is the program name as started, %2 the settings folder and %3 the data folder, all filled by
// answerCommandLine.
const char* const kHelpText =
    "Usage: %1 [OPTION]\n"
    "Links this PC with an interactive display: publishes your favourite programs to the display's\n"
    "launcher, opens them when they are tapped there and answers the display's requests.\n"
    "It starts in the notification area; starting it again shows the running copy's window.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "  --register-autostart\n"
    "                 add this program to your log-on programs and exit (the Windows installer\n"
    "                 has this run once for each user at log-on)\n"
    "  --check [--seconds N]\n"
    "                 check the link to the display without a window, in at most N seconds (45):\n"
    "                 the settings, the serial port and the display's MAC, the discovery and the\n"
    "                 link, one line per step; with the program running, show its state instead\n"
    "\n"
    "Exit codes of --check: 0 linked to the display, 2 settings, 3 serial port, 4 no MAC from\n"
    "the display's board, 5 no answer to the discovery, 6 no link, 7 the running copy did not\n"
    "answer; 1 a misused option.\n"
    "\n"
    "Settings: settings.ini in %2 (CORVANE_APP_DIR in the environment names another folder).\n"
    "Favourites and logs: %3\n";

const char* const kApplicationName = "Corvane assistant";
constexpr int kDefaultCheckSeconds = 45;

// The value of "--seconds N" or "--seconds=N" at argv[i], stepping over N; nothing when argv[i]
// is another argument. A missing value gives the empty text.
std::optional<std::string> secondsValue(int argc, char** argv, int& i)
{
    // For example, "--seconds 30" returns "30" and leaves i on "30", so the caller's loop skips
    // it. A trailing "--seconds" returns the empty text, which parseSeconds refuses.
    const char* arg = argv[i];
    if (std::strcmp(arg, "--seconds") == 0)
        return i + 1 < argc ? std::string(argv[++i]) : std::string();
    if (std::strncmp(arg, "--seconds=", 10) == 0)
        return std::string(arg + 10);
    return std::nullopt;
}

// 1 to kMaxCheckSeconds in decimal digits, else nothing.
std::optional<int> parseSeconds(const std::string& text)
{
    // The four-character cap keeps stoi from overflowing, and the digit test refuses signs and
    // spaces. "0" and "601" fail on the range, "-5" and "12s" fail on the digits, and "0600" gives
    // 600.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < 1 || value > kMaxCheckSeconds)
        return std::nullopt;
    return value;
}

struct CheckArguments {
    bool check = false;
    std::optional<std::string> seconds;
};

CheckArguments checkArguments(int argc, char** argv)
{
    CheckArguments found;
    // Every argument is scanned, so a later --seconds replaces an earlier one. Because
    // secondsValue swallows its value, "--seconds --check" sets no check and ends in the
    // "--seconds goes with --check" error.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            found.check = true;
        else if (auto value = secondsValue(argc, argv, i))
            found.seconds = std::move(value);
    }
    return found;
}

// The program's name as it was started, without its folder (either separator).
const char* programName(int argc, char** argv)
{
    // An empty or absent argv[0] gets a fixed name, so messages never start without one.
    if (argc < 1 || !argv[0] || !*argv[0])
        return "corvane-assistant";
    const char* name = argv[0];
    // The last slash or backslash wins, so only the text after it remains.
    for (const char* c = argv[0]; *c; ++c)
        if (*c == '/' || *c == '\\')
            name = c + 1;
    return name;
}

void logRemovedAutostart(const std::vector<std::string>& removed)
{
    for (const std::string& name : removed)
        logPrintf("Startup::registerAutostart", 6, "removed the log-on entry \"%s\" of an earlier version", name.c_str());
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(int argc, char** argv)
{
    // Arguments are taken in order and the first help, version or register-autostart option
    // returns at once, so "--version --help" prints the version.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            const QString settings = QDir::toNativeSeparators(QString::fromStdString(platform::applicationFolder()));
            const QString data = QDir::toNativeSeparators(preferredDataFolderPath());
            const QString text = QString::fromUtf8(kHelpText).arg(QString::fromLocal8Bit(programName(argc, argv)), settings, data);
            return CommandLineAnswer{0, text.toStdString()};
        }
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0)
            return CommandLineAnswer{0, "Corvane assistant " CORVANE_VERSION "\n"};
        if (std::strcmp(arg, "--register-autostart") == 0) {
            const std::string executable = platform::executablePath();
            // An unknown executable path counts as a failure. The error is reported with
            // boxWhenUnread false, and earlier entries are removed only once the new one is in
            // place.
            if (executable.empty()
                || platform::registerAutostart(kApplicationName, executable) == platform::AutostartResult::Failed) {
                return CommandLineAnswer{1,
                                         std::string(programName(argc, argv)) + ": cannot write the autostart entry "
                                             + platform::autostartEntryPath() + "\n",
                                         true, false};
            }
            platform::removeEarlierAutostart(kApplicationName, executable);
            // The default answer is exit code 0 with no text.
            return CommandLineAnswer{};
        }
    }
    const CheckArguments check = checkArguments(argc, argv);
    // These checks run only when no earlier option answered, so "--help --seconds 5" still shows
    // the help.
    if (check.seconds && !check.check)
        return CommandLineAnswer{1, std::string(programName(argc, argv)) + ": --seconds goes with --check\n", true};
    if (check.seconds && !parseSeconds(*check.seconds)) {
        return CommandLineAnswer{1,
                                 std::string(programName(argc, argv)) + ": --seconds needs a whole number of seconds from 1 to "
                                     + std::to_string(kMaxCheckSeconds) + ", not \"" + *check.seconds + "\"\n",
                                 true};
    }
    return std::nullopt;
}

std::optional<std::chrono::seconds> checkRequest(int argc, char** argv)
{
    const CheckArguments check = checkArguments(argc, argv);
    if (!check.check)
        return std::nullopt;
    // An invalid --seconds falls back to 45 here, but answerCommandLine, called first, has already
    // refused it.
    const auto seconds = check.seconds ? parseSeconds(*check.seconds) : std::optional<int>(kDefaultCheckSeconds);
    return std::chrono::seconds(seconds.value_or(kDefaultCheckSeconds));
}

void followDesktopScale()
{
    // These attributes only take effect when set before the QApplication object is constructed.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void prepareToolkit(const char* buildDate)
{
    setCodecAndName();
    // A tray program: closing a hint or the hidden window must not end it; only Exit does.
    QApplication::setQuitOnLastWindowClosed(false);

    // A font that fails to load leaves the toolkit's default font in place; otherwise the
    // resource's first family becomes the application font at 9 pixels.
    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/Resource/Helvetica.ttf"));
    const QStringList families = fontId >= 0 ? QFontDatabase::applicationFontFamilies(fontId) : QStringList();
    if (!families.isEmpty()) {
        qDebug() << "fontName:" << families.first();
        QFont font(families.first());
        font.setPixelSize(9);
        QApplication::setFont(font);
    }

    // The first instance() call measures the scale here, with the running application's fonts
    // available; later calls reuse that value.
    qDebug().nospace() << "[System font scales ratios: " << FontScaleRatio::instance()->value() << "]";
    setAppVersion(versionFromBuildDate(buildDate));
    qDebug() << "Application Name --->" << QApplication::applicationName();
}

void setCodecAndName()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
}

void readConfiguration(LocalConfig& config)
{
    config.ReadConfig();
    g_supportM40Device = 1;
    config.ReadConfig();
    // A missing config.txt is created empty by the first write and filled by the second.
    config.WriteToConfig();
    config.WriteToConfig();
    // Read last, so a language written by the second WriteToConfig decides which code the
    // translator uses.
    config.ReadGet_curlang();
}

void adoptEarlierFavourites()
{
    const std::string shared = platform::machineDataFolder();
    const QString own = dataFolderPath();
    // Never into the stand-in folder of a user whose data folder cannot be made.
    if (shared.empty() || own != preferredDataFolderPath())
        return;
    // Favourites come from the Settings folder under "Corvane assistant" in the shared folder, and
    // adopt decides file by file what to copy.
    EarlierFavourites::adopt(QString::fromStdString(shared) + "/Corvane assistant/Settings", own);
}

void loadConfigurationAndLanguage(QApplication& app)
{
    QThread::msleep(1000);
    LocalConfig& config = LocalConfig::instance();
    readConfiguration(config);
    logPrintf("main", 6, "get_curlang(%d)", config.languageCode());
    // The translator is parented to app, which deletes it, and it is installed even when empty.
    auto* translator = new QTranslator(&app);
    // A missing catalogue leaves the translator empty: the interface shows its English texts.
    if (!languageCatalogue(config.languageCode()).isNull() && !loadLanguage(*translator, config.languageCode()))
        qWarning().noquote() << "cannot load" << languageCatalogue(config.languageCode());
    QApplication::installTranslator(translator);
    logPrintf("main", 3, "SUPORT_M40_DEVICE(%d)", g_supportM40Device);
}

void registerAutostart()
{
    // The entry uses the toolkit's application name and path, so setCodecAndName must have run. A
    // failure only produces a warning, and start-up continues.
    const auto result = platform::registerAutostart(QApplication::applicationName().toStdString(),
                                                    QApplication::applicationFilePath().toStdString());
    if (result == platform::AutostartResult::Failed)
        qWarning().noquote() << "cannot write the autostart entry"
                             << QString::fromStdString(platform::autostartEntryPath());
    // Earlier entries are removed even when writing the new one failed, unlike with
    // --register-autostart.
    logRemovedAutostart(platform::removeEarlierAutostart(QApplication::applicationName().toStdString(),
                                                         QApplication::applicationFilePath().toStdString()));
}

void presentMainWindow(QWidget& window)
{
    qDebug() << "MainDialog Title: " << window.windowTitle();
    logPrintf("main", 6, "MainDialog Title:(%s)", window.windowTitle().toUtf8().constData());
    // Without a notification area nothing else could reach a hidden window.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        window.showMinimized();
        window.hide();
    } else {
        window.showNormal();
    }
}

} // namespace Startup
