/*
 * Pins down AppInfoOrder, the comparison for shared AppInfo handles, and the helpers that keep a
 * mixed set free of equal entries. Three builders make the kinds of entry: classic ones keyed by a
 * path stored in description, folders marked isDir, and packaged ones carrying a key and an id
 * derived from it. A table then checks both argument orders for each pair against the first rule
 * that applies.
 */
#include "AppInfo.h"

#include <gtest/gtest.h>

namespace {

AppInfoPtr classic(const QString& display, const QString& path)
{
    auto a = std::make_shared<AppInfo>();
    a->displayName = display;
    a->description = path;
    return a;
}

AppInfoPtr folder(const QString& display, const QString& path = "/p/f")
{
    auto a = classic(display, path);
    a->isDir = true;
    return a;
}

AppInfoPtr packaged(const QString& display, const QString& key)
{
    auto a = classic(display, "some description");
    // The id is the key without its first four characters; "AppXa" gives "a".
    a->appUserModelId = key.mid(4);
    a->keyName = key;
    return a;
}

struct OrderCase {
    const char* rule;
    AppInfoPtr a, b;
    // Expected results of less(a,b) and less(b,a); both false means the order treats the pair as
    // one entry.
    bool aFirst, bFirst;
};

TEST(AppInfoOrder, FirstApplicableRuleDecides)
{
    const OrderCase cases[] = {
        {"packaged: by key", packaged("Z", "AppXa"), packaged("A", "AppXb"), true, false},
        {"packaged: same key is one entry", packaged("A", "AppXa"), packaged("B", "AppXa"), false, false},
        {"folders: by display name", folder("Games", "/z"), folder("Office", "/a"), true, false},
        {"folders: same name from two roots is one entry", folder("Games", "/a"), folder("Games", "/b"), false, false},
        {"classic: by path", classic("Z", "/a/x.desktop"), classic("A", "/b/x.desktop"), true, false},
        {"classic: same path is one entry", classic("A", "/a"), classic("B", "/a"), false, false},
        {"classic before folder of the same name", classic("Tools", "/z"), folder("Tools", "/a"), true, false},
        {"classic before packaged of the same name", classic("Calc", "/z"), packaged("Calc", "AppXc"), true, false},
        {"folder and packaged of one name: neither first", folder("Calc"), packaged("Calc", "AppXc"), false, false},
        {"mixed kinds: by display name", packaged("B", "AppXa"), classic("A", "/a"), false, true},
        {"mixed kinds: by display name", folder("A"), classic("B", "/a"), true, false},
        {"case-sensitive, by code unit", folder("Zed"), folder("alpha"), true, false},
    };
    const AppInfoOrder less;
    for (const auto& c : cases) {
        EXPECT_EQ(less(c.a, c.b), c.aFirst) << c.rule;
        EXPECT_EQ(less(c.b, c.a), c.bFirst) << c.rule;
    }
}

TEST(AppInfoOrder, PlainSetOfHandlesUsesIt)
{
    // A size of 1 shows that the set's default comparison follows AppInfoOrder rather than pointer
    // identity, since the two folders share only a name.
    std::set<AppInfoPtr> set{folder("Games", "/a"), folder("Games", "/b")};
    EXPECT_EQ(set.size(), 1u);
    // A default AppInfo is not a folder and has no name, id, children or parent.
    AppInfo defaults;
    EXPECT_FALSE(defaults.isDir);
    EXPECT_TRUE(defaults.name.isEmpty() && defaults.appUserModelId.isEmpty() && defaults.children.empty());
    EXPECT_FALSE(defaults.parent.lock());
}

TEST(AppInfoOrder, HelpersKeepAMixedSetFreeOfEqualEntries)
{
    // Paths and display names disagree, so the rules form a cycle among these three.
    const auto c1 = classic("B", "/1"), c2 = classic("A", "/2"), f = folder("AA");
    AppInfoSet set;
    for (const auto& a : {c1, c2, f})
        EXPECT_TRUE(insertAppInfo(set, a).second);
    const auto again = folder("AA", "/other/root");
    // Inserting an entry equal to a kept one returns the kept handle, not the new one, and inserts
    // nothing.
    const auto [kept, inserted] = insertAppInfo(set, again);
    EXPECT_FALSE(inserted);
    EXPECT_EQ(kept, f);
    for (const auto& a : {c1, c2, f})
        EXPECT_NE(findSameAppInfo(set, a), set.end());
    // Erasing by an equal handle removes the kept folder: one element erased, two left, and the
    // folder can no longer be found.
    EXPECT_EQ(eraseAppInfo(set, again), 1u);
    EXPECT_EQ(findSameAppInfo(set, f), set.end());
    EXPECT_EQ(set.size(), 2u);
}

} // namespace
