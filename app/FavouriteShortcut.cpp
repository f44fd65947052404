/*
 * Classifies a path as a desktop entry, a symbolic link or neither, and fills the shortcut fields
 * from what it finds.
 */
#include "FavouriteShortcut.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "desktop_entry.h"

FavouriteShortcut FavouriteShortcut::read(const QString& path)
{
    FavouriteShortcut shortcut;
    const QFileInfo info(path);
    const std::string file = QFile::encodeName(path).toStdString();
    // The content decides, also for links to entries (exported packaged apps are links).
    if (platform::isDesktopFile(file)) {
        shortcut.isShortcut = true;
        shortcut.isDesktopEntry = true;
        shortcut.baseName = info.completeBaseName();
        const auto entry = platform::readDesktopEntry(file);
        // An unreadable entry still counts as a desktop shortcut, keeping only the file's base
        // name, with no icon or target.
        if (!entry)
            return shortcut;
        if (!entry->name.empty())
            shortcut.baseName = QString::fromStdString(entry->name);
        shortcut.iconName = QString::fromStdString(entry->icon);
        shortcut.isPackaged = entry->kind == platform::DesktopEntryKind::Packaged;
        if (!shortcut.isPackaged) {
            const QString target = QString::fromStdString(entry->target);
            const QUrl url(target);
            // A file: URL becomes a local path; any other target text, such as a command line, is
            // kept as written.
            shortcut.target = url.isLocalFile() ? url.toLocalFile() : target;
        }
        return shortcut;
    }
    if (info.isSymLink()) {
        shortcut.isShortcut = true;
        shortcut.baseName = info.completeBaseName();
        shortcut.target = info.symLinkTarget();
    }
    // Any other path leaves every flag false and every text empty.
    return shortcut;
}
