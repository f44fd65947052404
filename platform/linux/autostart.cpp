#include "autostart.h"

#include <KConfigGroup>
#include <KDesktopFile>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include "paths.h"

namespace platform {

namespace {
constexpr char entryName[] = "/autostart/corvane-assistant.desktop";

// The system-wide entry the desktop would use while the user has none: the first one found.
QString systemEntryPath()
{
    for (const std::string& folder : systemConfigFolders()) {
        const QString path = QString::fromStdString(folder + entryName);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}
} // namespace

std::string autostartEntryPath()
{
    return configFolder() + entryName;
}

std::string desktopExecValue(const std::string& executablePath)
{
    static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string value;
    if (executablePath.find_first_of(reserved) == std::string::npos) {
        value = executablePath;
    } else {
        value += '"';
        for (char c : executablePath) {
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                value += '\\';
            value += c;
        }
        value += '"';
    }
    // '%' starts a field code in Exec; a literal one is doubled.
    std::string escaped;
    for (char c : value) {
        escaped += c;
        if (c == '%')
            escaped += '%';
    }
    return escaped;
}

AutostartResult registerAutostart(const std::string& applicationName, const std::string& executablePath)
{
    const QString path = QString::fromStdString(autostartEntryPath());
    const QString exec = QString::fromStdString(desktopExecValue(executablePath));
    {
        const KDesktopFile existing(path);
        if (QFileInfo::exists(path) && existing.desktopGroup().readEntry("Exec", QString()) == exec)
            return AutostartResult::Unchanged;
    }
    if (!QFileInfo::exists(path)) {
        const QString system = systemEntryPath();
        if (!system.isEmpty() && KDesktopFile(system).desktopGroup().readEntry("Exec", QString()) == exec)
            return AutostartResult::Unchanged;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return AutostartResult::Failed;
    // A user who switched the entry off (Hidden=true, or the enabled key set to false) keeps it
    // off: only a new entry is enabled, and the other keys of an existing one stay as they are.
    const bool fresh = !QFileInfo::exists(path);
    KDesktopFile entry(path);
    KConfigGroup group = entry.desktopGroup();
    group.writeEntry("Type", "Application");
    group.writeEntry("Name", QString::fromStdString(applicationName));
    group.writeEntry("Exec", exec);
    group.writeEntry("Terminal", false);
    if (fresh)
        group.writeEntry("X-GNOME-Autostart-enabled", true);
    return entry.sync() ? AutostartResult::Written : AutostartResult::Failed;
}

} // namespace platform

namespace platform {

std::vector<std::string> removeEarlierAutostart(const std::string&, const std::string&)
{
    return {};
}

} // namespace platform
