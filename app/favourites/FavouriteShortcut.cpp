/*
 * Finds what a dropped path leads to. A shortcut file is parsed for its name, icon and target. A
 * symbolic link gives its link target. Anything else comes back with every flag false.
 */
#include "FavouriteShortcut.h"

#include <QFileInfo>
#include <QUrl>

#include "shortcut.h"

FavouriteShortcut FavouriteShortcut::read(const QString& path)
{
    FavouriteShortcut shortcut;
    const QFileInfo info(path);
    const std::string file = path.toStdString();
    // The content decides, also for links to shortcut files (packaged apps may be links).
    if (platform::isShortcutFile(file)) {
        shortcut.isShortcut = true;
        shortcut.isShortcutFile = true;
        shortcut.baseName = info.completeBaseName();
        const auto read = platform::readShortcut(file);
        // An unreadable shortcut file still counts as a shortcut, named after the file ("a.b.lnk"
        // gives "a.b"), with no target.
        if (!read)
            return shortcut;
        if (!read->displayName.empty())
            shortcut.baseName = QString::fromStdString(read->displayName);
        shortcut.iconSource = QString::fromStdString(read->iconSource);
        shortcut.isPackaged = read->packaged;
        if (!shortcut.isPackaged) {
            const QString target = QString::fromStdString(read->target);
            const QUrl url(target);
            // A target given as a file URL becomes a local path; any other text is kept as
            // written.
            shortcut.target = url.isLocalFile() ? url.toLocalFile() : target;
        }
        return shortcut;
    }
    if (info.isSymLink()) {
        shortcut.isShortcut = true;
        shortcut.baseName = info.completeBaseName();
        shortcut.target = info.symLinkTarget();
    }
    return shortcut;
}
