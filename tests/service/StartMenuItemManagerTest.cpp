/*
 * Tests a manager that turns catalogue records, meaning classic shortcut entries, packaged apps
 * and folders, into start menu items with PNG icons. It merges records of one name and kind and
 * keeps single items findable by exact name. The fixture points two shortcut roots and one export
 * root into a temporary folder, installs a fixture icon theme, and writes a valid and an invalid
 * PNG. Tests feed records by hand or start the background scan, and check merging, groups,
 * removals, live updates, icon keys and reuse of icons from a cache file.
 */
#include "StartMenuItemManager.h"

#include "DesktopFixtures.h"
#include "TestEnvironment.h"
#include "icons.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>

using namespace corvane::test;
using namespace std::chrono_literals;

namespace {

QImage decode(const QByteArray& png)
{
    // Drawn icons are checked by decoding them and comparing pixel sizes, not bytes.
    return QImage::fromData(png, "PNG");
}

class StartMenuItemManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The themed icon names used below, fixture-app and fixture-svg, are expected to come from
        // this theme; broken.png holds text, so it is an icon file that cannot be decoded.
        installFixtureIconTheme();
        writePng(dir.filePath("packaged.png"), 32);
        writeTextFile(dir.filePath("broken.png"), "not an image");
    }

    // A manager whose catalogues read only this test's folders.
    std::unique_ptr<StartMenuItemManager> makeManager()
    {
        // start is never called on this manager, so tests using it feed records by hand through
        // onAppsAdded and onAppsRemoved.
        return std::make_unique<StartMenuItemManager>(ShortcutCatalog({user, system}, 50ms),
                                                      PackagedCatalog({exports}, 50ms));
    }

    // A classic record for a .desktop file written with the given icon.
    AppInfoPtr classic(const QString& path, const QString& display, const QString& icon = "fixture-app")
    {
        // The entry file is written first, and its Icon value decides what is drawn, as the Broken
        // cases show.
        writeAppEntry(path, display, icon);
        auto a = std::make_shared<AppInfo>();
        // Copies under user and system share file name and display name, which is what lets them
        // become one item.
        a->name = QFileInfo(path).fileName();
        a->displayName = display;
        a->description = path;
        return a;
    }
    AppInfoPtr packaged(const QString& display, const QString& id, const QString& icon)
    {
        // Packaged records point their icon field straight at a file rather than a theme name.
        auto a = std::make_shared<AppInfo>();
        a->name = a->displayName = display;
        a->appUserModelId = id;
        a->keyName = "AppX" + id;
        a->icon = icon;
        return a;
    }
    AppInfoPtr folder(const QString& display, const std::vector<AppInfoPtr>& children)
    {
        auto a = std::make_shared<AppInfo>();
        a->isDir = true;
        a->name = a->displayName = display;
        a->description = dir.filePath(display);
        // Each child is linked both ways, since the tests check child->parent on the resulting
        // items.
        for (const auto& c : children) {
            c->parent = a;
            a->children.insert(c);
        }
        return a;
    }
    static StartMenuItemPtr itemNamed(const StartMenuItemSet& items, const QString& name, StartMenuItem::Kind kind)
    {
        // A null result stands for "no such item", so tests can assert absence.
        for (const auto& item : items)
            if (item->displayName == name && item->kind() == kind)
                return item;
        return {};
    }

    // A manager over this test's folders that keeps its icons in cacheFile, started and run
    // through its first scan and the cache file's update.
    std::unique_ptr<StartMenuItemManager> startWithCache()
    {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. Waiting for the cache save as well as the scan means the file already holds the
        // scan's icons when tests read it.
        auto manager = std::make_unique<StartMenuItemManager>(ShortcutCatalog({user, system}, 50ms),
                                                              PackagedCatalog({exports}, 50ms), cacheFile);
        manager->start();
        EXPECT_TRUE(manager->waitForInitialScan(30s));
        EXPECT_TRUE(manager->waitForIconCacheSaved(30s));
        return manager;
    }
    static CatalogIconKey keyOf(const QString& path)
    {
        AppInfo app;
        // For a missing file the canonical path is empty, so a removed entry gives a key that
        // matches nothing.
        app.description = QFileInfo(path).canonicalFilePath();
        // The real lookup state and the 256 by 256 size match what the manager stores, so these
        // keys find its cache entries.
        return catalogIconKey(app, 256, 256, QString::fromStdString(platform::iconLookupState()));
    }
    QStringList cachedPaths() const
    {
        // A separate cache object reads the file on disk, so this checks what was saved rather
        // than the manager's memory.
        CatalogIconCache cache(cacheFile);
        cache.load();
        return cache.storedPaths();
    }

    // dir is declared first because the paths after it are initialised from dir.filePath.
    QTemporaryDir dir;
    QString cacheFile = dir.filePath("cache/start-menu-icons.cache");
    QString user = dir.filePath("user/applications");
    QString system = dir.filePath("system/applications");
    QString exports = dir.filePath("exports/applications");
};

