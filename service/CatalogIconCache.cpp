/*
 * Keeps drawn Start-menu icons between runs in one file of PNG records, each keyed by the stamps
 * of the files it was drawn from. catalogIconKey builds such a key. find() answers from the icons
 * kept this run, then from those load() read, and keep() and drop() decide what save() writes
 * next. load() rejects the whole file on any header, checksum or record mismatch. One mutex guards
 * both maps and the changed flag, and a second one serialises save().
 */
#include "CatalogIconCache.h"

#include "file_stamp.h"
#include "icons.h"
#include "paths.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QtDebug>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// The file: a fixed header, then the records. The header's checksum covers the records; it
// guards against damage, not against someone who can write the file (and so the sum) anyway.
constexpr char kMagic[8] = {'C', 'V', 'N', 'I', 'C', 'O', 'N', 'S'};
constexpr quint32 kFormatVersion = 1;
// Magic, format version, record length and MD5 digest: the version sits at offset 8, the length at
// 12 and the digest at 20, as load() reads them.
constexpr int kHeaderSize = 8 + 4 + 8 + 16;
constexpr QCryptographicHash::Algorithm kChecksum = QCryptographicHash::Md5;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
// The least a record takes: its empty strings and byte array (4 bytes each), four 64-bit and two
// 32-bit numbers.
constexpr int kMinRecordSize = 5 * 4 + 4 * 8 + 2 * 4;
constexpr int kLargestSide = 4096;
constexpr qint64 kLargestFile = 1024 * 1024 * 1024;

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

std::string native(const QString& path)
{
    return path.toStdString();
}

// When the platform finds no such file, modified and size keep their values; catalogIconKey relies
// on size staying -1 to see that an entry's file is gone.
void stamp(const QString& path, qint64& modified, qint64& size)
{
    if (const auto found = platform::fileStamp(native(path))) {
        modified = found->modified;
        size = found->size;
    }
}

// The field order must match operator>>. width and height go out as qint32 so a record does not
// depend on the platform's int. lookupState is written although operator== leaves it out, so the
// next run can reuse the source.
QDataStream& operator<<(QDataStream& out, const CatalogIconKey& key)
{
    return out << key.path << key.modified << key.size << key.source << key.sourceModified << key.sourceSize
               << key.theme << qint32(key.width) << qint32(key.height) << key.lookupState;
}

QDataStream& operator>>(QDataStream& in, CatalogIconKey& key)
{
    qint32 width = 0;
    qint32 height = 0;
    in >> key.path >> key.modified >> key.size >> key.source >> key.sourceModified >> key.sourceSize >> key.theme
        >> width >> height >> key.lookupState;
    key.width = width;
    key.height = height;
    return in;
}

// Checks each record load() reads: it needs a path to key it by, both sides within
// 1..kLargestSide, and bytes that are either empty (no icon) or start with the PNG signature.
bool plausible(const CatalogIconKey& key, const QByteArray& png)
{
    return !key.path.isEmpty() && key.width > 0 && key.height > 0 && key.width <= kLargestSide
        && key.height <= kLargestSide && (png.isEmpty() || png.startsWith(kPngSignature));
}

// The same icon: usually the very bytes read from the file, handed back.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    // QByteArray copies share their data, so an icon passed from find() back to keep() points at
    // the stored bytes and is matched by size alone.
    return a.constData() == b.constData() ? a.size() == b.size() : a == b;
}

// What the file would hold for an entry, lookup state included, so the next start can trust it.
bool sameRecord(const CatalogIconKey& keyA, const QByteArray& pngA, const CatalogIconKey& keyB, const QByteArray& pngB)
{
    return keyA == keyB && keyA.lookupState == keyB.lookupState && sameBytes(pngA, pngB);
}

} // namespace

// A packaged entry is kept under "packaged:" and its key name, or its AppUserModelId when the key
// name is empty; for example, id X with no key name gives "packaged:X".
QString catalogIconPath(const AppInfo& app)
{
    if (app.appUserModelId.isEmpty())
        return app.description;
    return QStringLiteral("packaged:") + (app.keyName.isEmpty() ? app.appUserModelId : app.keyName);
}

bool CatalogIconKey::operator==(const CatalogIconKey& o) const
{
    return path == o.path && modified == o.modified && size == o.size && source == o.source
        && sourceModified == o.sourceModified && sourceSize == o.sourceSize && theme == o.theme && width == o.width
        && height == o.height;
}

