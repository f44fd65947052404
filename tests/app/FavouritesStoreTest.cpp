/*
 * Tests FavouritesStore, which keeps a vector of favourite entries and a QListWidget in step and
 * saves them to a records file as lines of the form "APP[n]=name#path#target#". Each test builds a
 * store on the fixture's list and on a Records.txt in a temporary folder. It then checks the
 * parsed entries, the bytes written or the rows of the list. The fixture's rows() turns each item
 * into "text|tooltip", so a whole list can be compared in one assertion.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "FavouritesStore.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // The open result is ignored: a missing file gives an empty array, and the byte comparison
    // that follows then fails.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class FavouritesStoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QListWidget list;
    // This only works because dir is declared above path: members are initialised in declaration
    // order, so the temporary folder exists before its path is read.
    QString path = dir.path() + "/Records.txt";

    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text() + "|" + list.item(i)->toolTip();
        return out;
    }
};

TEST_F(FavouritesStoreTest, LoadsEntriesInOrderSkippingOtherLines)
{
    // Of these lines only APP[0] and APP[1] carry every field. The blank line, the plain text and
    // the one-field APP[2] must be skipped, and CRLF endings must be accepted.
    writeFile(path, "APP[0]=A#C:/x/A.exe#C:/x/A.exe#\r\n\r\nsomething else\r\nAPP[1]=B#C:/y#dir#\r\nAPP[2]=short#\r\n");
    FavouritesStore store(&list, path);
    int iconsMade = 0;
    // The icon function runs once for each accepted entry, so two calls here. As rows() shows, the
    // row tooltip is the path, not the target.
    store.ReadRecords([&](const FavouriteInfo&) { ++iconsMade; return QIcon(); });

    ASSERT_EQ(store.size(), 2);
    EXPECT_EQ(store.at(0)._fileName, "A");
    EXPECT_EQ(store.at(0)._fileTarget, "C:/x/A.exe");
    EXPECT_EQ(store.at(1)._filePath, "C:/y");
    EXPECT_EQ(store.at(1)._fileTarget, "dir");
    EXPECT_EQ(rows(), QStringList({"A|C:/x/A.exe", "B|C:/y"}));
    EXPECT_EQ(iconsMade, 2);
}

TEST_F(FavouritesStoreTest, MissingFileIsCreatedEmpty)
{
    FavouritesStore store(&list, path);
    // There is no file, so there is no entry to make an icon for, and an empty icon function is
    // enough.
    store.ReadRecords({});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(store.size(), 0);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(FavouritesStoreTest, RoundTripKeepsAwkwardEntries)
{
    FavouritesStore store(&list, path);
    store.append({"Editor", "/home/u/Editor.desktop", "/usr/bin/editor", {}});
    // The name and the path hold '#', the character that separates fields, as well as '=' and ','.
    // Reading back must still give the same three fields.
    store.append({"C# = tools, #1", "/home/u/a#b=c,d", "/home/u/a#b=c,d", {}});
    store.append({"计算器", "/home/u/apps/calc.desktop", "uwp", {}});
    ASSERT_TRUE(store.WriteRecords());

    const QByteArray text = readAll(path);
    // Only the plain first entry is checked byte for byte, with LF endings. The awkward ones are
    // checked by reading them back into a second store.
    EXPECT_TRUE(text.startsWith("APP[0]=Editor#/home/u/Editor.desktop#/usr/bin/editor#\n")) << text.constData();

    QListWidget otherList;
    FavouritesStore again(&otherList, path);
    again.ReadRecords({});
    ASSERT_EQ(again.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(again.at(i)._fileName, store.at(i)._fileName);
        EXPECT_EQ(again.at(i)._filePath, store.at(i)._filePath);
        EXPECT_EQ(again.at(i)._fileTarget, store.at(i)._fileTarget);
    }
}

TEST_F(FavouritesStoreTest, FileDeletedWhileRunningIsWrittenBackComplete)
{
    FavouritesStore store(&list, path);
    store.append({"A", "/a", "/a", {}});
    store.append({"B", "/b", "dir", {}});
    ASSERT_TRUE(store.WriteRecords());
    // The entries live in memory, so a second write after the file is deleted recreates the
    // complete file.
    QFile::remove(path);

    ASSERT_TRUE(store.WriteRecords());
    EXPECT_EQ(readAll(path), "APP[0]=A#/a#/a#\nAPP[1]=B#/b#dir#\n");
}

TEST_F(FavouritesStoreTest, FailedSaveReportsAndLeavesNoPartialFile)
{
    // A folder that cannot exist: its parent is a regular file.
    writeFile(dir.path() + "/plain", "x");
    // The parent of the records path is a regular file, so the folder cannot be created and the
    // save must fail.
    FavouritesStore store(&list, dir.path() + "/plain/Records.txt");
    store.append({"A", "/a", "/a", {}});
    EXPECT_FALSE(store.WriteRecords());
    EXPECT_EQ(store.size(), 1);
    // Only "plain" is left among the folder's files: no temporary or partial records file remains
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"plain"}));
}

TEST_F(FavouritesStoreTest, ListStaysInStepWithTheVector)
{
    FavouritesStore store(&list, path);
    for (const char* name : {"A", "B", "C"})
        store.append({name, QString("/") + name, "dir", {}});
    // Removing the middle entry must also remove its list row, so that the indices of the vector
    // and the list stay aligned.
    store.removeAt(1);
    EXPECT_EQ(rows(), QStringList({"A|/A", "C|/C"}));
    EXPECT_EQ(store.indexOfName("C"), 1);
    EXPECT_EQ(store.indexOfPath("/A"), 0);
    EXPECT_TRUE(store.listHasPath("/C"));
    EXPECT_FALSE(store.listHasPath("/B"));

    QListWidgetItem* row = list.item(0);
    // Default row look at the standard scale: a 120-pixel square cell, Helvetica 11 pt, centred
    // text.
    EXPECT_EQ(row->sizeHint(), QSize(120, 120));
    EXPECT_EQ(row->font().family(), "Helvetica");
    EXPECT_EQ(row->font().pointSize(), 11);
    EXPECT_EQ(row->textAlignment(), int(Qt::AlignCenter));
}

TEST_F(FavouritesStoreTest, ListItemsFollowTheFontScale)
{
    // The third constructor argument scales the rows. At 1.2 the font is 9 pt instead of 11, and
    // at 3.0 the cell is 150 pixels instead of 120.
    FavouritesStore scaled(&list, path, 1.2);
    // The item is created without being added to the list, so the unique_ptr owns it and deletes
    // it.
    std::unique_ptr<QListWidgetItem> item(scaled.createListItem({"A", "/A", "dir", {}}));
    EXPECT_EQ(item->font().pointSize(), 9);
    FavouritesStore large(&list, path, 3.0);
    item.reset(large.createListItem({"A", "/A", "dir", {}}));
    EXPECT_EQ(item->sizeHint(), QSize(150, 150));
}

} // namespace
