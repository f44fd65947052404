#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>

// One favourite as the window lists it and Records.txt keeps it (the icon is not stored).
struct FavouriteInfo {
    QString _fileName;   // shown under the icon and sent to the display
    QString _filePath;   // the dropped item; list tool tip and duplicate key
    QString _fileTarget; // "dir", "uwp", or the program the shortcut runs
    // The picture: as made, at any size; once held by the store, only at the size the list shows.
    QIcon _fileIcon;
    // The picture the display receives: PNG at the largest width the icon offers, up to 256
    // pixels (iconToPng). Kept compressed, so a list of large icons stays small in memory.
    QByteArray _iconPng;
};

// A favourite's picture as it is made: the icon, and the PNG the display receives when the
// picture's source already is one (a PNG file or a packaged app's PNG of at most 256 pixels);
// empty when it must still be encoded from the icon.
struct FavouritePicture {
    FavouritePicture(QIcon icon = {}, QByteArray png = {})
        : icon(std::move(icon))
        , png(std::move(png))
    {
    }
    QIcon icon;
    QByteArray png;
};
