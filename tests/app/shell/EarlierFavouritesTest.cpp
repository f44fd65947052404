/*
 * Tests EarlierFavourites::adopt, which copies the shared settings files into the user's folder
 * only when the shared folder has Records.txt and the user has none. It never overwrites a file
 * the user already has and leaves the shared copies in place. It returns the copied names in the
 * order config.txt, settingMac.ini, Records.txt. Once Records.txt has come over, a second call
 * copies nothing.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "EarlierFavourites.h"

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    // "<missing>" lets an absent file be compared like any content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folder first: section('/', 0, -2) drops the last path segment.
    QDir().mkpath(path.section('/', 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

TEST(EarlierFavourites, ComeOverOnceWhenTheUserHasNoFavouritesAndNeverOverTheirFiles)
{
    struct Case {
        const char* what;
        QStringList shared; // files in the shared folder
        QStringList own;    // files the user already has
        QStringList copied;
    };
    const QStringList all = {"Records.txt", "config.txt", "settingMac.ini"};
    // In the second row the user's config.txt blocks only that file, while the others still come
    // over.
    const Case cases[] = {
        {"a first start", all, {}, {"config.txt", "settingMac.ini", "Records.txt"}},
        {"the user's language stays", all, {"config.txt"}, {"settingMac.ini", "Records.txt"}},
        {"the user has favourites", all, {"Records.txt"}, {}},
        {"no favourites to bring", {"config.txt", "settingMac.ini"}, {}, {}},
        {"only the favourites", {"Records.txt"}, {}, {"Records.txt"}},
        {"nothing shared", {}, {}, {}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // Letters of no single code page, as user names and folders have them.
        const QString shared = dir.path() + QString::fromUtf8("/ProgramData/Corvane assistant/Settings");
        // Non-ASCII folder names check that paths are not squeezed through a single code page.
        const QString own = dir.path() + QString::fromUtf8("/Użytkownik Ёжиков/AppData/Corvane assistant/Settings");
        for (const QString& name : c.shared)
            write(shared + '/' + name, "shared " + name.toUtf8());
        for (const QString& name : c.own)
            write(own + '/' + name, "own " + name.toUtf8());

        EXPECT_EQ(EarlierFavourites::adopt(shared, own), c.copied) << c.what;
        for (const QString& name : all) {
            // The user's own file always wins, then a copied shared one, and otherwise the file
            // must be absent.
            const QByteArray expected = c.own.contains(name)      ? "own " + name.toUtf8()
                                      : c.copied.contains(name) ? "shared " + name.toUtf8()
                                                                : QByteArray("<missing>");
            EXPECT_EQ(readAll(own + '/' + name), expected) << c.what << ": " << name.toStdString();
            if (c.shared.contains(name)) {
                EXPECT_EQ(readAll(shared + '/' + name), "shared " + name.toUtf8()) << "the shared copy stays";
            }
        }
        // Once the user has favourites, nothing comes again.
        EXPECT_THAT(EarlierFavourites::adopt(shared, own), testing::IsEmpty()) << c.what;
    }
}
