/*
 * Checks the frames a connected IOService sends to a fake display when it publishes and removes
 * start menu items. Small helpers build single items and groups. The ItemMessages fixture compares
 * what the display received, heartbeats excluded, with an ordered list of code, value and data
 * triples. The expectations show the layout: ItemsBegin and ItemsEnd around the list, ItemBegin,
 * ItemIcon and ItemEnd for each item, and GroupBegin and GroupEnd around a group's members, with
 * names and icons split into cells of at most 101 bytes. Later tests cover large lists,
 * republishing after items change, and the operation log.
 */
#include <gtest/gtest.h>

#include "Command.h"
#include "LinkFixture.h"
#include "Logging.h"
#include "StartMenuItem.h"
#include "Waiting.h"

namespace {

StartMenuItemPtr single(const QString& name, const QByteArray& icon)
{
    auto item = std::make_shared<StartMenuItem>();
    item->displayName = name;
    item->icon = icon;
    return item;
}

// Sets each child's parent to the new group before adding it, so the group and its members point
// at each other; the removal names expected below, such as Tools/A, join the group's name and the
// member's name.
StartMenuItemPtr group(const QString& name, const std::vector<StartMenuItemPtr>& children)
{
    auto item = std::make_shared<StartMenuItem>();
    item->displayName = name;
    item->isGroup = true;
    for (const auto& child : children) {
        child->parent = item;
        item->children.insert(child);
    }
    return item;
}

// One expected frame: code, value, data.
struct Frame {
    std::uint16_t code;
    std::uint16_t value;
    QByteArray data;
};

class ItemMessages : public LinkTest {
protected:
    // Waits until at least as many non-heartbeat cells have arrived as expected, then requires the
    // exact count, so an extra trailing frame fails the test. A failed ASSERT here returns only
    // from this helper, not from the calling test.
    void expectFrames(const std::vector<Frame>& expected)
    {
        ASSERT_TRUE(waitReceived(expected.size()));
        const auto cells = received();
        ASSERT_EQ(cells.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i) + " " + std::string(commandName(expected[i].code)));
            EXPECT_EQ(cells[i]->code(), expected[i].code);
            EXPECT_EQ(cells[i]->value(), expected[i].value);
            EXPECT_EQ(cells[i]->data(), expected[i].data);
        }
    }
};

} // namespace

TEST_F(ItemMessages, SingleItemWithIconOfThreeCells)
{
    // Bytes 0 to 249 make each slice distinct, so a cell holding the wrong range fails the data
    // check; 250 bytes split as 101 + 101 + 48, giving three ItemIcon cells indexed 0, 1 and 2.
    QByteArray icon(250, Qt::Uninitialized);
    for (int i = 0; i < icon.size(); ++i)
        icon[i] = char(i);
    connect();
    ASSERT_EQ(service.sendItems({single("Calc", icon)}), 0);
    // ItemBegin and ItemEnd carry 3 here, matching the three icon cells, while ItemsBegin and
    // ItemsEnd carry the number of items in the list.
    expectFrames({{ItemsBegin, 1, {}},
                  {ItemBegin, 3, "Calc"},
                  {ItemIcon, 0, icon.mid(0, 101)},
                  {ItemIcon, 1, icon.mid(101, 101)},
                  {ItemIcon, 2, icon.mid(202)},
                  {ItemEnd, 3, "Calc"},
                  {ItemsEnd, 1, {}}});
}

TEST_F(ItemMessages, EmptyIconGoesAsOneEmptyCellAndLongNamesAreSplit)
{
    const QByteArray longName(150, 'n');
    const QByteArray icon(150, 'i');
    connect();
    ASSERT_EQ(service.sendItems({single("Empty", {}), single(QString::fromUtf8(longName), icon)}), 0);
    // An empty icon still yields one empty ItemIcon cell, while its ItemBegin value is 0. The
    // 150-byte name splits as 101 + 49, so ItemBegin and ItemEnd each appear twice: first with
    // value 2, then with index 1. The 150-byte icon splits the same way.
    expectFrames({{ItemsBegin, 2, {}},
                  {ItemBegin, 0, "Empty"},
                  {ItemIcon, 0, {}},
                  {ItemEnd, 0, "Empty"},
                  {ItemBegin, 2, longName.left(101)}, // later cells carry their index as value
                  {ItemBegin, 1, longName.mid(101)},
                  {ItemIcon, 0, icon.left(101)},
                  {ItemIcon, 1, icon.mid(101)},
                  {ItemEnd, 2, longName.left(101)},
                  {ItemEnd, 1, longName.mid(101)},
                  {ItemsEnd, 2, {}}});
}

