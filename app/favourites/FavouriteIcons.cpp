#include "FavouriteIcons.h"

#include <QBuffer>
#include <QFile>
#include <QFileIconProvider>
#include <QImageReader>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

#include "FavouriteItem.h"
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

QByteArray displayReadyPng(const QByteArray& bytes)
{
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    return size.isValid() && size.width() <= kLargestIconSide && size.height() <= kLargestIconSide ? bytes
                                                                                                  : QByteArray();
}

namespace {
// A program's picture; with the PNG file's bytes when its icon is one the display can take as it is.
FavouritePicture programPicture(const QString& path)
{
    const platform::IconImage found = platform::iconForProgram(path.toStdString());
    QByteArray png;
    if (!found.file.empty() && QString::fromStdString(found.file).endsWith(".png", Qt::CaseInsensitive)) {
        QFile file(fromStd(found.file));
        // Icon files are small; a huge one is drawn and encoded like any other picture.
        constexpr qint64 kLargestPngFile = 4 * 1024 * 1024;
        if (file.size() <= kLargestPngFile && file.open(QIODevice::ReadOnly))
            png = displayReadyPng(file.readAll());
    }
    return {QIcon(fileIconPixmap(path, found)), png};
}
} // namespace

QPixmap fileIconPixmap(const QString& path)
{
    return fileIconPixmap(path, platform::iconForProgram(path.toStdString()));
}

QPixmap fileIconPixmap(const QString&, const platform::IconImage& found)
{
    if (!found.empty()) {
        const QIcon icon = toIcon(found);
        // Scalable pictures offer no size: they are drawn at the largest size the display gets.
        int side = kLargestIconSide;
        if (const QList<QSize> sizes = icon.availableSizes(); !sizes.isEmpty()) {
            side = 0;
            for (const QSize& size : sizes)
                side = std::max(side, size.width());
            side = std::min(side, kLargestIconSide);
        }
        const QPixmap pixmap = icon.pixmap(icon.actualSize(QSize(side, side)));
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
    return recordPicture(favourite, packagedIcon).icon;
}

FavouritePicture recordPicture(const FavouriteInfo& favourite, const std::function<QByteArray(const QString&)>& packagedIcon)
{
    const QString& path = favourite._filePath;
    if (QFileInfo(path).isDir())
        return shellIcon(path);
    const FavouriteShortcut shortcut = FavouriteShortcut::read(path);
    if (!shortcut.isShortcut)
        return programPicture(path);
    if (!shortcut.target.isEmpty())
        return programPicture(shortcut.target);
    const QByteArray png = packagedIcon ? packagedIcon(shortcut.baseName) : QByteArray();
    QPixmap picture;
    if (!png.isEmpty() && picture.loadFromData(png))
        return {QIcon(picture), displayReadyPng(png)};
    return shellIcon100(path);
}

} // namespace FavouriteIcons
