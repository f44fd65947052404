#include "FavouriteItem.h"

#include <QBuffer>
#include <QFileInfo>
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
    if (favourite._fileTarget == QLatin1String("uwp"))
        item->displayName = favourite._fileName;
    return item;
}

namespace {
QByteArray encodePng(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG", 20);
    return bytes;
}
} // namespace

QByteArray iconToPng(const QIcon& icon)
{
    if (icon.isNull())
        return {};
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty()) {
        // A scalable picture offers no size of its own: it is drawn at the size of the
        // catalogue's icons, so the display still gets a PNG.
        constexpr int kScalableSide = 256;
        return encodePng(icon.pixmap(kScalableSide, kScalableSide, QIcon::Normal, QIcon::Off));
    }
    int w = sizes.first().width();
    for (const QSize& s : sizes)
        w = std::max(w, s.width());
    const QSize actual = icon.actualSize(QSize(w, w), QIcon::Normal, QIcon::Off);
    return encodePng(icon.pixmap(actual, QIcon::Normal, QIcon::Off));
}