TEST_F(ItemMessages, GroupIsSentAndRemovedMemberByMember)
{
    const auto tools = group("Tools", {single("A", "a"), single("B", "b")});
    connect();
    ASSERT_EQ(service.sendItems({tools}), 0);
    // A group goes out as GroupBegin with its member count, then each member as a full item, then
    // GroupEnd; the list count stays 1 because only top-level entries are counted.
    expectFrames({{ItemsBegin, 1, {}},
                  {GroupBegin, 2, "Tools"},
                  {ItemBegin, 1, "A"},
                  {ItemIcon, 0, "a"},
                  {ItemEnd, 1, "A"},
                  {ItemBegin, 1, "B"},
                  {ItemIcon, 0, "b"},
                  {ItemEnd, 1, "B"},
                  {GroupEnd, 2, "Tools"},
                  {ItemsEnd, 1, {}}});
    // Empties the display's recorded frames so the next exact-count check sees only the removals.
    display.clearTcp();
    // A group is removed one member at a time, each named group/member; a group with no members is
    // removed by its own name, and a single item by its name. Every RemoveItem frame carries value
    // 1.
    EXPECT_EQ(service.removeItems({tools, group("Empty group", {}), single("Calc", {})}), 0);
    expectFrames({{RemoveItem, 1, "Tools/A"}, {RemoveItem, 1, "Tools/B"}, {RemoveItem, 1, "Empty group"},
                  {RemoveItem, 1, "Calc"}});
}

TEST_F(ItemMessages, EmptyListSendsNothingAndLogicErrorsGuardTheKinds)
{
    // Before connect both calls return -1; once connected, an empty list returns 0.
    EXPECT_EQ(service.sendItems({}), -1); // not connected
    EXPECT_EQ(service.removeItems({}), -1);
    connect();
    EXPECT_EQ(service.sendItems({}), 0);
    EXPECT_EQ(service.removeItems({}), 0);
    // Each send function throws std::logic_error when given the other kind of item, and the probe
    // below shows that nothing was written before the throw.
    EXPECT_THROW(service.sendSingleItem(group("G", {single("A", "a")})), std::logic_error);
    EXPECT_THROW(service.sendGroupItem(single("A", "a")), std::logic_error);
    // Nothing but heartbeats reached the display.
    display.sendTcp(frameOf(GetCpuUsage));
    ASSERT_TRUE(waitReceived(1));
    EXPECT_EQ(received().front()->code(), GetCpuUsageReply);
}

// A list larger than one write part still arrives whole and in order.
TEST_F(ItemMessages, LargeListArrivesWholeAcrossWriteParts)
{
    std::vector<StartMenuItemPtr> items;
    for (int i = 0; i < 5; ++i) {
        // Adding the item index makes every 60 KB icon differ, so a cell placed under the wrong
        // item fails the reassembled comparison.
        QByteArray icon(60 * 1024, Qt::Uninitialized);
        for (int b = 0; b < icon.size(); ++b)
            icon[b] = char(b * 13 + i);
        items.push_back(single(QStringLiteral("Program %1").arg(i), icon));
    }
    connect();
    ASSERT_EQ(service.sendItems(items), 0);

    const int iconCells = cellCount(items[0]->icon);
    // The total is ItemsBegin and ItemsEnd, plus, for each of the five items, one ItemBegin, its
    // icon cells and one ItemEnd. This assumes each short name fits one cell and every icon needs
    // the same number of cells.
    ASSERT_TRUE(waitReceived(std::size_t(2 + 5 * (iconCells + 2))));
    const auto cells = received();
    ASSERT_EQ(cells.size(), std::size_t(2 + 5 * (iconCells + 2)));
    EXPECT_EQ(cells.front()->code(), ItemsBegin);
    EXPECT_EQ(cells.back()->code(), ItemsEnd);
    // next points at each item's ItemBegin; the icon is rebuilt from the cells that follow and
    // compared with the original, then next moves past ItemEnd.
    std::size_t next = 1;
    for (const auto& item : items) {
        SCOPED_TRACE(item->displayName.toStdString());
        EXPECT_EQ(cells[next]->code(), ItemBegin);
        EXPECT_EQ(cells[next]->data(), item->displayName.toUtf8());
        QByteArray icon;
        for (int c = 0; c < iconCells; ++c) {
            EXPECT_EQ(cells[next + 1 + c]->code(), ItemIcon);
            icon += cells[next + 1 + c]->data();
        }
        EXPECT_EQ(icon, item->icon);
        EXPECT_EQ(cells[next + 1 + iconCells]->code(), ItemEnd);
        next += iconCells + 2;
    }
}