TEST_F(StartMenuItemManagerTest, RecordsBecomeItemsWithIcons)
{
    auto manager = makeManager();
    const auto userEditor = classic(user + "/editor.desktop", "Editor");
    const auto systemEditor = classic(system + "/editor.desktop", "Editor");
    const auto calcApp = packaged("Calc", "org.example.Calc", dir.filePath("packaged.png"));
    const auto calcShortcut = classic(user + "/calc.desktop", "Calc");
    const auto broken = classic(user + "/broken.desktop", "Broken", dir.filePath("broken.png"));
    const auto nameless = classic(user + "/nameless.desktop", "");
    const auto emptyFolder = folder("Empty", {});
    manager->onAppsAdded({userEditor, systemEditor, calcApp, calcShortcut, broken, nameless, emptyFolder});

    const StartMenuItemSet items = manager->items();
    // Three items: the merged Editor and two Calc items, one packaged and one classic. Broken
    // fails to decode, the nameless entry and the empty folder give no item.
    ASSERT_EQ(items.size(), 3u);
    const auto editor = itemNamed(items, "Editor", StartMenuItem::Classic);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->apps.size(), 2u) << "the user's and the system's copy are one item";
    // The theme's icon is drawn at 256 by 256, even though the fixture theme's file for it sits in
    // 48x48/apps.
    EXPECT_EQ(decode(editor->icon).size(), QSize(256, 256));
    const auto calc = itemNamed(items, "Calc", StartMenuItem::Packaged);
    ASSERT_TRUE(calc);
    EXPECT_NE(itemNamed(items, "Calc", StartMenuItem::Classic), calc);
    QFile png(dir.filePath("packaged.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // A packaged icon that is already a PNG file is passed through byte for byte, not redrawn.
    EXPECT_EQ(calc->icon, png.readAll());
    EXPECT_FALSE(itemNamed(items, "Broken", StartMenuItem::Classic)) << "no icon, no item";

    // The lookup is exact and case-sensitive, and when two singles share a name it returns the one
    // added first.
    EXPECT_EQ(manager->findSingleItem("Calc"), calc) << "the packaged app arrived first";
    EXPECT_FALSE(manager->findSingleItem("calc"));
    EXPECT_FALSE(manager->findSingleItem("Broken"));
}

TEST_F(StartMenuItemManagerTest, GroupsKeepTheirRenderableMembers)
{
    auto manager = makeManager();
    const auto chess = classic(user + "/Games/chess.desktop", "Chess");
    const auto bad = classic(user + "/Games/bad.desktop", "Bad", dir.filePath("broken.png"));
    const auto mines = classic(system + "/Games/mines.desktop", "Mines", "fixture-svg");
    const auto broken = classic(user + "/Broken/x.desktop", "X", dir.filePath("broken.png"));
    // bad fails to decode and is left out, while Broken is kept as a group with no members.
    manager->onAppsAdded({folder("Games", {chess, bad}), folder("Broken", {broken})});
    // A second Games folder from another call merges into the existing group instead of making a
    // new one.
    manager->onAppsAdded({folder("Games", {mines})}); // the same folder from the other root

    const StartMenuItemSet items = manager->items();
    ASSERT_EQ(items.size(), 2u);
    const auto games = itemNamed(items, "Games", StartMenuItem::Group);
    ASSERT_TRUE(games);
    EXPECT_EQ(games->apps.size(), 1u) << "two folders of one name are one record";
    QStringList members;
    for (const auto& child : games->children) {
        members << child->displayName;
        // Each member's weak parent pointer leads back to the group item.
        EXPECT_EQ(child->parent.lock(), games);
        EXPECT_FALSE(child->icon.isEmpty());
    }
    EXPECT_EQ(members, (QStringList{"Chess", "Mines"}));
    const auto brokenGroup = itemNamed(items, "Broken", StartMenuItem::Group);
    ASSERT_TRUE(brokenGroup) << "a folder whose shortcuts all fail stays as an empty group";
    EXPECT_TRUE(brokenGroup->children.empty());
    // Neither a group nor its members count as singles.
    EXPECT_FALSE(manager->findSingleItem("Games"));
    EXPECT_FALSE(manager->findSingleItem("Chess")) << "group members are not singles";
}

TEST_F(StartMenuItemManagerTest, RemovalsAndTheSinglesThatOutliveThem)
{
    auto manager = makeManager();
    const auto calc = packaged("Calc", "org.example.Calc", dir.filePath("packaged.png"));
    const auto userEditor = classic(user + "/editor.desktop", "Editor");
    const auto systemEditor = classic(system + "/editor.desktop", "Editor");
    const auto chess = classic(user + "/Games/chess.desktop", "Chess");
    const auto mines = classic(user + "/Games/mines.desktop", "Mines");
    const auto games = folder("Games", {chess, mines});
    manager->onAppsAdded({calc, userEditor, systemEditor, games});
    // The icon is taken before removal so it can be compared with what the lookup returns
    // afterwards.
    const QByteArray calcIcon = manager->findSingleItem("Calc")->icon;

    // Removing a record that was never added changes nothing; removing the user's Editor copy
    // leaves the item alive through the system copy.
    manager->onAppsRemoved({calc, userEditor, classic(user + "/never-added.desktop", "Nobody")});
    StartMenuItemSet items = manager->items();
    EXPECT_FALSE(itemNamed(items, "Calc", StartMenuItem::Packaged));
    ASSERT_TRUE(itemNamed(items, "Editor", StartMenuItem::Classic)) << "the system's copy is still there";
    // The single Calc is still returned after its item was removed, with the same icon.
    ASSERT_TRUE(manager->findSingleItem("Calc"));
    EXPECT_EQ(manager->findSingleItem("Calc")->icon, calcIcon) << "an uninstalled app is still found";

    // A group goes when one call empties all its members.
    manager->onAppsRemoved({folder("Games", {classic(user + "/Games/chess.desktop", "Chess")})});
    // Mines was not removed, so the group stays.
    EXPECT_TRUE(itemNamed(manager->items(), "Games", StartMenuItem::Group));
    manager->onAppsRemoved({games});
    EXPECT_TRUE(itemNamed(manager->items(), "Games", StartMenuItem::Group)) << "chess was emptied by an earlier call";
    const auto tools = folder("Tools", {classic(user + "/Tools/saw.desktop", "Saw"), classic(user + "/Tools/axe.desktop", "Axe")});
    manager->onAppsAdded({tools});
    ASSERT_TRUE(itemNamed(manager->items(), "Tools", StartMenuItem::Group));
    // Both Tools members go in one call, so the group goes too.
    manager->onAppsRemoved({tools});
    EXPECT_FALSE(itemNamed(manager->items(), "Tools", StartMenuItem::Group));

    // An app added again is appended again; the lookup keeps returning the older one.
    const auto again = packaged("Calc", "org.example.Calc", dir.filePath("packaged.png"));
    const auto first = manager->findSingleItem("Calc");
    manager->onAppsAdded({again});
    EXPECT_EQ(manager->findSingleItem("Calc"), first);
    // Before this call the singles are Calc and Editor, since Games and its members are not
    // singles; the Calc added again makes three.
    EXPECT_EQ(manager->singles().size(), 3u);
}

TEST_F(StartMenuItemManagerTest, StartFillsTheCatalogueInTheBackgroundAndFollowsChanges)
{
    // Odd indices use fixture-app and even ones fixture-svg, so both icon types are drawn during
    // the scan.
    for (int i = 0; i < 20; ++i)
        writeAppEntry(user + QStringLiteral("/app%1.desktop").arg(i), QStringLiteral("App %1").arg(i),
                      i % 2 ? "fixture-app" : "fixture-svg");
    writeAppEntry(system + "/Office/writer.desktop", "Writer");
    // This file lies outside every scanned root and never becomes an item; the packaged Calculator
    // comes from the exports entry.
    writeAppEntry(dir.filePath("flatpak/org.example.Calc.desktop"), "Calculator", dir.filePath("packaged.png"));
    writeDesktopFile(exports + "/org.example.Calc.desktop",
                     {{"Type", "Application"}, {"Name", "Calculator"}, {"Icon", dir.filePath("packaged.png")},
                      {"X-Flatpak", "org.example.Calc"}});
    auto manager = makeManager();
    // Told after each batch, once its items can be found.
    std::atomic<int> batches {0};
    // Atomics, because the callback may run on another thread while the test reads these values.
    std::atomic<bool> calculatorFoundWhenTold {false};
    StartMenuItemManager* watched = manager.get();
    manager->setItemsAddedCallback([&, watched] {
        ++batches;
        if (watched->findSingleItem("Calculator"))
            calculatorFoundWhenTold = true;
    });
    manager->start();
    ASSERT_TRUE(manager->waitForInitialScan(30s));
    ASSERT_TRUE(waitFor([&] { return calculatorFoundWhenTold.load(); }));
    // Worked count: 20 shortcuts plus the Office group plus the packaged Calculator make 22.
    EXPECT_EQ(manager->items().size(), 22u);
    const auto office = itemNamed(manager->items(), "Office", StartMenuItem::Group);
    ASSERT_TRUE(office);
    EXPECT_EQ(office->children.size(), 1u);

    const int before = batches;
    writeAppEntry(system + "/late.desktop", "Late");
    // The late entry appears through watching, after the initial scan has finished.
    ASSERT_TRUE(waitFor([&] { return manager->findSingleItem("Late") != nullptr; }));
    EXPECT_TRUE(waitFor([&] { return batches > before; }));
    ASSERT_TRUE(QFile::remove(system + "/late.desktop"));
    ASSERT_TRUE(waitFor([&] { return !itemNamed(manager->items(), "Late", StartMenuItem::Classic); }));
    // The manager is destroyed here so its callback cannot run after batches and
    // calculatorFoundWhenTold, which are declared after it and would be destroyed first.
    manager.reset();
}

TEST_F(StartMenuItemManagerTest, IconKeyFollowsTheEntryItsIconFileTheThemeAndTheSize)
{
    const QString entry = user + "/editor.desktop";
    writeAppEntry(entry, "Editor", "fixture-app");
    const CatalogIconKey first = keyOf(entry);
    ASSERT_FALSE(first.path.isEmpty());
    // The key records the resolved icon file and the theme it came from.
    EXPECT_EQ(first.source, dataHome() + "/icons/hicolor/48x48/apps/fixture-app.png");
    EXPECT_EQ(first.theme, "hicolor");
    EXPECT_EQ(keyOf(entry), first) << "nothing changed";

    // Writing Theme=Other under XDG_CONFIG_HOME changes the desktop's icon theme for the lookup.
    const QString kdeglobals = qEnvironmentVariable("XDG_CONFIG_HOME") + "/kdeglobals";
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::function<void()> undo;
    } const cases[] = {
        {"the entry", [&] { writeAppEntry(entry, "Editor, renamed", "fixture-app"); },
         [&] { writeAppEntry(entry, "Editor", "fixture-app"); }},
        {"its icon file", [] { writePng(dataHome() + "/icons/hicolor/48x48/apps/fixture-app.png", 48, Qt::red); },
         [] { installFixtureIconTheme(); }},
        {"the desktop's icon theme",
         [&] {
             writeIconTheme(dataHome() + "/icons", "Other", {"48x48/apps"});
             writeTextFile(kdeglobals, "[Icons]\nTheme=Other\n");
         },
         [&] { QFile::remove(kdeglobals); }},
    };
    // Each change is undone at the end of its case, and before is taken fresh each time, so every
    // case is measured against the first state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const CatalogIconKey before = keyOf(entry);
        c.apply();
        EXPECT_FALSE(keyOf(entry) == before);
        c.undo();
    }
    AppInfo app;
    app.description = entry;
    // Only the size differs between the two keys, and that alone makes them unequal.
    EXPECT_FALSE(catalogIconKey(app, 128, 128, first.lookupState) == catalogIconKey(app, 256, 256, first.lookupState))
        << "another size drawn";

    // While the entry and the lookup state are as they were, the source is not looked up again.
    const QString other = dir.filePath("other.png");
    writePng(other, 16);
    CatalogIconKey known = keyOf(entry);
    known.source = other;
    // With the same lookup state, the source from the earlier key is reused, even though it points
    // at an unrelated file.
    EXPECT_EQ(catalogIconKey(app, 256, 256, known.lookupState, &known).source, other);
    // With a different state the icon is looked up again and resolves to the theme's file once
    // more.
    EXPECT_EQ(catalogIconKey(app, 256, 256, known.lookupState + "-changed", &known).source, first.source);
    // A new icon in a folder of the theme changes the state.
    const std::string before = platform::iconLookupState();
    // Adding a file to a theme folder is enough to change the lookup state.
    writePng(dataHome() + "/icons/hicolor/48x48/apps/newly-installed.png", 48);
    EXPECT_NE(platform::iconLookupState(), before);
}

