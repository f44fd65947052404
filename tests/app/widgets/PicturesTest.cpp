/*
 * Checks that the program's bundled pictures load from the Qt resource system at their expected
 * pixel sizes and contain real drawn content. The first test walks the path table, loads each
 * entry into a QImage and counts its distinct colours and fully opaque pixels. The second loads a
 * few double-size variants and compares each with its single-size sibling, whose path it gets by
 * removing the suffix.
 */
#include <QImage>
#include <QSet>
#include <gmock/gmock.h>

namespace {

// Pairs a resource path with the exact pixel size its image must have.
struct Picture {
    const char* path;
    QSize size;
};

// Every picture the program names, in the spelling its style sheets use.
const Picture pictures[] = {
    {":/Resource/imageM40/corvane-app.png", {256, 256}},
    {":/Resource/imageM40/corvane.png", {64, 64}},
    {":/Resource/images/logo.png", {32, 32}},
    {":/Resource/imageM40/appinfo.png", {20, 20}},
    {":/Resource/imageM40/close.png", {20, 20}},
    {":/Resource/imageM40/aboutclose.png", {16, 16}},
    {":/Resource/icons/close.png", {16, 16}},
    {":/Resource/imageM40/disable-delete_1.png", {32, 32}},
    {":/Resource/imageM40/delete_1.png", {32, 32}},
    {":/Resource/imageM40/delete-open_1.png", {32, 32}},
    {":/Resource/imageM40/sync_1.png", {32, 32}},
    {":/Resource/imageM40/itemdeslect.png", {240, 240}},
    {":/Resource/imageM40/itemselect.png", {240, 240}},
    {":Resource/images/info.png", {48, 48}},
    {":Resource/images/question.png", {48, 48}},
    {":Resource/images/warning.png", {48, 48}},
    {":/Resource/icons/default.png", {256, 256}},
    {":/Resource/imageM40/ok.png", {180, 30}},
};

TEST(Pictures, EachIsADrawingOfItsSize)
{
    for (const Picture& picture : pictures) {
        // SCOPED_TRACE tags every failure inside the loop with the path, so the failing entry can
        // be identified.
        SCOPED_TRACE(picture.path);
        const QImage image(picture.path);
        // ASSERT returns from the whole test body, so once one path fails to load, the entries
        // after it are not checked.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        // A real drawing has several colours and some opaque pixels, unlike a blank stand-in.
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                colours.insert(pixel);
                opaque += qAlpha(pixel) == 255;
            }
        EXPECT_GT(colours.size(), 3);
        // More than one fiftieth of the pixels must be fully opaque; for a 20×20 icon that is
        // 400/50 = 8, so at least 9 opaque pixels.
        EXPECT_GT(opaque, image.width() * image.height() / 50);
    }
}

TEST(Pictures, SmallOnesHaveDoubleSizeVariants)
{
    for (const char* path : {":/Resource/imageM40/sync_1@2x.png", ":/Resource/imageM40/delete_1@2x.png",
                             ":/Resource/images/warning@2x.png", ":/Resource/imageM40/ok@2x.png"}) {
        SCOPED_TRACE(path);
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QImage(QString(path).remove("@2x")).size() * 2);
    }
}

} // namespace
