/*
 * Checks Command, which splits a message's data across CommandCells of at most 101 data bytes
 * each. The first cell carries the command's value and each later cell its own index. cells()
 * splits on its first call and keeps that split. appendFramesTo must write the same bytes as
 * encoding those cells one by one, and messageFramesSize must predict their size from the code and
 * data length alone.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Command.h"
#include "FrameHex.h"

namespace {

// A non-constant pattern, so rejoining the cells' data also checks their order.
QByteArray payload(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

// Empty data gives cellCount 0 yet still one cell with no data. 203 bytes give cells of 101, 101
// and 1 bytes with values 7, 1 and 2: the command's value first, then the cell index.
TEST(Command, SplitsIntoCellsOfAtMost101Bytes)
{
    const struct {
        int size;
        int count;
        std::vector<int> cellSizes;
        std::vector<int> values;
    } cases[] = {
        {0, 0, {0}, {7}},
        {1, 1, {1}, {7}},
        {101, 1, {101}, {7}},
        {102, 2, {101, 1}, {7, 1}},
        {202, 2, {101, 101}, {7, 1}},
        {203, 3, {101, 101, 1}, {7, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray data = payload(c.size);
        EXPECT_EQ(cellCount(data), c.count);

        Command command(ItemIcon);
        command.setValue(7);
        command.setData(data);
        const auto& cells = command.cells();
        std::vector<int> sizes, values;
        QByteArray joined;
        for (const CommandCell& cell : cells) {
            EXPECT_EQ(cell.code(), ItemIcon);
            EXPECT_EQ(cell.status(), 0);
            sizes.push_back(cell.data().size());
            values.push_back(cell.value());
            joined += cell.data();
        }
        EXPECT_EQ(sizes, c.cellSizes);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(joined, data);
    }
}

TEST(Command, CellsEncodeAsFramesOfTheCommand)
{
    Command command(OpenAppReply);
    command.setData(QByteArray("abc"));
    auto& cells = command.cells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(hexOf(cells[0].fullCmd()), "7F 0D 99 A2 B3 C4 02 FF A1 A1 00 61 62 63 28 CF");
}

TEST(Command, FirstSplitIsKept)
{
    // cells() splits once: the later setData and setValue leave the existing split and values
    // unchanged.
    Command command(ItemIcon);
    command.setData(payload(102));
    const std::vector<CommandCell> first = command.cells();
    command.setData(payload(5));
    command.setValue(9);
    const auto& again = command.cells();
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].data(), first[i].data());
        EXPECT_EQ(again[i].value(), first[i].value());
    }
}

TEST(Command, ValueKeepsTheLow16Bits)
{
    Command command(ItemsBegin);
    // The value is kept as 16 bits, so 0x12345 becomes 0x2345 and appears in the frame as 23 45.
    command.setValue(0x12345);
    EXPECT_EQ(command.value(), 0x2345);
    EXPECT_EQ(hexOf(command.cells()[0].fullCmd()), "7F 0B 99 A2 B3 C4 02 FF AB A0 23 45 71 CF");
}

// The direct encoder must put exactly the bytes of the cell-by-cell path on the wire, and size
// them exactly beforehand, for every code (with and without value, status, checksum) and sizes
// around the cell boundaries.
TEST(Command, AppendedFramesEqualTheCellsFrames)
{
    std::mt19937 random(11);
    const int sizes[] = {0, 1, 7, 8, 9, 100, 101, 102, 202, 203, 250, 1031, 30 * 1024};
    for (const auto& entry : commandTable()) {
        for (int size : sizes) {
            SCOPED_TRACE(testing::Message() << std::hex << entry.code << std::dec << " size " << size);
            QByteArray data(size, Qt::Uninitialized);
            for (char& c : data)
                c = char(random());
            Command command(entry.code);
            command.setValue(int(random()));
            command.setData(data);

            // A six-byte prefix shows that appendFramesTo appends rather than replaces. Those 6
            // bytes are subtracted before comparing with messageFramesSize.
            QByteArray appended("prefix");
            command.appendFramesTo(appended);
            QByteArray joined("prefix");
            for (CommandCell& cell : command.cells())
                joined += cell.fullCmd();
            ASSERT_EQ(appended, joined);
            // The size a queued message is counted with before its frames are made.
            EXPECT_EQ(messageFramesSize(entry.code, size), std::size_t(joined.size()) - 6);
        }
    }
}

TEST(Command, UnknownCodeIsRefused)
{
    // Command rejects an unknown code with the same range_error as CommandCell.
    EXPECT_EQ(thrownBy([] { Command command(0x1234); }), "range_error: Invalid command code!");
}

} // namespace
