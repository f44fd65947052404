/*
 * Tests icon lookup in icon themes and the rendering of icons into PNG bytes. IconLookupTest
 * builds a theme tree in a temporary folder, with an inheriting theme, hicolor, a second base
 * folder and a pixmaps folder, and checks which file findIconFile picks for each name and size.
 * IconSnapshotTest installs a fixture theme and checks that desktop entries, plain files and
 * folders render to PNGs of the asked size whose centre pixel shows the expected colour, and that
 * broken or missing inputs give empty bytes.
 */
#include "IconSnapshot.h"
#include "icon_theme.h"

#include "DesktopFixtures.h"
#include "TestEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvane::test;

namespace {

// Gives a null image when the bytes are empty or not a PNG.
QImage decode(const QByteArray& png)
{
    return QImage::fromData(png, "PNG");
}

class IconLookupTest : public ::testing::Test {
protected:
    // Each file sits in one place only, so the path returned shows which lookup step found it.
    void SetUp() override
    {
        // Two base folders, so a theme spread over both can be tested.
        context.baseFolders = {icons.toStdString(), dir.filePath("other-icons").toStdString()};
        context.pixmapFolders = {dir.filePath("pixmaps").toStdString()};
        context.theme = "Mine";
        // Mine inherits from Parent; hicolor is written too, as the theme tried after the
        // inheritance chain.
        writeIconTheme(icons, "Mine", {"16x16/apps", "48x48/apps", "scalable/apps"}, "Parent");
        writeIconTheme(icons, "Parent", {"32x32/apps"});
        writeIconTheme(icons, "hicolor", {"48x48/apps"});
        writePng(icons + "/Mine/16x16/apps/sized.png", 16);
        writePng(icons + "/Mine/48x48/apps/sized.png", 48);
        writeSvg(icons + "/Mine/scalable/apps/vector.svg");
        writePng(icons + "/Parent/32x32/apps/inherited.png", 32);
        writePng(icons + "/hicolor/48x48/apps/fallback.png", 48);
        // A theme may be spread over several base folders.
        writePng(dir.filePath("other-icons/Mine/48x48/apps/elsewhere.png"), 48);
        writePng(dir.filePath("pixmaps/legacy.xpm"), 8);
    }
    QTemporaryDir dir;
    QString icons = dir.filePath("icons");
    platform::IconThemeContext context;
};

// Lookup order: the configured theme, its parent, hicolor, then pixmaps. For "sized" at 256, the
// 48 px file is 208 away and the 16 px file is 240 away, so 48 wins. A name with an extension is
// still found, a relative name climbing out with ".." finds nothing, and a missing name gives an
// empty string.
TEST_F(IconLookupTest, ThemeThenParentsThenHicolorThenPixmaps)
{
    struct Case {
        const char* name;
        int size;
        QString expected;
    } const cases[] = {
        {"sized", 48, icons + "/Mine/48x48/apps/sized.png"},
        {"sized", 16, icons + "/Mine/16x16/apps/sized.png"},
        {"sized", 256, icons + "/Mine/48x48/apps/sized.png"}, // closest size
        {"vector", 256, icons + "/Mine/scalable/apps/vector.svg"},
        {"inherited", 48, icons + "/Parent/32x32/apps/inherited.png"},
        {"fallback", 48, icons + "/hicolor/48x48/apps/fallback.png"},
        {"elsewhere", 48, dir.filePath("other-icons/Mine/48x48/apps/elsewhere.png")},
        {"legacy", 48, dir.filePath("pixmaps/legacy.xpm")},
        {"sized.png", 48, icons + "/Mine/48x48/apps/sized.png"},
        {"missing", 48, QString()},
        {"../Mine/48x48/apps/sized", 48, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromStdString(platform::findIconFile(c.name, c.size, context)), c.expected) << c.name;
    // An absolute path is returned as it is, whatever size is asked.
    const std::string absolute = (icons + "/Parent/32x32/apps/inherited.png").toStdString();
    EXPECT_EQ(platform::findIconFile(absolute, 48, context), absolute);
}

// With no theme configured, the effective theme is hicolor until an Adwaita theme exists in a base
// folder, from then on Adwaita.
TEST_F(IconLookupTest, WithoutAConfiguredThemeHicolorIsUsed)
{
    context.theme.clear();
    EXPECT_EQ(platform::effectiveIconTheme(context), "hicolor");
    EXPECT_EQ(QString::fromStdString(platform::findIconFile("fallback", 48, context)),
              icons + "/hicolor/48x48/apps/fallback.png");
    writeIconTheme(icons, "Adwaita", {"48x48/apps"});
    EXPECT_EQ(platform::effectiveIconTheme(context), "Adwaita");
}

class IconSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override { installFixtureIconTheme(); }
    QTemporaryDir dir;
};

// The centre pixel of a 256x256 render shows which icon was drawn: the themed PNG, the themed SVG,
// the generic program icon for an unknown icon name, the text-file icon or the folder icon.
TEST_F(IconSnapshotTest, RendersTheIconOfEachSortOfPath)
{
    writeAppEntry(dir.filePath("png.desktop"), "Png", "fixture-app");
    writeAppEntry(dir.filePath("svg.desktop"), "Svg", "fixture-svg");
    writeAppEntry(dir.filePath("unthemed.desktop"), "Unthemed", "no-such-icon");
    writeTextFile(dir.filePath("notes.txt"), "text");
    QDir().mkpath(dir.filePath("folder"));
    struct Case {
        QString path;
        QColor centre;
    } const cases[] = {
        {dir.filePath("png.desktop"), Qt::darkCyan},
        {dir.filePath("svg.desktop"), Qt::darkMagenta},
        {dir.filePath("unthemed.desktop"), Qt::gray}, // the generic program icon
        {dir.filePath("notes.txt"), Qt::white},
        {dir.filePath("folder"), Qt::yellow},
    };
    for (const auto& c : cases) {
        const QImage image = decode(IconSnapshot::PNGFromFile(c.path, 256, 256));
        ASSERT_FALSE(image.isNull()) << c.path.toStdString();
        EXPECT_EQ(image.size(), QSize(256, 256)) << c.path.toStdString();
        EXPECT_EQ(image.pixelColor(128, 128).rgb(), c.centre.rgb()) << c.path.toStdString();
    }
    // The std::wstring path form, at 64x32; only the size is compared.
    EXPECT_EQ(decode(IconSnapshot::PNGFromFile(dir.filePath("png.desktop").toStdWString(), 64, 32)).size(), QSize(64, 32));
}

// An unreadable image, a missing image, a malformed SVG or a missing entry gives empty bytes, as
// does a width of 0.
TEST_F(IconSnapshotTest, FailuresGiveNothing)
{
    writeTextFile(dir.filePath("broken.png"), "not an image");
    writeAppEntry(dir.filePath("broken.desktop"), "Broken", dir.filePath("broken.png"));
    writeAppEntry(dir.filePath("gone.desktop"), "Gone", dir.filePath("gone.png"));
    writeTextFile(dir.filePath("bad.svg"), "<svg");
    writeAppEntry(dir.filePath("badsvg.desktop"), "Bad svg", dir.filePath("bad.svg"));
    for (const char* name : {"broken.desktop", "gone.desktop", "badsvg.desktop", "absent.desktop"})
        EXPECT_TRUE(IconSnapshot::PNGFromFile(dir.filePath(name), 256, 256).isEmpty()) << name;
    EXPECT_TRUE(IconSnapshot::PNGFromFile(dir.filePath("png.desktop"), 0, 256).isEmpty());
}

// A PNG icon passes through byte for byte at its own 32 px, ignoring the asked 256; SVG, XPM and
// BMP icons are drawn into a 256x256 PNG.
TEST_F(IconSnapshotTest, PackagedAppIconsReachTheDisplayAsPng)
{
    writePng(dir.filePath("app.png"), 32);
    QFile file(dir.filePath("app.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    AppInfo app;
    app.appUserModelId = "org.example.App";
    app.icon = dir.filePath("app.png");
    // A PNG goes as it is, at its own size.
    EXPECT_EQ(IconSnapshot::pngFromAppInfo(app, 256, 256), file.readAll());

    // Other formats an icon theme holds are drawn at the asked size.
    writeSvg(dir.filePath("app.svg"));
    QImage xpm(16, 16, QImage::Format_ARGB32);
    xpm.fill(Qt::darkGreen);
    ASSERT_TRUE(xpm.save(dir.filePath("app.xpm"), "XPM"));
    QImage bmp(24, 24, QImage::Format_RGB32);
    bmp.fill(Qt::darkBlue);
    ASSERT_TRUE(bmp.save(dir.filePath("app.bmp"), "BMP"));
    struct Case {
        const char* file;
        QColor centre;
    } const cases[] = {{"app.svg", Qt::darkMagenta}, {"app.xpm", Qt::darkGreen}, {"app.bmp", Qt::darkBlue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        app.icon = dir.filePath(c.file);
        const QByteArray bytes = IconSnapshot::pngFromAppInfo(app, 256, 256);
        EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage image = decode(bytes);
        EXPECT_EQ(image.size(), QSize(256, 256));
        EXPECT_EQ(image.pixelColor(128, 128).rgb(), c.centre.rgb());
    }

    writeTextFile(dir.filePath("bad.svg"), "<svg");
    // A missing file or a malformed SVG gives empty bytes.
    for (const char* broken : {"missing.png", "bad.svg"}) {
        app.icon = dir.filePath(broken);
        EXPECT_TRUE(IconSnapshot::pngFromAppInfo(app, 256, 256).isEmpty()) << broken;
    }

    // An entry with only a description path is rendered from that file, here a desktop entry
    // naming the fixture SVG, giving 256x256.
    AppInfo classic;
    classic.description = dir.filePath("classic.desktop");
    writeAppEntry(classic.description, "Classic", "fixture-svg");
    EXPECT_EQ(decode(IconSnapshot::pngFromAppInfo(classic, 256, 256)).size(), QSize(256, 256));
}

} // namespace
