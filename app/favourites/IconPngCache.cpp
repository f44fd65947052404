/*
 * Keeps one encoded PNG per favourite file path and reuses it while the file's modification time,
 * its size and the icon's cache key all still match.
 */
#include "IconPngCache.h"

#include <QFileInfo>

#include "FavouriteItem.h"

QByteArray IconPngCache::png(const FavouriteInfo& favourite)
{
    const QFileInfo file(favourite._filePath);
    const QDateTime modified = file.lastModified();
    // A missing file records size -1, so the file appearing or vanishing makes the entry stale.
    const qint64 fileSize = file.exists() ? file.size() : -1;
    const qint64 iconKey = favourite._fileIcon.cacheKey();

    auto it = _entries.find(favourite._filePath);
    if (it != _entries.end() && it->modified == modified && it->fileSize == fileSize && it->iconKey == iconKey)
        return it->png;
    const QByteArray bytes = iconToPng(favourite._fileIcon);
    _entries.insert(favourite._filePath, Entry{modified, fileSize, iconKey, bytes});
    return bytes;
}