TEST_F(StartMenuItemManagerTest, AnUnchangedStartMenuTakesItsIconsFromTheCacheFile)
{
    writeAppEntry(user + "/kept.desktop", "Kept");
    writeAppEntry(user + "/edited.desktop", "Edited");
    writeAppEntry(user + "/removed.desktop", "Removed");
    writeAppEntry(user + "/Tools/saw.desktop", "Saw");
    const QString ownIcon = dir.filePath("own.png");
    writePng(ownIcon, 64, Qt::blue);
    writeAppEntry(user + "/own-icon.desktop", "Own icon", ownIcon);
    startWithCache().reset();
    const QStringList firstRun = cachedPaths();
    // Five entries: kept, edited, removed, Tools/saw and own-icon.
    EXPECT_EQ(firstRun.size(), 5) << firstRun.join('\n').toStdString();

    // Every icon of the file replaced by a marker, so an icon taken from it can be told from one
    // drawn again.
    QByteArray marker;
    {
        QBuffer buffer(&marker);
        buffer.open(QIODevice::WriteOnly);
        // The marker is 5 by 5 pixels, never the 256 by 256 size drawn, so an icon equal to it can
        // only have come from the file.
        QImage(5, 5, QImage::Format_ARGB32).save(&buffer, "PNG");
        CatalogIconCache cache(cacheFile);
        ASSERT_TRUE(cache.load());
        for (const char* name : {"kept.desktop", "edited.desktop", "removed.desktop", "Tools/saw.desktop", "own-icon.desktop"})
            cache.keep(keyOf(user + '/' + name), marker);
        ASSERT_TRUE(cache.save());
    }
    writeAppEntry(user + "/edited.desktop", "Edited again");
    ASSERT_TRUE(QFile::remove(user + "/removed.desktop"));
    writeAppEntry(user + "/added.desktop", "Added");
    // Rewriting the own icon file changes its contents but not the entry file.
    writePng(ownIcon, 32, Qt::green);

    auto manager = startWithCache();
    const StartMenuItemSet items = manager->items();
    const auto iconOf = [&](const QString& name) {
        const auto item = itemNamed(items, name, StartMenuItem::Classic);
        return item ? item->icon : QByteArray("no such item");
    };
    // The unchanged entry takes its icon from the cache file.
    EXPECT_EQ(iconOf("Kept"), marker);
    const auto tools = itemNamed(items, "Tools", StartMenuItem::Group);
    ASSERT_TRUE(tools);
    ASSERT_EQ(tools->children.size(), 1u);
    EXPECT_EQ((*tools->children.begin())->icon, marker) << "a folder's shortcut, unchanged";
    // The edited entry, the new entry and the one whose icon file changed are all drawn again at
    // 256 by 256.
    for (const char* drawn : {"Edited again", "Added", "Own icon"}) {
        SCOPED_TRACE(drawn);
        EXPECT_EQ(decode(iconOf(drawn)).size(), QSize(256, 256));
    }
    EXPECT_FALSE(itemNamed(items, "Removed", StartMenuItem::Classic));
    QStringList expected{user + "/added.desktop", user + "/edited.desktop", user + "/kept.desktop",
                         user + "/own-icon.desktop", QFileInfo(user + "/Tools/saw.desktop").canonicalFilePath()};
    expected.sort();
    EXPECT_EQ(cachedPaths(), expected) << "the removed entry is dropped";

    // Changes found while watching reach the file too (one at a time: the watchers look again
    // only when a folder's number of entries changes).
    writeAppEntry(user + "/late.desktop", "Late");
    // The file is rewritten in the background, so the test polls it rather than checking once.
    EXPECT_TRUE(waitFor([&] { return cachedPaths().contains(user + "/late.desktop"); }))
        << cachedPaths().join('\n').toStdString();
    ASSERT_TRUE(QFile::remove(user + "/kept.desktop"));
    EXPECT_TRUE(waitFor([&] { return !cachedPaths().contains(user + "/kept.desktop"); }))
        << cachedPaths().join('\n').toStdString();
}

TEST_F(StartMenuItemManagerTest, ADamagedCacheFileIsNeitherTrustedNorKept)
{
    writeAppEntry(user + "/editor.desktop", "Editor");
    startWithCache().reset();
    QFile file(cacheFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 200);
    // XOR with 0xff inverts one byte 100 bytes before the end, well inside a file checked to
    // exceed 200 bytes.
    bytes[bytes.size() - 100] = char(bytes[bytes.size() - 100] ^ 0xff);
    file.seek(0);
    file.write(bytes);
    file.close();

    // This second start must reject the damaged file, draw the icon anew and save a fresh file.
    auto manager = startWithCache();
    const auto editor = itemNamed(manager->items(), "Editor", StartMenuItem::Classic);
    ASSERT_TRUE(editor);
    EXPECT_EQ(decode(editor->icon).size(), QSize(256, 256));
    CatalogIconCache cache(cacheFile);
    EXPECT_TRUE(cache.load()) << "written anew";
    // The rewritten file holds exactly the icon the manager drew for Editor.
    EXPECT_EQ(cache.find(keyOf(user + "/editor.desktop")), editor->icon);
}

} // namespace