CatalogIconKey catalogIconKey(const AppInfo& app, int width, int height, const QString& lookupState,
                              const CatalogIconKey* known)
{
    CatalogIconKey key;
    key.width = width;
    key.height = height;
    key.lookupState = lookupState;
    if (!app.appUserModelId.isEmpty()) {
        // A packaged app is drawn from its icon file alone.
        key.path = catalogIconPath(app);
        // Size 0 rather than -1 keeps a packaged entry from being taken for a missing file; it
        // goes stale through its icon file's path and stamp.
        key.size = 0;
        key.source = app.icon;
    } else {
        stamp(app.description, key.modified, key.size);
        // stamp() left size at -1, so the entry's file is missing; the empty key makes find()
        // answer none and keep() store nothing.
        if (key.size < 0)
            return {};
        key.path = app.description;
        // The source follows from the entry's file and the lookup state alone: while both are as
        // they were, it is the one found then (a Start menu's lookups cost more than its stamps).
        if (known && known->path == key.path && known->modified == key.modified && known->size == key.size
            && known->width == width && known->height == height && known->lookupState == lookupState) {
            key.source = known->source;
            key.theme = known->theme;
        } else {
            const platform::IconSource source =
                platform::iconSourceForPath(native(app.description), std::max(width, height));
            key.source = QString::fromStdString(source.file);
            key.theme = QString::fromStdString(source.theme);
        }
    }
    if (!key.source.isEmpty())
        stamp(key.source, key.sourceModified, key.sourceSize);
    return key;
}

CatalogIconCache::CatalogIconCache(QString filePath)
    : _filePath(std::move(filePath))
{
}

QString CatalogIconCache::defaultFilePath()
{
    const QString folder = QString::fromStdString(platform::cacheFolder());
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/Corvane assistant/start-menu-icons.cache");
}

// Records fill a local map and replace _stored only after all of them have been read, so a failure
// partway leaves nothing half-read; every failure empties _stored and sets _changed so the next
// save() writes the file anew.
bool CatalogIconCache::load()
{
    if (_filePath.isEmpty())
        return false;
    QHash<QString, Entry> read;
    const auto ignore = [this](const QString& reason) {
        qWarning().noquote() << QStringLiteral("Start-menu icon cache (%1) ignored: %2; it is written anew")
                                    .arg(_filePath, reason);
        std::lock_guard guard(_lock);
        _stored.clear();
        _changed = true;
        return false;
    };

    QFile file(_filePath);
    // With no file yet, marking the cache changed makes the first save() write one even when no
    // icon is kept.
    if (!file.exists()) {
        qDebug().noquote() << QStringLiteral("Start-menu icon cache (%1) not there yet").arg(_filePath);
        std::lock_guard guard(_lock);
        _changed = true;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
        return ignore(QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    if (file.size() > kLargestFile)
        return ignore(QStringLiteral("larger than any Start menu's icons (%1 bytes)").arg(file.size()));
    // Read in place: the records are copied out once, not the whole file first. The mapping
    // ends with this call, so the file can be replaced afterwards on every system.
    uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    // Runs on every return, each ignore() included; by then QDataStream has copied every record
    // out, since bytes and records only point into the mapping.
    const auto unmap = qScopeGuard([&] {
        if (mapped)
            file.unmap(mapped);
    });
    const QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), int(file.size()))
                                    : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ignore(QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        return ignore(QStringLiteral("not a Start-menu icon cache"));
    const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 version = qFromBigEndian<quint32>(header + 8);
    if (version != kFormatVersion)
        return ignore(QStringLiteral("format version %1, this program reads %2").arg(version).arg(kFormatVersion));
    const quint64 length = qFromBigEndian<quint64>(header + 12);
    // The length must equal the bytes after the header exactly, which catches both a truncated
    // file and appended data.
    if (length != quint64(bytes.size() - kHeaderSize))
        return ignore(QStringLiteral("cut short or overlong (%1 bytes of records, the header says %2)")
                          .arg(bytes.size() - kHeaderSize)
                          .arg(length));
    const QByteArray records = QByteArray::fromRawData(bytes.constData() + kHeaderSize, bytes.size() - kHeaderSize);
    if (QCryptographicHash::hash(records, kChecksum) != bytes.mid(12 + 8, 16))
        return ignore(QStringLiteral("damaged (checksum mismatch)"));

    QDataStream in(records);
    in.setVersion(kStreamVersion);
    quint32 count = 0;
    in >> count;
    // Bounds the count before reserve() allocates for it: each record takes at least 60 bytes, so
    // 600 bytes of records allow at most 10.
    if (in.status() != QDataStream::Ok || count > quint32(records.size() / kMinRecordSize))
        return ignore(QStringLiteral("damaged (impossible record count)"));
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        Entry entry;
        in >> entry.key >> entry.png;
        if (in.status() != QDataStream::Ok || !plausible(entry.key, entry.png))
            return ignore(QStringLiteral("damaged (record %1 of %2)").arg(i + 1).arg(count));
        read.insert(entry.key.path, std::move(entry));
    }
    if (!in.atEnd())
        return ignore(QStringLiteral("damaged (data after the last record)"));

    // _changed clears because _stored now matches the file; _inUse is left as it was.
    std::lock_guard guard(_lock);
    _stored = std::move(read);
    _changed = false;
    qDebug().noquote() << QStringLiteral("Start-menu icon cache (%1): %2 icons").arg(_filePath).arg(_stored.size());
    return true;
}

