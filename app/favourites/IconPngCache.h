#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include "FavouriteInfo.h"

// Encoded icons of favourites, kept until the favourite's file (its modification time or
// size) or its icon changes, so repeated send-alls do not render and encode again.
class IconPngCache {
public:
    QByteArray png(const FavouriteInfo& favourite);
    void clear() { _entries.clear(); }
    int size() const { return _entries.size(); }

private:
    struct Entry {
        QDateTime modified;
        qint64 fileSize = -1;
        qint64 iconKey = 0;
        QByteArray png;
    };
    QHash<QString, Entry> _entries;
};
