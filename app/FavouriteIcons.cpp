/*
 * Turns a favourite's path into an icon. recordIcon sorts the path into a folder, a plain file or
 * a shortcut and picks a source for each: the program's own picture file, a shortcut target's
 * picture, a packaged app's PNG from the caller, or the shell icon. shellIcon first tries a
 * desktop entry's Icon name, resolved to a file or looked up in the theme, and only then uses the
 * system's file icon.
 */
#include "FavouriteIcons.h"

#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>

#include "FavouriteShortcut.h"
#include "file_icon.h"

namespace FavouriteIcons {
namespace {
// Paths go through the local file-name encoding both ways, matching the QFile::encodeName calls
// made when passing paths into the platform functions.
QString fromStd(const std::string& s)
{
    return QFile::decodeName(QByteArray::fromStdString(s));
}
} // namespace

QPixmap fileIconPixmap(const QString& path)
{
    const QString file = fromStd(platform::programIconFile(QFile::encodeName(path).toStdString()));
    if (!file.isEmpty()) {
        const QIcon icon(file);
        const QList<QSize> sizes = icon.availableSizes();
        // Scalable pictures offer no size: draw them at a large one.
        const QPixmap pixmap = sizes.isEmpty() ? icon.pixmap(256, 256) : icon.pixmap(sizes.last());
        if (!pixmap.isNull())
            return pixmap;
    }
    // Reached when there is no picture file or it yields no pixmap; the default picture comes from
    // the resources.
    return QPixmap(QStringLiteral(":/Resource/icons/default.png"));
}

QIcon shellIcon(const QString& path)
{
    const FavouriteShortcut shortcut = FavouriteShortcut::read(path);
    if (shortcut.isDesktopEntry && !shortcut.iconName.isEmpty()) {
        const QString file = fromStd(platform::resolveIconName(shortcut.iconName.toStdString()));
        if (!file.isEmpty())
            return QIcon(file);
        const QIcon themed = QIcon::fromTheme(shortcut.iconName);
        if (!themed.isNull())
            return themed;
    }
    return QFileIconProvider().icon(QFileInfo(path));
}

QIcon shellIcon100(const QString& path)
{
    const QIcon icon = shellIcon(path);
    const QPixmap pixmap = icon.pixmap(100, 100);
    if (pixmap.isNull())
        return icon;
    // Exactly 100 x 100, as the shell draws the picture.
    QPixmap square(100, 100);
    // The transparent fill keeps the corners clear, and drawPixmap stretches the source over all
    // 100 x 100 pixels, so a non-square picture is distorted rather than letterboxed.
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawPixmap(square.rect(), pixmap);
    painter.end();
    return QIcon(square);
}

QIcon recordIcon(const FavouriteInfo& favourite, const std::function<QByteArray(const QString&)>& packagedIcon)
{
    const QString& path = favourite._filePath;
    if (QFileInfo(path).isDir())
        return shellIcon(path);
    const FavouriteShortcut shortcut = FavouriteShortcut::read(path);
    if (!shortcut.isShortcut)
        return QIcon(fileIconPixmap(path));
    if (!shortcut.target.isEmpty())
        return QIcon(fileIconPixmap(shortcut.target));
    const QByteArray png = packagedIcon ? packagedIcon(shortcut.baseName) : QByteArray();
    QPixmap picture;
    if (!png.isEmpty() && picture.loadFromData(png))
        return QIcon(picture);
    return shellIcon100(path);
}

} // namespace FavouriteIcons
