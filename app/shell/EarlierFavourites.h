#pragma once

#include <QStringList>

// Favourites that a program before this one kept in the PC's shared data folder come over once
// into the user's own data folder, so that a PC moving to this program keeps them.
namespace EarlierFavourites {

// The files that come over, in the order they are copied: Records.txt last, so that an
// interrupted copy is tried again at the next start.
QStringList fileNames();

// When `to` has no Records.txt and `from` has, copies each file of fileNames() that `from` has
// and `to` has not from `from` into `to` (never over a file of the user's). Returns the names
// copied; what was copied and what failed is logged.
QStringList adopt(const QString& from, const QString& to);

} // namespace EarlierFavourites
