#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <functional>

#include "FavouriteInfo.h"

// The pictures of favourites.
namespace FavouriteIcons {

// The first large icon of a program or icon file; the default picture when it has none.
QPixmap fileIconPixmap(const QString& path);

// The desktop's icon for a file or folder (a shortcut file: the icon it names).
QIcon shellIcon(const QString& path);

// The desktop's icon for a shortcut, drawn at 100 x 100 pixels.
QIcon shellIcon100(const QString& path);

// The icon of a stored favourite (folder, shortcut or program), as Records.txt is read.
// packagedIcon: PNG bytes of a packaged app by display name (may be empty).
QIcon recordIcon(const FavouriteInfo& favourite, const std::function<QByteArray(const QString&)>& packagedIcon);

} // namespace FavouriteIcons
