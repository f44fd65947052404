/*
 * Checks how StartMenuItem entries are ordered, built from AppInfo records, and changed by adding
 * and removing records. StartMenuItemOrder sorts by display name first. Within one name, a
 * packaged app comes before a classic shortcut, which comes before a group, and two items of the
 * same name and kind count as one. A StartMenuItemSet therefore keeps only one of them.
 */
#include "StartMenuItem.h"

#include <gtest/gtest.h>

namespace {

// The name is the path's last segment and the description is the whole path. KeyName is "AppX"
// plus the id, or empty when no id is given, and a record with an id is expected to be Packaged.
AppInfoPtr record(const QString& display, const QString& path, bool dir = false, const QString& id = {})
{
    auto a = std::make_shared<AppInfo>();
    a->name = path.section('/', -1);
    a->displayName = display;
    a->description = path;
    a->isDir = dir;
    a->appUserModelId = id;
    a->keyName = id.isEmpty() ? QString() : "AppX" + id;
    return a;
}

TEST(StartMenuItemOrder, DisplayNameThenKind)
{
    const auto classicA = makeStartMenuItem(record("A", "/1/a.desktop"));
    const auto classicA2 = makeStartMenuItem(record("A", "/2/a.desktop"));
    const auto packagedA = makeStartMenuItem(record("A", "d", false, "org.a.A"));
    const auto groupA = makeStartMenuItem(record("A", "/1/A", true));
    const auto classicB = makeStartMenuItem(record("B", "/0/b.desktop"));
    struct Case {
        const char* what;
        StartMenuItemPtr a, b;
        // aFirst is the expected less(a, b) and bFirst the expected less(b, a), so both false
        // means the two are equivalent.
        bool aFirst, bFirst;
    } const cases[] = {
        {"same name and kind: one item", classicA, classicA2, false, false},
        {"group comes after a classic shortcut", classicA, groupA, true, false},
        {"group comes after a packaged app", packagedA, groupA, true, false},
        {"packaged app before a classic shortcut", packagedA, classicA, true, false},
        {"different names: by name", groupA, classicB, true, false},
        {"different names: by name", classicB, packagedA, false, true},
    };
    const StartMenuItemOrder less;
    for (const auto& c : cases) {
        EXPECT_EQ(less(c.a, c.b), c.aFirst) << c.what;
        EXPECT_EQ(less(c.b, c.a), c.bFirst) << c.what;
    }
    StartMenuItemSet set{classicA, classicA2, packagedA, groupA, classicB};
    // Five items go in, but classicA and classicA2 are equivalent, so four remain.
    EXPECT_EQ(set.size(), 4u);
}

TEST(StartMenuItem, MadeFromARecord)
{
    const auto app = record("Games", "/apps/Games", true);
    app->name = "Games";
    const StartMenuItem item(app);
    EXPECT_EQ(item.name, "Games");
    EXPECT_EQ(item.displayName, "Games");
    EXPECT_TRUE(item.isGroup);
    EXPECT_EQ(item.kind(), StartMenuItem::Group);
    EXPECT_EQ(item.apps.size(), 1u);
    EXPECT_TRUE(item.icon.isEmpty() && item.children.empty() && !item.parent.lock());
    EXPECT_EQ(StartMenuItem(record("Calc", "x", false, "org.c.Calc")).kind(), StartMenuItem::Packaged);
    EXPECT_EQ(StartMenuItem(record("Calc", "/c.desktop")).kind(), StartMenuItem::Classic);
}

TEST(StartMenuItem, AddAndRemoveRecords)
{
    const auto user = record("Editor", "/home/u/apps/editor.desktop");
    const auto system = record("Editor", "/usr/share/applications/editor.desktop");
    StartMenuItem item(user);
    item.addApp(system);
    // A separate record with the same path as system leaves the count at two.
    item.addApp(record("Editor", "/usr/share/applications/editor.desktop"));
    EXPECT_EQ(item.apps.size(), 2u);
    // removeApp returns how many records it took out, so removing the same record again gives 0.
    EXPECT_EQ(item.removeApp(user), 1u);
    EXPECT_EQ(item.removeApp(user), 0u);
    EXPECT_EQ(item.removeApp(system), 1u);
    EXPECT_TRUE(item.apps.empty());

    // The first record of an emptied item names it again.
    auto renamed = record("Editor", "/opt/editor.desktop");
    renamed->name = "editor-new.desktop";
    item.addApp(renamed);
    EXPECT_EQ(item.name, "editor-new.desktop");
    EXPECT_EQ(item.apps.size(), 1u);
}

} // namespace
