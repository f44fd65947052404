#include "FavouriteIcons.h"

#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>

#include "FavouriteShortcut.h"
#include "IconPixels.h"
#include "icons.h"

namespace FavouriteIcons {
namespace {
QString fromStd(const std::string& s)
{
    return QString::fromStdString(s);
}

// The icon as the toolkit's: a file is read by it (sizes and scalable pictures kept), pixels as
// one picture. Null when there is none.
QIcon toIcon(const platform::IconImage& icon)
{
    if (!icon.file.empty())
        return QIcon(fromStd(icon.file));
    const QImage image = corvane::imageOfIconPixels(icon);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
} // namespace

QPixmap fileIconPixmap(const QString& path)
{
    const platform::IconImage found = platform::iconForProgram(path.toStdString());
    if (!found.empty()) {
        const QIcon icon = toIcon(found);
        const QList<QSize> sizes = icon.availableSizes();
        // Scalable pictures offer no size: draw them at a large one.
        const QPixmap pixmap = sizes.isEmpty() ? icon.pixmap(256, 256) : icon.pixmap(sizes.last());
        if (!pixmap.isNull())
            return pixmap;
    }
    return QPixmap(QStringLiteral(":/Resource/icons/default.png"));
}

QIcon shellIcon(const QString& path)
{
    const FavouriteShortcut shortcut = FavouriteShortcut::read(path);
    if (shortcut.isShortcutFile && !shortcut.iconSource.isEmpty()) {
        const QIcon icon = toIcon(platform::iconForSource(shortcut.iconSource.toStdString()));
        if (!icon.isNull())
            return icon;
        // An icon name the platform could not find may still be known to the toolkit.
        const QIcon themed = QIcon::fromTheme(shortcut.iconSource);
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