// _inUse comes first, so a key kept this run wins over the file's, and a dropped path can still be
// answered from _stored.
std::optional<CatalogIconKey> CatalogIconCache::known(const QString& path) const
{
    std::lock_guard guard(_lock);
    for (const QHash<QString, Entry>* entries : {&_inUse, &_stored}) {
        const auto it = entries->constFind(path);
        if (it != entries->constEnd())
            return it->key;
    }
    return std::nullopt;
}

// The match needs every stamped field but not lookupState, so a stored icon survives a changed
// lookup state while the files found stay the same. An empty path finds nothing.
std::optional<QByteArray> CatalogIconCache::find(const CatalogIconKey& key) const
{
    if (key.path.isEmpty())
        return std::nullopt;
    std::lock_guard guard(_lock);
    for (const QHash<QString, Entry>* entries : {&_inUse, &_stored}) {
        const auto it = entries->constFind(key.path);
        if (it != entries->constEnd() && it->key == key)
            return it->png;
    }
    return std::nullopt;
}

// _changed is set only when the record differs from the file's, lookup state included; re-keeping
// an icon found in the file leaves it alone, so an unchanged Start menu saves nothing.
void CatalogIconCache::keep(const CatalogIconKey& key, const QByteArray& png)
{
    if (key.path.isEmpty() || _filePath.isEmpty())
        return;
    std::lock_guard guard(_lock);
    const auto stored = _stored.constFind(key.path);
    if (stored == _stored.constEnd() || !sameRecord(stored->key, stored->png, key, png))
        _changed = true;
    _inUse.insert(key.path, Entry{key, png});
}

// Only _inUse changes; _stored keeps the path until the next save() writes without it.
void CatalogIconCache::drop(const QString& path)
{
    std::lock_guard guard(_lock);
    if (_inUse.remove(path) > 0)
        _changed = true;
}

int CatalogIconCache::size() const
{
    std::lock_guard guard(_lock);
    return _inUse.size();
}

QStringList CatalogIconCache::storedPaths() const
{
    std::lock_guard guard(_lock);
    QStringList paths = _stored.keys();
    paths.sort();
    return paths;
}

// _lock is held only to snapshot _inUse and to update the maps afterwards, so find() and keep() go
// on while the file is written.
bool CatalogIconCache::save()
{
    if (_filePath.isEmpty())
        return false;
    std::lock_guard saving(_saveLock);
    QHash<QString, Entry> entries;
    {
        std::lock_guard guard(_lock);
        // Unchanged: every icon in use is the one of the file, and the file holds no others.
        if (!_changed && _inUse.size() == _stored.size())
            return true;
        entries = _inUse;
    }

    QByteArray records;
    {
        QDataStream out(&records, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        out << quint32(entries.size());
        for (const Entry& entry : qAsConst(entries))
            out << entry.key << entry.png;
    }
    QByteArray header(kMagic, sizeof kMagic);
    uchar number[8];
    qToBigEndian<quint32>(kFormatVersion, number);
    header.append(reinterpret_cast<const char*>(number), 4);
    qToBigEndian<quint64>(quint64(records.size()), number);
    header.append(reinterpret_cast<const char*>(number), 8);
    header.append(QCryptographicHash::hash(records, kChecksum));

    const auto fail = [this](const QString& reason) {
        qWarning().noquote() << QStringLiteral("Start-menu icon cache (%1) not written: %2").arg(_filePath, reason);
        return false;
    };
    if (!QDir().mkpath(QFileInfo(_filePath).absolutePath()))
        return fail(QStringLiteral("its folder cannot be made"));
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failure
    // at any step leaves the previous file whole.
    QSaveFile file(_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    file.write(header);
    file.write(records);
    if (!file.commit())
        return fail(file.errorString());

    std::lock_guard guard(_lock);
    // What was written is now the file; icons kept or dropped meanwhile make it out of date again.
    bool differs = _inUse.size() != entries.size();
    // Example: an icon kept for a new path during the write makes _inUse one larger than the
    // snapshot, so _changed stays true and the next save() writes again.
    for (auto it = entries.cbegin(); !differs && it != entries.cend(); ++it) {
        const auto now = _inUse.constFind(it.key());
        differs = now == _inUse.constEnd() || !sameRecord(now->key, now->png, it->key, it->png);
    }
    _changed = differs;
    _stored = std::move(entries);
    return true;
}
