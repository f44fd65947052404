/*
 * Tests a file-backed icon cache. Icons are stored under a key built from a catalogue entry, a
 * drawn size and a lookup-state string, and a fresh cache object that loads the file finds them
 * again. The fixture writes three small entry files in a temporary folder, and writeCache builds a
 * cache file through the load, keep and save sequence the tests repeat. The tests check that a key
 * stops matching when the entry file or the size changes, that save keeps what was kept and leaves
 * out a dropped path, that damaged or foreign files fail to load yet are rewritten by the next
 * save, and that an empty path or a folder at the file's place makes every call fail.
 */
#include "CatalogIconCache.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds the image in memory and encodes it as PNG, so icons are compared as byte arrays; the
// tests expect two calls with the same side and colour to give equal bytes.
QByteArray png(int side, QColor colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A file that cannot be opened reads as an empty array rather than failing here, so callers decide
// whether empty is an error.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT inside a void helper only returns from the helper; Truncate matters because a shorter
// replacement would otherwise keep the old file's tail.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class CatalogIconCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each entry file holds its own name as content; keys are built from these files, so they
        // must exist before key() is first called.
        for (const char* name : {"one.desktop", "two.desktop", "three.desktop"}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
    }

    AppInfo entry(const QString& name) const
    {
        AppInfo app;
        app.name = name;
        // The entry's path travels in description, and the key is built from the file found there;
        // a name with no file gives a key with an empty path.
        app.description = dir.filePath(name);
        return app;
    }
    // Size and lookup state are fixed at 256 by 256 and "state", so between calls only the entry
    // file's contents can change a key.
    CatalogIconKey key(const QString& name) const { return catalogIconKey(entry(name), 256, 256, "state"); }

    // A cache file holding an icon for each name.
    void writeCache(const QStringList& names)
    {
        CatalogIconCache cache(file);
        // The result of load is ignored because on the first call the file does not exist yet;
        // only save is required to succeed.
        cache.load();
        for (const QString& name : names)
            cache.keep(key(name), icons.value(name));
        ASSERT_TRUE(cache.save());
    }

    // dir must be declared before file, since members are initialised in declaration order and
    // file's initialiser calls dir.filePath.
    QTemporaryDir dir;
    // The "cache" subfolder is never created by the tests, so save is expected to create it.
    QString file = dir.filePath("cache/start-menu-icons.cache");
    QHash<QString, QByteArray> icons{{"one.desktop", png(8, Qt::red)},
                                     {"two.desktop", png(8, Qt::green)},
                                     {"three.desktop", QByteArray()}};
};

TEST_F(CatalogIconCacheTest, IconsKeptAreFoundNextRunUntilTheirEntryChanges)
{
    writeCache({"one.desktop", "two.desktop", "three.desktop"});

    CatalogIconCache cache(file);
    ASSERT_TRUE(cache.load());
    EXPECT_EQ(cache.find(key("one.desktop")), icons["one.desktop"]);
    EXPECT_EQ(cache.find(key("three.desktop")), QByteArray()) << "an entry without icon is remembered as such";
    CatalogIconKey otherSize = key("one.desktop");
    // Only width and height differ from the stored key, so the miss shows that the size is part of
    // the match.
    otherSize.width = otherSize.height = 128;
    EXPECT_FALSE(cache.find(otherSize)) << "drawn at another size";

    // Longer content: another size and time.
    QFile changed(dir.filePath("two.desktop"));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write("two, edited");
    changed.close();
    // The cache was loaded before the edit, yet the lookup misses: the key is rebuilt from the
    // edited file at find time and no longer equals the stored one.
    EXPECT_FALSE(cache.find(key("two.desktop")));
    EXPECT_FALSE(cache.find(key("missing.desktop")));
    // A missing entry file gives a key with an empty path, and find with such a key returns
    // nothing.
    EXPECT_TRUE(key("missing.desktop").path.isEmpty()) << "nothing is kept for a file that is not there";
}

