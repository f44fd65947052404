/*
 * Tests the Windows shortcut and icon functions on files made for each test in a fresh temporary
 * folder: shortcuts written through the shell's link object, icon files written byte by byte, text
 * files and a PNG. The wide backslashed paths reach the platform functions in forward-slash UTF-8
 * form through slashes(). Each returned IconImage is turned into a QImage by load(), so sizes and
 * pixel colours can be compared. iconFileOf builds icon files holding several pictures, so the
 * choice of size can be checked; the last test checks only the start menu folders.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "WinFixtures.h"
#include "icons.h"
#include "shortcut.h"
#include "start_menu.h"

using wintest::narrow;
using wintest::TempFolder;
using wintest::writeIconFile;

namespace {

// Each backslash is swapped before the UTF-8 conversion, so L"C:\\a\\b.lnk" becomes "C:/a/b.lnk".
std::string slashes(std::wstring path)
{
    for (wchar_t& c : path)
        if (c == L'\\')
            c = L'/';
    return narrow(path);
}

// The icon's picture: the shell's icons come as pixels, picture files as themselves.
QImage load(const platform::IconImage& icon)
{
    // A non-empty file name means the icon is a picture file; converting it to ARGB32 makes pixel
    // reads comparable with the pixel case.
    if (!icon.file.empty())
        return QImage(QString::fromStdString(icon.file)).convertToFormat(QImage::Format_ARGB32);
    // Pixels must number exactly width times height; any other count or a side of zero or less
    // gives a null image, which the tests see as isNull or a wrong size.
    if (icon.width <= 0 || icon.height <= 0 || icon.pixels.size() != std::size_t(icon.width * icon.height))
        return {};
    QImage image(icon.width, icon.height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            image.setPixel(x, y, icon.pixels[std::size_t(y * icon.width + x)]);
    return image;
}

// An icon file of square pictures, each filled with its own colour: bitmaps with their masks,
// and PNG streams for the ones marked so (as Windows keeps its large pictures).
struct Picture {
    // Width and height in pixels; from 256 up the directory entry holds 0 for it.
    int side;
    QColor colour;
    // True stores the picture as a PNG stream instead of a bitmap with mask.
    bool png;
};

// The layout is a 6-byte header, then one 16-byte entry per picture, then the pictures' data in
// the same order, all numbers little-endian.
QByteArray iconFileOf(const std::vector<Picture>& pictures)
{
    QByteArray directory;
    QByteArray images;
    // Low byte first; put32 writes the low 16 bits first, keeping the whole value little-endian.
    const auto put16 = [](QByteArray& to, int v) { to.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto put32 = [&](QByteArray& to, std::uint32_t v) { put16(to, int(v & 0xFFFF)); put16(to, int(v >> 16)); };
    // Header: a reserved 0, type 1 for an icon, then the number of pictures.
    put16(directory, 0);
    put16(directory, 1);
    put16(directory, int(pictures.size()));
    // Data begins after the header and every entry: for three pictures 6 + 16*3 = 54.
    const std::uint32_t firstImage = 6 + 16 * std::uint32_t(pictures.size());
    for (const Picture& p : pictures) {
        QByteArray bits;
        if (p.png) {
            QImage image(p.side, p.side, QImage::Format_ARGB32);
            image.fill(p.colour);
            QBuffer buffer(&bits);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        } else {
            // A 40-byte bitmap header: width, height, one plane, 32 bits per pixel, then six zero
            // fields.
            put32(bits, 40);
            put32(bits, std::uint32_t(p.side));
            put32(bits, std::uint32_t(p.side * 2)); // the colours and the mask
            put16(bits, 1);
            put16(bits, 32);
            for (int i = 0; i < 6; ++i)
                put32(bits, 0);
            // All pixels share one colour, so row order does not matter; each is written blue,
            // green, red, then opaque alpha.
            for (int i = 0; i < p.side * p.side; ++i)
                bits.append(char(p.colour.blue())).append(char(p.colour.green())).append(char(p.colour.red())).append(char(0xFF));
            // Each mask row is padded to whole 32-bit words: for side 48 that is (48+31)/32 = 2
            // words, 8 bytes a row, 384 bytes in all.
            bits.append(QByteArray(((p.side + 31) / 32) * 4 * p.side, '\0')); // every pixel shown
        }
        // A width or height byte of 0 stands for 256, so sides of 256 or more write 0; the colour
        // count and reserved byte follow as 0.
        directory.append(char(p.side >= 256 ? 0 : p.side)).append(char(p.side >= 256 ? 0 : p.side)).append('\0').append('\0');
        put16(directory, 1);
        put16(directory, 32);
        put32(directory, std::uint32_t(bits.size()));
        // The offset is the data start plus the bytes of the pictures already appended, so each
        // picture follows the one before it.
        put32(directory, firstImage + std::uint32_t(images.size()));
        images += bits;
    }
    return directory + images;
}

// Every test gets its own TempFolder, deleted with its contents when the fixture ends.
class ShortcutsTest : public testing::Test {
protected:
    TempFolder folder;
};

TEST_F(ShortcutsTest, ShortcutGivesNameTargetArgumentsFolderAndIcon)
{
    const std::wstring icon = folder.file(L"app.ico");
    ASSERT_TRUE(writeIconFile(icon, true));
    wintest::ShortcutFields fields;
    fields.target = wintest::executablePath();
    // A quoted pair and a trailing backslash check that the split keeps "two words" together and
    // leaves the final backslash in place.
    fields.arguments = L"--mode \"two words\" C:\\data\\";
    fields.description = L"Edits notes";
    fields.workingFolder = folder.path();
    fields.iconFile = icon;
    const std::wstring link = folder.file(L"Note Pad.lnk");
    ASSERT_TRUE(wintest::writeShortcut(link, fields));

    const std::string path = slashes(link);
    EXPECT_TRUE(platform::isShortcutFile(path));
    const auto entry = platform::readShortcut(path);
    ASSERT_TRUE(entry);
    // The display name is the file name without its .lnk extension.
    EXPECT_EQ(entry->displayName, "Note Pad");
    EXPECT_FALSE(entry->packaged);
    EXPECT_TRUE(entry->listed);
    EXPECT_EQ(entry->description, "Edits notes");
    // Compared without case, as the shell may give back paths in other letter case.
    EXPECT_THAT(entry->target, testing::StrCaseEq(slashes(fields.target)));
    // The argument list starts with the target itself, like a program's argv, then the split
    // arguments.
    EXPECT_THAT(entry->arguments, testing::ElementsAre(entry->target, "--mode", "two words", "C:\\data\\"));
    EXPECT_THAT(entry->workingFolder, testing::StrCaseEq(slashes(folder.path())));
    // The icon source is the icon file, a comma and the icon's index, here 0.
    EXPECT_THAT(entry->iconSource, testing::StrCaseEq(slashes(icon) + ",0"));

    const platform::IconImage icon32 = platform::iconForSource(entry->iconSource);
    EXPECT_TRUE(icon32.file.empty()) << "an icon resource comes as pixels, not as a file";
    const QImage image = load(icon32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
}

TEST_F(ShortcutsTest, OtherFilesAreNoShortcuts)
{
    const std::wstring text = folder.file(L"readme.txt");
    std::ofstream(std::filesystem::path(text)) << "text";
    EXPECT_FALSE(platform::isShortcutFile(slashes(text)));
    EXPECT_FALSE(platform::readShortcut(slashes(text)));
    // Recognition goes by the extension alone and ignores case: this path does not exist yet still
    // counts as a shortcut file.
    EXPECT_TRUE(platform::isShortcutFile("C:/Start/APP.LNK"));
    EXPECT_FALSE(platform::readShortcut(slashes(folder.file(L"absent.lnk"))));
}

TEST_F(ShortcutsTest, IconPixelsKeepTheirColoursAndTransparency)
{
    struct Case {
        bool withAlpha;
        QRgb topLeft, topRight, bottomRight;
    };
    // With alpha the icon is red on top and half-transparent blue below; with only a mask its left
    // half is masked out, so (2,2) must be transparent and the right side opaque.
    for (const Case& c : {Case{true, qRgba(255, 0, 0, 255), qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 0x80)},
                          Case{false, qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 255)}}) {
        SCOPED_TRACE(c.withAlpha ? "alpha channel" : "mask");
        const std::wstring icon = folder.file(c.withAlpha ? L"alpha.ico" : L"mask.ico");
        ASSERT_TRUE(writeIconFile(icon, c.withAlpha));
        const QImage image = load(platform::iconForProgram(slashes(icon)));
        ASSERT_EQ(image.size(), QSize(32, 32));
        // Channels may differ by up to 2, so small rounding in the conversion to pixels does not
        // fail the test.
        const auto similar = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
                && std::abs(qBlue(a) - qBlue(b)) <= 2 && std::abs(qAlpha(a) - qAlpha(b)) <= 2;
        };
        // For a transparent pixel only alpha is compared, as its colour under zero alpha is not
        // fixed.
        if (qAlpha(c.topLeft) != 0)
            EXPECT_TRUE(similar(image.pixel(2, 2), c.topLeft)) << std::hex << image.pixel(2, 2);
        else
            EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
        EXPECT_TRUE(similar(image.pixel(29, 2), c.topRight)) << std::hex << image.pixel(29, 2);
        EXPECT_TRUE(similar(image.pixel(29, 29), c.bottomRight)) << std::hex << image.pixel(29, 29);
    }
}

TEST_F(ShortcutsTest, IconsComeAtTheLargestSizeTheyHoldUpTo256)
{
    struct Case {
        const char* what;
        std::vector<Picture> pictures;
        int side;
        QColor colour;
    } const cases[] = {
        {"bitmaps", {{16, Qt::red, false}, {48, Qt::green, false}, {32, Qt::yellow, false}}, 48, Qt::green},
        {"a large PNG", {{16, Qt::red, false}, {256, Qt::blue, true}, {48, Qt::green, false}}, 256, Qt::blue},
        {"a large bitmap", {{32, Qt::red, false}, {256, Qt::magenta, false}}, 256, Qt::magenta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring file = folder.file(wintest::wide(std::string(c.what) + ".ico"));
        const QByteArray bytes = iconFileOf(c.pictures);
        std::ofstream(std::filesystem::path(file), std::ios::binary).write(bytes.constData(), bytes.size());
        // Looking up by program path and by "file,0" source must pick the same picture.
        for (const platform::IconImage& icon : {platform::iconForProgram(slashes(file)),
                                                 platform::iconForSource(slashes(file) + ",0")}) {
            const QImage image = load(icon);
            ASSERT_EQ(image.size(), QSize(c.side, c.side));
            // A QColor made from a pixel drops its alpha, so only red, green and blue are compared
            // at the centre.
            EXPECT_EQ(QColor(image.pixel(c.side / 2, c.side / 2)).rgb(), c.colour.rgb());
        }
    }
}

TEST_F(ShortcutsTest, IconSourceIsTheIconAShortcutNamesElseItsTarget)
{
    const std::wstring icon = folder.file(L"app.ico");
    ASSERT_TRUE(writeIconFile(icon, true));
    wintest::ShortcutFields named;
    named.target = wintest::executablePath();
    named.iconFile = icon;
    const std::wstring withIcon = folder.file(L"With icon.lnk");
    ASSERT_TRUE(wintest::writeShortcut(withIcon, named));
    wintest::ShortcutFields plain;
    plain.target = wintest::executablePath();
    const std::wstring withoutIcon = folder.file(L"Without icon.lnk");
    ASSERT_TRUE(wintest::writeShortcut(withoutIcon, plain));
    const std::wstring text = folder.file(L"notes.txt");
    std::ofstream(std::filesystem::path(text)) << "text";

    // A shortcut's icon source is the icon file it names, else its target program; a text file and
    // a folder give no file at all.
    EXPECT_THAT(platform::iconSourceForPath(slashes(withIcon), 256).file, testing::StrCaseEq(slashes(icon)));
    EXPECT_THAT(platform::iconSourceForPath(slashes(withoutIcon), 256).file,
                testing::StrCaseEq(slashes(wintest::executablePath())));
    EXPECT_TRUE(platform::iconSourceForPath(slashes(text), 256).file.empty()) << "drawn from itself";
    EXPECT_TRUE(platform::iconSourceForPath(slashes(folder.path()), 256).file.empty());
    EXPECT_TRUE(platform::iconSourceForPath(slashes(withIcon), 256).theme.empty()) << "Windows has no icon themes";
}

TEST_F(ShortcutsTest, ShellImagesOfFilesAndFolders)
{
    const std::wstring text = folder.file(L"notes.txt");
    std::ofstream(std::filesystem::path(text)) << "text";
    // A folder and a text file both get shell images as pixels, never as a file.
    for (const std::wstring& path : {folder.path(), text}) {
        const platform::IconImage icon = platform::iconForPath(slashes(path), 48);
        ASSERT_FALSE(icon.empty()) << narrow(path);
        EXPECT_TRUE(icon.file.empty()) << icon.file;
        EXPECT_FALSE(load(icon).isNull()) << narrow(path);
    }
    // A missing file or program gives an empty icon.
    EXPECT_TRUE(platform::iconForPath(slashes(folder.file(L"absent.txt")), 48).empty());
    EXPECT_TRUE(platform::iconForProgram(slashes(folder.file(L"absent.exe"))).empty());
    const std::wstring png = folder.file(L"logo.png");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_ARGB32).save(QString::fromStdWString(png), "PNG"));
    EXPECT_EQ(platform::iconForProgram(slashes(png)).file, slashes(png)) << "a picture stands for itself";
}

TEST(StartMenuTest, UserThenAllUsersProgramsFolders)
{
    const auto folders = platform::startMenuFolders();
    // Exactly two distinct folders, each a Programs folder given with forward slashes.
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_NE(folders[0], folders[1]);
    for (const auto& folder : folders)
        EXPECT_THAT(folder, testing::EndsWith("/Programs"));
}

} // namespace
