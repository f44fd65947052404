#pragma once

#include <QString>

// A shortcut as the favourites see it on this desktop: a .desktop file or a symbolic link.
struct FavouriteShortcut {
    bool isShortcut = false;
    bool isDesktopEntry = false;
    bool isPackaged = false; // a Flatpak or Snap entry: it has no file target
    QString target;          // the program, folder or file it leads to; empty when none
    QString baseName;        // what the user sees: the entry's localized Name, or the link's base name
    QString iconName;        // a desktop entry's Icon

    static FavouriteShortcut read(const QString& path);
};
