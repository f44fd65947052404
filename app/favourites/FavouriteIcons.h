#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <functional>

#include "FavouriteInfo.h"
#include "icons.h"

// The pictures of favourites.
namespace FavouriteIcons {

// The first icon of a program or icon file at the largest size it offers up to
// kLargestIconSide; the default picture when it has none.
QPixmap fileIconPixmap(const QString& path);
// The same for the icon the platform found for the path.
QPixmap fileIconPixmap(const QString& path, const platform::IconImage& found);

// The desktop's icon for a file or folder (a shortcut file: the icon it names).
QIcon shellIcon(const QString& path);

// The desktop's icon for a shortcut, drawn at 100 x 100 pixels.
QIcon shellIcon100(const QString& path);

// The icon of a stored favourite (folder, shortcut or program), as Records.txt is read.
// packagedIcon: PNG bytes of a packaged app by display name (may be empty).
QIcon recordIcon(const FavouriteInfo& favourite, const std::function<QByteArray(const QString&)>& packagedIcon);
// The same, with the display's PNG when the icon's source already is one.
FavouritePicture recordPicture(const FavouriteInfo& favourite,
                               const std::function<QByteArray(const QString&)>& packagedIcon);

// Bytes that are already the display's picture: a PNG of at most kLargestIconSide pixels each
// way; empty otherwise.
QByteArray displayReadyPng(const QByteArray& bytes);

} // namespace FavouriteIcons
