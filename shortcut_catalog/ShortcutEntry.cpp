#include "ShortcutEntry.h"

#include "desktop_entry.h"

namespace ShortcutEntry {
namespace {

bool isPickable(const std::optional<platform::DesktopEntry>& entry)
{
    return entry && !entry->noDisplay && !entry->hidden && (entry->type == "Application" || entry->type == "Link");
}

// The record of a file whose desktop entry, if it has one, is already read.
AppInfoPtr record(const QFileInfo& file, const std::optional<platform::DesktopEntry>& entry)
{
    auto app = std::make_shared<AppInfo>();
    app->isDir = file.isDir();
    app->name = file.fileName();
    app->description = file.absoluteFilePath();
    if (!app->isDir && entry)
        app->displayName = QString::fromStdString(entry->name);
    if (app->displayName.isEmpty())
        app->displayName = app->name;
    return app;
}

} // namespace

bool isShortcut(const QFileInfo& file)
{
    const std::string path = file.filePath().toStdString();
    if (platform::isDesktopFile(path))
        return isPickable(platform::readDesktopEntry(path));
    return file.isSymLink() && file.exists();
}

AppInfoPtr makeAppInfo(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isDir() && platform::isDesktopFile(path.toStdString()))
        return record(file, platform::readDesktopEntry(path.toStdString()));
    return record(file, std::nullopt);
}

AppInfoPtr listedAppInfo(const QFileInfo& file)
{
    if (file.isDir())
        return record(file, std::nullopt);
    const std::string path = file.filePath().toStdString();
    if (platform::isDesktopFile(path)) {
        const auto entry = platform::readDesktopEntry(path);
        return isPickable(entry) ? record(file, entry) : nullptr;
    }
    return file.isSymLink() && file.exists() ? record(file, std::nullopt) : nullptr;
}

} // namespace ShortcutEntry
