#pragma once

#include <QString>

// A shortcut as the favourites see it on this desktop: a shortcut file or a symbolic link.
struct FavouriteShortcut {
    bool isShortcut = false;
    bool isShortcutFile = false;
    bool isPackaged = false; // it starts a packaged app: it has no file target
    QString target;          // the program, folder or file it leads to; empty when none
    QString baseName;        // what the user sees: the shortcut's localized name, or the link's base name
    QString iconSource;      // what a shortcut file names as its icon

    static FavouriteShortcut read(const QString& path);
};
