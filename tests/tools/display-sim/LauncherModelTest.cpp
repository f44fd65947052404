/*
 * Tests LauncherModel on cells that went through real wire framing. LauncherFeed encodes a Command
 * into cells, joins their bytes and passes them to DisplayFrameReader. Each cell the reader yields
 * goes to the model, giving one LauncherChange per cell. The tests cover listing, replacing by
 * name, removal, group names, names longer than one cell, and broken item sequences that must be
 * reported rather than published.
 */
#include <gtest/gtest.h>

#include "Command.h"
#include "DisplayFrameReader.h"
#include "LauncherModel.h"

namespace {
// Frames as the PC sends them, passed through the display's reader.
class LauncherFeed {
public:
    // The changes come back in cell order, so callers use back() to get the change caused by the
    // last cell.
    std::vector<LauncherChange> send(std::uint16_t code, int value, const QByteArray& data = {})
    {
        Command command(code);
        command.setValue(value);
        command.setData(data);
        QByteArray wire;
        for (CommandCell& cell : command.cells())
            wire += cell.fullCmd();
        reader.feed(wire);
        std::vector<LauncherChange> changes;
        while (CommandCellPtr cell = reader.take())
            changes.push_back(model.feed(*cell));
        return changes;
    }

    // ItemBegin and ItemEnd both carry the icon's cell count and the name. The change for the
    // whole item comes with the last cell of ItemEnd.
    LauncherChange item(const QString& name, const QByteArray& icon)
    {
        const int n = cellCount(icon);
        send(ItemBegin, n, name.toUtf8());
        send(ItemIcon, 0, icon);
        return send(ItemEnd, n, name.toUtf8()).back();
    }

    DisplayFrameReader reader;
    LauncherModel model;
};
} // namespace

TEST(LauncherModel, ListsAddAndReplaceByNameAndRemovalTakesAway)
{
    LauncherFeed feed;
    const QByteArray bigIcon(250, 'x'); // three cells, the first two of 112-byte frames
    feed.send(ItemsBegin, 2);
    EXPECT_EQ(feed.item("Home", bigIcon).kind, LauncherChange::Published);
    EXPECT_EQ(feed.item("Editor", {}).kind, LauncherChange::Published);
    EXPECT_EQ(feed.send(ItemsEnd, 2).back().kind, LauncherChange::ListEnded);
    ASSERT_EQ(feed.model.fullNames(), QStringList({"Home", "Editor"}));
    EXPECT_EQ(feed.model.find("Home")->icon, bigIcon);
    EXPECT_TRUE(feed.model.find("Editor")->icon.isEmpty());

    // A single new favourite comes as a list of one; a known name is replaced in place.
    feed.send(ItemsBegin, 2);
    // Home is already known, so it is replaced in place and keeps its position; Game is new and is
    // appended.
    feed.item("Home", "new");
    feed.item("Game", "g");
    feed.send(ItemsEnd, 2);
    EXPECT_EQ(feed.model.fullNames(), QStringList({"Home", "Editor", "Game"}));
    EXPECT_EQ(feed.model.find("Home")->icon, "new");

    const LauncherChange removed = feed.send(RemoveItem, 1, "Editor").back();
    EXPECT_EQ(removed.kind, LauncherChange::Removed);
    EXPECT_EQ(removed.name, "Editor");
    EXPECT_EQ(feed.model.fullNames(), QStringList({"Home", "Game"}));
    // The PC repeats removals after a reconnect: a second one changes nothing and is no problem.
    EXPECT_EQ(feed.send(RemoveItem, 1, "Editor").back().kind, LauncherChange::None);
    EXPECT_EQ(feed.model.fullNames(), QStringList({"Home", "Game"}));
}

TEST(LauncherModel, GroupChildrenAreNamedAfterTheirGroup)
{
    LauncherFeed feed;
    feed.send(ItemsBegin, 1);
    // The group's count of 2 covers the two child items. Children are named "Tools/A" and
    // "Tools/B", and Top, sent after GroupEnd, stays at top level.
    feed.send(GroupBegin, 2, "Tools");
    feed.item("A", "a");
    feed.item("B", "b");
    feed.send(GroupEnd, 2, "Tools");
    feed.item("Top", "t");
    feed.send(ItemsEnd, 1);
    EXPECT_EQ(feed.model.fullNames(), QStringList({"Tools/A", "Tools/B", "Top"}));
    // Removal takes the full name, including the group.
    EXPECT_EQ(feed.send(RemoveItem, 1, "Tools/A").back().kind, LauncherChange::Removed);
    EXPECT_EQ(feed.model.fullNames(), QStringList({"Tools/B", "Top"}));
}

TEST(LauncherModel, LongNamesSpanCells)
{
    LauncherFeed feed;
    // 150 characters do not fit in one cell, so ItemBegin and ItemEnd each span several cells and
    // must be joined back into one name.
    const QString name(150, QChar('n'));
    EXPECT_EQ(feed.item(name, "i").kind, LauncherChange::Published);
    EXPECT_EQ(feed.model.fullNames(), QStringList({name}));
}

TEST(LauncherModel, MalformedItemsAreReportedNotPublished)
{
    struct Case {
        const char* what;
        std::function<LauncherChange(LauncherFeed&)> send;
    };
    const std::vector<Case> cases = {
        {"icon cell without item", [](LauncherFeed& f) { return f.send(ItemIcon, 0, "x").back(); }},
        {"fewer icon cells than announced",
         [](LauncherFeed& f) {
             f.send(ItemBegin, 3, "A");
             // Three icon cells are announced, but the 101-byte icon is sent as fewer cells before
             // ItemEnd.
             f.send(ItemIcon, 0, QByteArray(101, 'x'));
             return f.send(ItemEnd, 3, "A").back();
         }},
        {"end names another item",
         [](LauncherFeed& f) {
             f.send(ItemBegin, 1, "A");
             f.send(ItemIcon, 0, "x");
             return f.send(ItemEnd, 1, "B").back();
         }},
        {"icon cells out of order",
         [](LauncherFeed& f) {
             f.send(ItemBegin, 2, "A");
             // The icon cell claims index 1 before cell 0 has come.
             return f.send(ItemIcon, 1, "x").back();
         }},
    };
    for (const Case& c : cases) {
        LauncherFeed feed;
        EXPECT_EQ(c.send(feed).kind, LauncherChange::Problem) << c.what;
        EXPECT_TRUE(feed.model.items().empty()) << c.what;
    }
}
