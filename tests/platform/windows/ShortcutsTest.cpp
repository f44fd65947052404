#include <gmock/gmock.h>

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
    if (!icon.file.empty())
        return QImage(QString::fromStdString(icon.file)).convertToFormat(QImage::Format_ARGB32);
    if (icon.width <= 0 || icon.height <= 0 || icon.pixels.size() != std::size_t(icon.width * icon.height))
        return {};
    QImage image(icon.width, icon.height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            image.setPixel(x, y, icon.pixels[std::size_t(y * icon.width + x)]);
    return image;
}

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
    EXPECT_EQ(entry->displayName, "Note Pad");
    EXPECT_FALSE(entry->packaged);
    EXPECT_TRUE(entry->listed);
    EXPECT_EQ(entry->description, "Edits notes");
    EXPECT_THAT(entry->target, testing::StrCaseEq(slashes(fields.target)));
    EXPECT_THAT(entry->arguments, testing::ElementsAre(entry->target, "--mode", "two words", "C:\\data\\"));
    EXPECT_THAT(entry->workingFolder, testing::StrCaseEq(slashes(folder.path())));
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
    EXPECT_TRUE(platform::isShortcutFile("C:/Start/APP.LNK"));
    EXPECT_FALSE(platform::readShortcut(slashes(folder.file(L"absent.lnk"))));
}

TEST_F(ShortcutsTest, IconPixelsKeepTheirColoursAndTransparency)
{
    struct Case {
        bool withAlpha;
        QRgb topLeft, topRight, bottomRight;
    };
    for (const Case& c : {Case{true, qRgba(255, 0, 0, 255), qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 0x80)},
                          Case{false, qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 255)}}) {
        SCOPED_TRACE(c.withAlpha ? "alpha channel" : "mask");
        const std::wstring icon = folder.file(c.withAlpha ? L"alpha.ico" : L"mask.ico");
        ASSERT_TRUE(writeIconFile(icon, c.withAlpha));
        const QImage image = load(platform::iconForProgram(slashes(icon)));
        ASSERT_EQ(image.size(), QSize(32, 32));
        const auto similar = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
                && std::abs(qBlue(a) - qBlue(b)) <= 2 && std::abs(qAlpha(a) - qAlpha(b)) <= 2;
        };
        if (qAlpha(c.topLeft) != 0)
            EXPECT_TRUE(similar(image.pixel(2, 2), c.topLeft)) << std::hex << image.pixel(2, 2);
        else
            EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
        EXPECT_TRUE(similar(image.pixel(29, 2), c.topRight)) << std::hex << image.pixel(29, 2);
        EXPECT_TRUE(similar(image.pixel(29, 29), c.bottomRight)) << std::hex << image.pixel(29, 29);
    }
}

TEST_F(ShortcutsTest, ShellImagesOfFilesAndFolders)
{
    const std::wstring text = folder.file(L"notes.txt");
    std::ofstream(std::filesystem::path(text)) << "text";
    for (const std::wstring& path : {folder.path(), text}) {
        const platform::IconImage icon = platform::iconForPath(slashes(path), 48);
        ASSERT_FALSE(icon.empty()) << narrow(path);
        EXPECT_TRUE(icon.file.empty()) << icon.file;
        EXPECT_FALSE(load(icon).isNull()) << narrow(path);
    }
    EXPECT_TRUE(platform::iconForPath(slashes(folder.file(L"absent.txt")), 48).empty());
    EXPECT_TRUE(platform::iconForProgram(slashes(folder.file(L"absent.exe"))).empty());
    const std::wstring png = folder.file(L"logo.png");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_ARGB32).save(QString::fromStdWString(png), "PNG"));
    EXPECT_EQ(platform::iconForProgram(slashes(png)).file, slashes(png)) << "a picture stands for itself";
}

TEST(StartMenuTest, UserThenAllUsersProgramsFolders)
{
    const auto folders = platform::startMenuFolders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_NE(folders[0], folders[1]);
    for (const auto& folder : folders)
        EXPECT_THAT(folder, testing::EndsWith("/Programs"));
}

} // namespace
