#pragma once

#include <QIcon>
#include <QString>

// One favourite as the window lists it and Records.txt keeps it (the icon is not stored).
struct FavouriteInfo {
    QString _fileName;   // shown under the icon and sent to the display
    QString _filePath;   // the dropped item; list tool tip and duplicate key
    QString _fileTarget; // "dir", "uwp", or the program the shortcut runs
    QIcon _fileIcon;
};
