/*
 * Tests platform::fileStamp, which gives a path's size and modification time, or nothing. Two
 * stamps taken with nothing changed in between must compare equal, and a stamp must change when
 * either the time or the length changes. A folder has a stamp, while a missing path or an empty
 * string has none.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "file_stamp.h"

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(FileStamp, ChangesWithTheFilesTimeOrLengthAndIsEmptyForNothing)
{
    QTemporaryDir dir;
    // A name beyond ASCII: the path goes to the system as Unicode.
    const QString path = dir.filePath(QStringLiteral("Файл é.txt"));
    write(path, "one");
    const auto first = platform::fileStamp(path.toStdString());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 3);
    EXPECT_EQ(platform::fileStamp(path.toStdString()), first) << "nothing changed";

    // The same length written later: only the time tells.
    write(path, "two");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Moved an hour ahead, so the time differs from the first stamp's however coarse the file
    // system's clock is.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();
    const auto later = platform::fileStamp(path.toStdString());
    ASSERT_TRUE(later);
    EXPECT_EQ(later->size, 3);
    EXPECT_NE(later->modified, first->modified);

    write(path, "three!");
    EXPECT_EQ(platform::fileStamp(path.toStdString())->size, 6);

    EXPECT_TRUE(platform::fileStamp(dir.path().toStdString())) << "a folder has a stamp too";
    EXPECT_FALSE(platform::fileStamp(dir.filePath("absent").toStdString()));
    EXPECT_FALSE(platform::fileStamp(""));
}

} // namespace
