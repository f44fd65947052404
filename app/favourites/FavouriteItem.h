#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>

#include "FavouriteInfo.h"
#include "StartMenuItem.h"

// The catalogue record of a path: folder flag, file name, absolute path, and as display
// name the shortcut's localized name, else the file name.
AppInfoPtr appInfoOfPath(const QString& path);

// The item that stands for a favourite on the display; no icon.
StartMenuItemPtr favouriteItem(const FavouriteInfo& favourite);

// The item that withdraws a favourite: packaged apps go by the favourite's name.
StartMenuItemPtr removalItem(const FavouriteInfo& favourite);

// PNG (quality 20) of the icon at the largest width it offers, a scalable one at 256 x 256;
// empty for a null icon.
QByteArray iconToPng(const QIcon& icon);
