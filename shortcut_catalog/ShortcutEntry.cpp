#include "ShortcutEntry.h"

#include "desktop_entry.h"

namespace ShortcutEntry {

bool isShortcut(const QFileInfo& file)
{
    const std::string path = file.filePath().toStdString();
    if (platform::isDesktopFile(path)) {
        const auto entry = platform::readDesktopEntry(path);
        return entry && !entry->noDisplay && !entry->hidden && (entry->type == "Application" || entry->type == "Link");
    }
    return file.isSymLink() && file.exists();
}

bool isListed(const QFileInfo& file)
{
    return file.isDir() || isShortcut(file);
}

AppInfoPtr makeAppInfo(const QString& path)
{
    const QFileInfo file(path);
    auto app = std::make_shared<AppInfo>();
    app->isDir = file.isDir();
    app->name = file.fileName();
    app->description = file.absoluteFilePath();
    if (!app->isDir && platform::isDesktopFile(path.toStdString())) {
        if (const auto entry = platform::readDesktopEntry(path.toStdString()))
            app->displayName = QString::fromStdString(entry->name);
    }
    if (app->displayName.isEmpty())
        app->displayName = app->name;
    return app;
}

} // namespace ShortcutEntry
