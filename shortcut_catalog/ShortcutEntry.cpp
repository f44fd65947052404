/*
 * Decides which Start-menu entries are folders and which are pickable shortcuts, and builds their
 * AppInfo records; a shortcut file is read through platform::readShortcut and its listed flag
 * decides whether it is picked.
 */
#include "ShortcutEntry.h"

#include "shortcut.h"

namespace ShortcutEntry {
namespace {

// A shortcut that could not be read (no value) is not pickable.
bool isPickable(const std::optional<platform::Shortcut>& shortcut)
{
    return shortcut && shortcut->listed;
}

// The record of a file whose shortcut, if it is one, is already read.
AppInfoPtr record(const QFileInfo& file, const std::optional<platform::Shortcut>& shortcut)
{
    auto app = std::make_shared<AppInfo>();
    app->isDir = isFolder(file);
    app->name = file.fileName();
    app->description = file.absoluteFilePath();
    // Folders and plain links keep the file name as display name; a shortcut's own name is used
    // only when it is not empty.
    if (!app->isDir && shortcut)
        app->displayName = QString::fromStdString(shortcut->displayName);
    if (app->displayName.isEmpty())
        app->displayName = app->name;
    return app;
}

} // namespace

bool isFolder(const QFileInfo& file)
{
    return file.isDir() && !(file.isSymLink() && platform::isShortcutFile(file.filePath().toStdString()));
}

bool isShortcut(const QFileInfo& file)
{
    const std::string path = file.filePath().toStdString();
    // Shortcut files are judged by their listed flag alone; the link rule below applies only to
    // other files.
    if (platform::isShortcutFile(path))
        return isPickable(platform::readShortcut(path));
    return file.isSymLink() && file.exists();
}

AppInfoPtr makeAppInfo(const QString& path)
{
    const QFileInfo file(path);
    // Unlike listedAppInfo(), any shortcut file is recorded here, listed or not.
    if (!isFolder(file) && platform::isShortcutFile(path.toStdString()))
        return record(file, platform::readShortcut(path.toStdString()));
    return record(file, std::nullopt);
}

AppInfoPtr listedAppInfo(const QFileInfo& file)
{
    if (isFolder(file))
        return record(file, std::nullopt);
    const std::string path = file.filePath().toStdString();
    if (platform::isShortcutFile(path)) {
        const auto shortcut = platform::readShortcut(path);
        return isPickable(shortcut) ? record(file, shortcut) : nullptr;
    }
    return file.isSymLink() && file.exists() ? record(file, std::nullopt) : nullptr;
}

} // namespace ShortcutEntry
