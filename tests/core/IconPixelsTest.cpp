/*
 * Checks the conversion of a platform icon into a QImage: a pixel list becomes an image row by row
 * with its colours unchanged, while a file-based or too-short icon gives a null image.
 */
#include <gtest/gtest.h>

#include "IconPixels.h"

TEST(IconPixels, RowsAndColoursArriveAsTheBackendLaidThemOut)
{
    platform::IconImage icon;
    icon.width = 2;
    icon.height = 3;
    icon.pixels = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFF123456, 0x01020304, 0xFFFFFFFF};
    const QImage image = corvane::imageOfIconPixels(icon);
    ASSERT_EQ(image.size(), QSize(2, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(image.pixel(x, y), icon.pixels[std::size_t(y * 2 + x)]) << x << "," << y;
}

TEST(IconPixels, FilesAndShortPixelListsGiveNoImage)
{
    platform::IconImage file;
    file.file = "/some/picture.png";
    EXPECT_TRUE(corvane::imageOfIconPixels(file).isNull());

    platform::IconImage shortList;
    shortList.width = 4;
    shortList.height = 4;
    // 15 pixels for a 4×4 icon is one short of the 16 needed.
    shortList.pixels.assign(15, 0xFFFFFFFF);
    EXPECT_TRUE(corvane::imageOfIconPixels(shortList).isNull());
}
