#pragma once

#include "AppInfo.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

// What one drawn icon of the Start-menu catalogue was made from. When any part differs from the
// files now on disk, the icon is drawn again.
struct CatalogIconKey {
    QString path;                 // the entry's file (a packaged app: its key name)
    qint64 modified = 0;          // the entry's stamp (platform/file_stamp.h)
    qint64 size = -1;
    QString source;               // the file the picture comes from (an icon file, a target program)
    qint64 sourceModified = 0;
    qint64 sourceSize = -1;       // -1: no such file
    QString theme;                // the icon theme it was looked up in, where there is one
    int width = 0;
    int height = 0;
    // What decided the source besides the entry (platform::iconLookupState()). Not compared: it
    // only tells whether the source must be looked up again or is known from an earlier key.
    QString lookupState;

    bool operator==(const CatalogIconKey& other) const;
};

// The key of an entry's icon drawn at width x height as its files are now; empty (no path) when
// the entry's file cannot be found, so nothing is kept for it. lookupState: the platform's
// iconLookupState() of this moment. When known is the key of the same entry, unchanged, under the
// same lookup state, its source is taken from there instead of being looked up again.
CatalogIconKey catalogIconKey(const AppInfo& app, int width, int height, const QString& lookupState,
                              const CatalogIconKey* known = nullptr);
// The path an entry's icon is kept under (CatalogIconKey::path).
QString catalogIconPath(const AppInfo& app);

// The drawn icons of the Start-menu catalogue, kept in one file between runs so a start with an
// unchanged Start menu draws nothing. The file is read once; what the catalogue then uses (or
// draws anew) is what the next save writes, so entries that went away are dropped. A file that
// is damaged, cut short, of another kind or of another format version is ignored as a whole and
// written anew. Safe on any thread.
class CatalogIconCache {
public:
    // filePath: empty keeps nothing and reads and writes no file.
    explicit CatalogIconCache(QString filePath);

    // "Corvane assistant/start-menu-icons.cache" in the user's cache folder.
    static QString defaultFilePath();

    // Reads the file; false (and nothing read) when it is missing or cannot be trusted, with
    // the reason in the diagnostic log.
    bool load();

    // The key last kept or read for the entry of this path; none when there is none.
    std::optional<CatalogIconKey> known(const QString& path) const;
    // The icon kept for this key (empty bytes: the entry has no icon), or none when the entry was
    // never drawn from exactly these files.
    std::optional<QByteArray> find(const CatalogIconKey& key) const;
    // Keeps the icon drawn (or found) for an entry, in place of any earlier one of its path.
    void keep(const CatalogIconKey& key, const QByteArray& png);
    // Forgets the entry of this path: it left the catalogue.
    void drop(const QString& path);

    // Writes the icons in use since load() in one atomic step when they differ from the file;
    // true when the file holds them afterwards. Failures are logged.
    bool save();

    QString filePath() const { return _filePath; }
    // Icons in use (found or drawn) since load().
    int size() const;
    // The paths whose icons the file held when it was last read or written.
    QStringList storedPaths() const;

private:
    struct Entry {
        CatalogIconKey key;
        QByteArray png;
    };

    QString _filePath;
    mutable std::mutex _lock;
    QHash<QString, Entry> _stored; // read from the file, by path
    QHash<QString, Entry> _inUse;  // what the next save writes, by path
    bool _changed = false;         // _inUse differs from the file
    std::mutex _saveLock;          // one writer at a time
};