// A list published again goes out from frames kept since the first time, yet always carries the
// icons as they are now: one changed in place since, and one new in place of a removed item.
TEST_F(ItemMessages, ListPublishedAgainCarriesTheIconsAsTheyAreNow)
{
    // All icons are 4000 bytes and differ by seed, so the cell count of items[0] fits every item.
    auto iconOf = [](int seed) {
        QByteArray icon(4000, Qt::Uninitialized);
        for (int b = 0; b < icon.size(); ++b)
            icon[b] = char(b * 31 + seed);
        return icon;
    };
    std::vector<StartMenuItemPtr> items{single("Kept", iconOf(1)), single("Changed", iconOf(2)),
                                        single("Removed", iconOf(3))};
    connect();
    // Looks only at cells after those already received and returns one joined icon per ItemBegin,
    // in arrival order.
    auto publishAndRead = [&] {
        const std::size_t before = received().size();
        const int iconCells = cellCount(items[0]->icon);
        const std::size_t count = 2 + items.size() * std::size_t(iconCells + 2);
        EXPECT_EQ(service.sendItems(items), 0);
        EXPECT_TRUE(waitReceived(before + count));
        const auto cells = received();
        std::vector<QByteArray> icons;
        for (std::size_t i = before; i < cells.size(); ++i) {
            if (cells[i]->code() == ItemBegin)
                icons.emplace_back();
            else if (cells[i]->code() == ItemIcon)
                icons.back() += cells[i]->data();
        }
        return icons;
    };
    const auto first = publishAndRead();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1], iconOf(2));

    // Changes one icon in place and replaces the third item, so a resend built from frames kept
    // since the first publish would show stale bytes.
    items[1]->icon[0] = 'X';
    items[2] = single("New", iconOf(4));
    const auto second = publishAndRead();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], iconOf(1));
    EXPECT_EQ(second[1], items[1]->icon);
    EXPECT_EQ(second[1][0], 'X');
    EXPECT_EQ(second[2], iconOf(4));
}

// Each published item leaves its two lines in the operation log, in the list's order.
TEST_F(ItemMessages, PublishLogsEachItemInOrder)
{
    connect();
    // The names are non-ASCII to check that the log keeps them as text; the group itself writes no
    // sendSingleItem line between its member and the first item.
    ASSERT_EQ(service.sendItems({single("Első", "a"), group("Folder", {single("Второй", "b")})}), 0);
    // The log is read as soon as sendItems returns, so the lines must already be in the file by
    // then.
    const QStringList lines = corvane::test::readTextFile(dataFolderPath() + "/zrx_log.txt").split('\n');
    // Stops at the first line ending with the first item's displayName entry; it must be at least
    // at index 1 so its start line sits above it.
    qsizetype at = -1;
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        at = lines[i].endsWith("]sendSingleItem displayName(Első)") ? i : -1;
    ASSERT_GE(at, 1) << lines.join('\n').toStdString();
    ASSERT_LT(at + 2, lines.size());
    EXPECT_TRUE(lines[at - 1].endsWith("[IOService::sendSingleItem()]sendSingleItem start"));
    EXPECT_TRUE(lines[at + 1].endsWith("[IOService::sendSingleItem()]sendSingleItem start"));
    EXPECT_TRUE(lines[at + 2].endsWith("[IOService::sendSingleItem()]sendSingleItem displayName(Второй)"));
}
