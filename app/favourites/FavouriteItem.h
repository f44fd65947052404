#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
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

// The widest a favourite's icon goes to the display: larger pictures are drawn at this size,
// which keeps each one's PNG and the memory of a long list bounded.
constexpr int kLargestIconSide = 256;

// PNG (quality 20) of the icon at the largest width it offers up to kLargestIconSide (a scalable
// one at that size); empty for a null icon. GUI thread: it draws the icon.
QByteArray iconToPng(const QIcon& icon);
// The two halves of iconToPng: the picture drawn (GUI thread), and its PNG (any thread).
QImage iconToImage(const QIcon& icon);
QByteArray encodePng(const QImage& image);