TEST_F(CatalogIconCacheTest, SaveKeepsWhatIsInUseAndDropsTheRest)
{
    writeCache({"one.desktop", "two.desktop", "three.desktop"});
    {
        CatalogIconCache cache(file);
        ASSERT_TRUE(cache.load());
        const CatalogIconKey one = key("one.desktop");
        // Dereferencing find's result relies on one.desktop having loaded; keeping the same bytes
        // again marks the icon as still in use.
        cache.keep(one, *cache.find(one));
        cache.keep(key("two.desktop"), png(16, Qt::blue)); // drawn again
        cache.keep(key("three.desktop"), QByteArray());
        // The drop comes after the keep of the same path and still wins, so three.desktop is
        // absent after reloading.
        cache.drop(dir.filePath("three.desktop")); // left the Start menu
        ASSERT_TRUE(cache.save());
    }
    CatalogIconCache cache(file);
    ASSERT_TRUE(cache.load());
    EXPECT_EQ(cache.find(key("one.desktop")), icons["one.desktop"]);
    EXPECT_EQ(cache.find(key("two.desktop")), png(16, Qt::blue));
    EXPECT_FALSE(cache.find(key("three.desktop")));
}

TEST_F(CatalogIconCacheTest, FilesThatCannotBeTrustedAreIgnoredAndWrittenAnew)
{
    writeCache({"one.desktop", "two.desktop"});
    const QByteArray good = readAll(file);
    // The size check makes sure offset 60, the byte 20 from the end and the 10-byte cut all fall
    // inside the file.
    ASSERT_GT(good.size(), 100);
    // Overwrites four bytes at offset 8 with the given number in big-endian order; the file as
    // saved loads, while 0 and 2 written there must both be rejected.
    const auto withVersion = [&](quint32 version) {
        QByteArray bytes = good;
        qToBigEndian<quint32>(version, reinterpret_cast<uchar*>(bytes.data()) + 8);
        return bytes;
    };
    // XOR with 0x20 flips one bit, so the length stays the same and only one byte changes, for
    // example 0x41 becomes 0x61.
    const auto flipped = [&](int at) {
        QByteArray bytes = good;
        bytes[at] = char(bytes[at] ^ 0x20);
        return bytes;
    };
    // Each case keeps a readable label for SCOPED_TRACE; "a byte more" checks that trailing data
    // is rejected, not just a short file.
    struct Case {
        const char* what;
        QByteArray bytes;
    } const cases[] = {
        {"empty", QByteArray()},
        {"cut in the header", good.left(10)},
        {"cut in the records", good.left(good.size() / 2)},
        {"a byte more", good + 'x'},
        {"a damaged icon", flipped(good.size() - 20)},
        {"a damaged path", flipped(60)},
        {"a foreign file", png(32, Qt::yellow)},
        {"text", "CVNICONS but not really a cache\n"},
        {"an older format", withVersion(0)},
        {"a newer format", withVersion(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(file, c.bytes);
        CatalogIconCache cache(file);
        EXPECT_FALSE(cache.load());
        // A failed load leaves the cache empty, so nothing from the damaged bytes is served.
        EXPECT_FALSE(cache.find(key("one.desktop")));
        // The next save writes the file anew, even with nothing drawn differently.
        cache.keep(key("one.desktop"), icons["one.desktop"]);
        ASSERT_TRUE(cache.save());
        CatalogIconCache again(file);
        ASSERT_TRUE(again.load());
        EXPECT_EQ(again.find(key("one.desktop")), icons["one.desktop"]);
        // two.desktop is gone because the rewritten file holds only what was kept after the failed
        // load.
        EXPECT_FALSE(again.find(key("two.desktop")));
    }
}

TEST_F(CatalogIconCacheTest, WithoutAFileNothingIsKeptReadOrWritten)
{
    // Braces call the constructor with an empty path, the case where no file is configured.
    CatalogIconCache cache{QString()};
    EXPECT_FALSE(cache.load());
    cache.keep(key("one.desktop"), icons["one.desktop"]);
    // With no file, keep does not even hold the icon in memory: find still misses.
    EXPECT_FALSE(cache.find(key("one.desktop")));
    EXPECT_FALSE(cache.save());

    // A folder in the file's place: it can be neither read nor replaced.
    const QString blocked = dir.filePath("blocked");
    ASSERT_TRUE(QDir().mkpath(blocked));
    CatalogIconCache stuck(blocked);
    EXPECT_FALSE(stuck.load());
    stuck.keep(key("one.desktop"), icons["one.desktop"]);
    EXPECT_FALSE(stuck.save());
    // The failed save leaves the folder in place rather than deleting it to write a file.
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}

} // namespace
