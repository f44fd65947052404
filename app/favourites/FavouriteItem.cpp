/*
 * Builds the display's catalogue items for favourites and turns a favourite's icon into the PNG
 * the display receives. iconToImage chooses the drawing size and needs a thread that can draw.
 * encodePng then compresses the drawn picture on any thread, and iconToPng chains the two.
 */
#include "FavouriteItem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include "shortcut.h"

AppInfoPtr appInfoOfPath(const QString& path)
{
    const QFileInfo info(path);
    auto app = std::make_shared<AppInfo>();
    app->isDir = info.isDir();
    app->name = info.fileName();
    app->description = info.absoluteFilePath();
    app->displayName = app->name;
    const std::string file = path.toStdString();
    // A shortcut's own display name replaces the file name only when the shortcut can be read and
    // names one; otherwise the file name stays.
    if (platform::isShortcutFile(file)) {
        if (const auto shortcut = platform::readShortcut(file); shortcut && !shortcut->displayName.empty())
            app->displayName = QString::fromStdString(shortcut->displayName);
    }
    return app;
}

StartMenuItemPtr favouriteItem(const FavouriteInfo& favourite)
{
    return makeStartMenuItem(appInfoOfPath(favourite._filePath));
}

StartMenuItemPtr removalItem(const FavouriteInfo& favourite)
{
    StartMenuItemPtr item = favouriteItem(favourite);
    // For a packaged app, the stored favourite name replaces the name taken from its path.
    if (favourite._fileTarget == QLatin1String("uwp"))
        item->displayName = favourite._fileName;
    return item;
}

QByteArray encodePng(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 20 only sets how hard the PNG is compressed; the picture stays lossless.
    image.save(&buffer, "PNG", 20);
    return bytes;
}

QImage iconToImage(const QIcon& icon)
{
    if (icon.isNull())
        return {};
    // A scalable picture offers no size of its own: it is drawn at the largest size.
    int w = kLargestIconSide;
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    // This takes the widest offered size and caps it: sizes 16, 32 and 48 give 48, and a lone 512
    // gives 256.
    if (!sizes.isEmpty()) {
        w = sizes.first().width();
        for (const QSize& s : sizes)
            w = std::max(w, s.width());
        w = std::min(w, kLargestIconSide);
    }
    // actualSize never exceeds the asked size, so an icon that cannot grow is drawn at the size it
    // really has.
    const QSize actual = icon.actualSize(QSize(w, w), QIcon::Normal, QIcon::Off);
    QImage image = icon.pixmap(actual, QIcon::Normal, QIcon::Off).toImage();
    // On a high-density screen the toolkit draws more pixels than asked; the display gets no more
    // than the largest size.
    if (image.width() > kLargestIconSide || image.height() > kLargestIconSide)
        image = image.scaled(kLargestIconSide, kLargestIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1);
    return image;
}

QByteArray iconToPng(const QIcon& icon)
{
    return encodePng(iconToImage(icon));
}
