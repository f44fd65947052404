#include "IconSnapshot.h"

#include "WinFixtures.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using wintest::TempFolder;

namespace {

bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

// The image the PNG bytes hold, non-premultiplied; null when they are no PNG.
QImage decoded(const QByteArray& bytes)
{
    if (!isPng(bytes))
        return {};
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
}

int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

std::size_t colours(const QImage& image)
{
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return seen.size();
}

// A program of the system; this test program when the prefix has none.
std::wstring someProgram()
{
    wchar_t folder[MAX_PATH] = {};
    GetWindowsDirectoryW(folder, MAX_PATH);
    const std::wstring notepad = std::wstring(folder) + L"\\notepad.exe";
    return GetFileAttributesW(notepad.c_str()) != INVALID_FILE_ATTRIBUTES ? notepad : wintest::executablePath();
}

class IconSnapshotWindowsTest : public ::testing::Test {
protected:
    TempFolder folder;
};

// The shell's icons of a program, a folder and a shortcut arrive as pixels and leave as a PNG of
// the asked size with the icon drawn in it.
TEST_F(IconSnapshotWindowsTest, ProgramsFoldersAndShortcutsGiveAPngOfTheAskedSize)
{
    wintest::ShortcutFields fields;
    fields.target = someProgram();
    const std::wstring link = folder.file(L"Program.lnk");
    ASSERT_TRUE(wintest::writeShortcut(link, fields));

    struct Case {
        const char* what;
        std::wstring path;
        int width, height;
    };
    for (const Case& c : {Case {"program", someProgram(), 48, 48}, Case {"program, wide", someProgram(), 64, 32},
                          Case {"folder", folder.path(), 32, 32}, Case {"shortcut", link, 48, 48}}) {
        SCOPED_TRACE(c.what);
        const QByteArray png = IconSnapshot::PNGFromFile(c.path, c.width, c.height);
        ASSERT_TRUE(isPng(png)) << png.left(16).toHex().toStdString();
        const QImage image = decoded(png);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        EXPECT_GT(opaquePixels(image), c.width * c.height / 8) << "the icon is drawn, not left transparent";
        EXPECT_GT(colours(image), 8u) << "a picture, not a square of one colour";
        if (c.width > c.height) {
            EXPECT_EQ(qAlpha(image.pixel(0, c.height / 2)), 0) << "the square icon is centred, its sides left clear";
            EXPECT_EQ(qAlpha(image.pixel(c.width - 1, c.height / 2)), 0);
        }
        EXPECT_EQ(IconSnapshot::PNGFromFile(QString::fromStdWString(c.path), c.width, c.height).size(), png.size())
            << "both spellings of the path give the same";
    }
}

TEST_F(IconSnapshotWindowsTest, NothingToShowGivesEmptyBytes)
{
    EXPECT_TRUE(IconSnapshot::PNGFromFile(folder.file(L"absent.exe"), 48, 48).isEmpty());
    EXPECT_TRUE(IconSnapshot::PNGFromFile(folder.file(L"absent\\file.txt"), 48, 48).isEmpty());
    EXPECT_TRUE(IconSnapshot::PNGFromFile(std::wstring(), 48, 48).isEmpty());
    EXPECT_TRUE(IconSnapshot::PNGFromFile(someProgram(), 0, 48).isEmpty());

    // A classic entry stands for its file; a packaged app whose logo is missing has no icon.
    AppInfo classic;
    classic.description = QString::fromStdWString(someProgram());
    EXPECT_TRUE(isPng(IconSnapshot::pngFromAppInfo(classic, 32, 32)));
    AppInfo packaged;
    packaged.appUserModelId = "Corvane.TestCalc_1!App";
    packaged.icon = QString::fromStdWString(folder.file(L"absent-logo.png"));
    EXPECT_TRUE(IconSnapshot::pngFromAppInfo(packaged, 32, 32).isEmpty());
}

} // namespace
