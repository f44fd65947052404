/*
 * Tests the catalogue of Start-menu entries built from desktop-entry folders. Each fixture writes
 * files under a temporary directory with a user root and a system root, builds a catalogue that
 * polls every 50 ms, and hooks a Reports recorder to its added and removed callbacks. The tests
 * then drive the catalogue through initAppList, detectAppStart/detectAppStop or pollOnce, and
 * check appList, childrenOf and findAppByDescription. The last test checks the folder list derived
 * from XDG_DATA_DIRS.
 */
#include "ShortcutCatalog.h"

#include "DesktopFixtures.h"
#include "TestEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <mutex>

using namespace corvane::test;
using namespace std::chrono_literals;

namespace {

// Records what the callbacks report, from whichever thread calls them.
struct Reports {
    // Guards both vectors. Watcher callbacks may append while the test thread reads.
    std::mutex lock;
    // Each callback call appends a copy of the list it was handed, so one element is one report.
    std::vector<AppInfoList> added, removed;

    void connect(ShortcutCatalog& catalog)
    {
        // The first lambda receives added entries and the second removed ones. Both capture this.
        catalog.setChangedCb([this](AppInfoList& apps) { std::lock_guard g(lock); added.push_back(apps); },
                             [this](AppInfoList& apps) { std::lock_guard g(lock); removed.push_back(apps); });
    }
    // Counts are read under the lock so waitFor predicates can poll them while a watcher thread
    // appends.
    std::size_t addedCalls() { std::lock_guard g(lock); return added.size(); }
    std::size_t removedCalls() { std::lock_guard g(lock); return removed.size(); }
};

class ShortcutCatalogTest : public ::testing::Test {
protected:
    // The whole tree is removed when the fixture is destroyed. The roots below exist only once a
    // fixture file, or an explicit mkpath, creates them.
    QTemporaryDir dir;
    QString user = dir.filePath("user/applications");
    QString system = dir.filePath("system/applications");

    // Roots are passed user first, then system. Returning by value relies on the catalogue being
    // movable.
    ShortcutCatalog makeCatalog() { return ShortcutCatalog({user, system}, 50ms); }

    // Linear scan that returns an empty pointer when nothing matches. With duplicate names it
    // returns whichever match the set yields first.
    static AppInfoPtr byDisplayName(const AppInfoSet& set, const QString& name)
    {
        for (const auto& a : set)
            if (a->displayName == name)
                return a;
        return {};
    }
    // Sorted so that comparisons do not depend on set order. Duplicates are kept, so two roots
    // with the same entry give "Editor" twice.
    static QStringList displayNames(const AppInfoSet& set)
    {
        QStringList names;
        for (const auto& a : set)
            names << a->displayName;
        names.sort();
        return names;
    }
};

TEST_F(ShortcutCatalogTest, InitialScanListsProgramsAndMergesFolders)
{
    // The same file in both roots stays as two top-level entries, not one.
    writeAppEntry(user + "/editor.desktop", "Editor");
    writeAppEntry(system + "/editor.desktop", "Editor");
    // Games exists in both roots and becomes a single merged entry. Entries of the nested Cards
    // folder become direct children of Games.
    writeAppEntry(user + "/Games/chess.desktop", "Chess");
    writeAppEntry(user + "/Games/Cards/solitaire.desktop", "Solitaire");
    writeAppEntry(system + "/Games/mines.desktop", "Mines");
    // A .directory file gives no entry of its own, so Cards is not listed.
    writeDesktopFile(user + "/Games/Cards/.directory", {{"Name", "Cards"}});
    // NoDisplay and Hidden entries are left out of the list.
    writeDesktopFile(user + "/settings.desktop", {{"Type", "Application"}, {"Name", "Settings"}, {"Exec", "x"}, {"NoDisplay", "true"}});
    writeDesktopFile(user + "/gone.desktop", {{"Type", "Application"}, {"Name", "Gone"}, {"Exec", "x"}, {"Hidden", "true"}});
    // A file without the .desktop suffix is not listed.
    writeTextFile(user + "/mimeinfo.cache", "[MIME Cache]\n");
    // A symbolic link is listed under its own file name as a non-folder entry.
    QFile::link("/bin/sh", user + "/shell-link");

    ShortcutCatalog catalog = makeCatalog();
    Reports reports;
    reports.connect(catalog);
    catalog.initAppList();
    // The second call reports nothing, which the single added call below confirms.
    catalog.initAppList(); // runs once

    const AppInfoSet items = catalog.appList();
    EXPECT_EQ(displayNames(items), (QStringList{"Editor", "Editor", "Games", "shell-link"}));
    ASSERT_EQ(reports.addedCalls(), 1u);
    // The first report carries the whole top-level list.
    EXPECT_EQ(reports.added[0].size(), items.size());

    const auto games = byDisplayName(items, "Games");
    ASSERT_TRUE(games);
    EXPECT_TRUE(games->isDir);
    // The merged folder keeps the path of the first root that holds it.
    EXPECT_EQ(games->description, user + "/Games");
    const AppInfoSet children = catalog.childrenOf(games);
    EXPECT_EQ(displayNames(children), (QStringList{"Chess", "Mines", "Solitaire"}));
    // Every child, including Mines from the system root, points back at the merged entry.
    for (const auto& child : children)
        EXPECT_EQ(child->parent.lock(), games);

    const auto link = byDisplayName(items, "shell-link");
    EXPECT_EQ(link->name, "shell-link");
    EXPECT_FALSE(link->isDir);

    // Lookup by exact path finds the system copy. Its name is the file name and displayName comes
    // from the Name key.
    const auto editor = catalog.findAppByDescription(system + "/editor.desktop");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->name, "editor.desktop");
    EXPECT_EQ(editor->displayName, "Editor");
    // Paths are compared as given, so backslash separators do not match.
    EXPECT_FALSE(catalog.findAppByDescription(QString(system + "/editor.desktop").replace('/', '\\')));
    EXPECT_FALSE(catalog.findAppByDescription(user + "/Games/chess.desktop")) << "children are not searched";
}

TEST_F(ShortcutCatalogTest, WatchersReportAddedAndRemovedEntries)
{
    writeAppEntry(user + "/editor.desktop", "Editor");
    // The system root must exist for the watcher to see files appear in it.
    QDir().mkpath(system);
    ShortcutCatalog catalog = makeCatalog();
    Reports reports;
    reports.connect(catalog);
    // The first scan runs before this call returns, so the count is already 1 without waiting.
    catalog.detectAppStart();
    ASSERT_EQ(reports.addedCalls(), 1u);

    ASSERT_TRUE(writeAppEntry(system + "/viewer.desktop", "Viewer"));
    ASSERT_TRUE(waitFor([&] { return reports.addedCalls() == 2; }));
    {
        std::lock_guard g(reports.lock);
        // Later reports carry only the difference, here the one new entry.
        ASSERT_EQ(reports.added[1].size(), 1u);
        EXPECT_EQ(reports.added[1][0]->displayName, "Viewer");
    }
    EXPECT_TRUE(catalog.findAppByDescription(system + "/viewer.desktop"));

    ASSERT_TRUE(QFile::remove(system + "/viewer.desktop"));
    ASSERT_TRUE(waitFor([&] { return reports.removedCalls() == 1; }));
    {
        std::lock_guard g(reports.lock);
        ASSERT_EQ(reports.removed[0].size(), 1u);
        EXPECT_EQ(reports.removed[0][0]->description, system + "/viewer.desktop");
    }
    EXPECT_FALSE(catalog.findAppByDescription(system + "/viewer.desktop"));

    // A rename keeps the number of entries, so the poll that sees it reports nothing.
    ASSERT_TRUE(QFile::rename(user + "/editor.desktop", user + "/writer.desktop"));
    catalog.pollOnce();
    catalog.detectAppStop();
    EXPECT_EQ(reports.addedCalls(), 2u);
    EXPECT_EQ(reports.removedCalls(), 1u);
    // No rescan has happened, so the catalogue still holds the entry under its old path.
    EXPECT_TRUE(catalog.findAppByDescription(user + "/editor.desktop"));
}

TEST_F(ShortcutCatalogTest, AFolderAddedInTheOtherRootMergesIntoTheExistingOne)
{
    writeAppEntry(user + "/Office/writer.desktop", "Writer");
    QDir().mkpath(system);
    ShortcutCatalog catalog = makeCatalog();
    Reports reports;
    reports.connect(catalog);
    catalog.initAppList();

    writeAppEntry(dir.filePath("staging/Office/sheet.desktop"), "Sheet");
    // Renaming the staged folder makes it appear complete, so one poll sees both the folder and
    // its content.
    ASSERT_TRUE(QDir().rename(dir.filePath("staging/Office"), system + "/Office"));
    catalog.pollOnce();

    ASSERT_EQ(reports.addedCalls(), 2u);
    ASSERT_EQ(reports.added[1].size(), 1u);
    // The report carries the system copy, while the list below keeps the single user-path entry
    // with Sheet merged in.
    EXPECT_EQ(reports.added[1][0]->description, system + "/Office");
    const AppInfoSet items = catalog.appList();
    ASSERT_EQ(items.size(), 1u);
    const auto office = *items.begin();
    EXPECT_EQ(office->description, user + "/Office");
    EXPECT_EQ(displayNames(catalog.childrenOf(office)), (QStringList{"Sheet", "Writer"}));
    for (const auto& child : catalog.childrenOf(office))
        EXPECT_EQ(child->parent.lock(), office);

    // Deleting the copy whose path the entry does not carry reports nothing.
    ASSERT_TRUE(QDir(system + "/Office").removeRecursively());
    catalog.pollOnce();
    EXPECT_EQ(reports.removedCalls(), 0u);
    // Deleting the copy the entry does carry removes it.
    ASSERT_TRUE(QDir(user + "/Office").removeRecursively());
    catalog.pollOnce();
    EXPECT_EQ(reports.removedCalls(), 1u);
    EXPECT_TRUE(catalog.appList().empty());
}

TEST_F(ShortcutCatalogTest, EntriesBelowTheDepthLimitAreTakenAsTheyAre)
{
    // The folder's own entries are level 1, so entries of l9 are level 10.
    QString deep = user + "/Deep";
    // Builds Deep/l1/l2/…/l9.
    for (int level = 1; level <= 9; ++level)
        deep += QStringLiteral("/l%1").arg(level);
    writeAppEntry(deep + "/ten.desktop", "Ten");
    writeAppEntry(deep + "/deeper/inner/app.desktop", "Inner"); // inner is level 11: taken itself
    QDir().mkpath(deep + "/deeper/empty");                      // empty at level 11: left out
    ShortcutCatalog catalog = makeCatalog();
    catalog.initAppList();
    const auto folder = *catalog.appList().begin();
    // Ten, at level 10, is flattened into the top folder. Inner is not listed, and only its folder
    // appears.
    EXPECT_EQ(displayNames(catalog.childrenOf(folder)), (QStringList{"Ten", "inner"}));
    for (const auto& child : catalog.childrenOf(folder)) {
        if (child->name == "inner") {
            EXPECT_TRUE(child->isDir && child->children.empty());
        }
    }
}

TEST_F(ShortcutCatalogTest, LaunchOpensTheEntry)
{
    // Removes the log of an earlier run, so only this launch's calls are read.
    QFile::remove(standInLog("xdg-open"));
    writeAppEntry(user + "/open.desktop", "Open", "x", "xdg-open --from-entry");
    AppInfo app;
    app.description = user + "/open.desktop";
    EXPECT_EQ(ShortcutCatalog::launch(app), 0);
    EXPECT_TRUE(waitFor([] { return !standInCalls(standInLog("xdg-open")).empty(); }));
    EXPECT_EQ(standInCalls(standInLog("xdg-open")).front(), QStringList{"--from-entry"});
    app.description = user + "/missing.desktop";
    // An entry path with no file behind it makes launch return -1.
    EXPECT_EQ(ShortcutCatalog::launch(app), -1);
}

TEST_F(ShortcutCatalogTest, MovingHandsOverTheCatalogue)
{
    writeAppEntry(user + "/editor.desktop", "Editor");
    ShortcutCatalog catalog = makeCatalog();
    catalog.detectAppStart();
    ShortcutCatalog moved(std::move(catalog));
    // The moved-from catalogue answers as an empty one.
    EXPECT_TRUE(catalog.appList().empty());
    EXPECT_FALSE(catalog.findAppByDescription(user + "/editor.desktop"));
    EXPECT_EQ(moved.appList().size(), 1u);
    // A catalogue with no folders, used as the swap partner.
    ShortcutCatalog other({}, 50ms);
    swap(other, moved);
    EXPECT_EQ(other.appList().size(), 1u);
    EXPECT_TRUE(moved.appList().empty());
}

TEST(StartMenuFolders, UserFolderFirstThenDataDirsWithoutPackagedExports)
{
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    // Flatpak export folders, the snapd desktop folder, a relative entry and the repeated
    // /opt/share/ are all expected to be dropped.
    qputenv("XDG_DATA_DIRS", "/opt/share:/var/lib/flatpak/exports/share:/home/u/.local/share/flatpak/exports/share/:"
                             "/opt/share/:relative:/var/lib/snapd/desktop");
    EXPECT_EQ(ShortcutCatalog::startMenuFolders(),
              (QStringList{dataHome() + "/applications", "/opt/share/applications"}));
    // An empty value falls back to /usr/local/share and /usr/share.
    qputenv("XDG_DATA_DIRS", "");
    EXPECT_EQ(ShortcutCatalog::startMenuFolders(),
              (QStringList{dataHome() + "/applications", "/usr/local/share/applications", "/usr/share/applications"}));
    // Restored before the check below, which depends on the real environment.
    qputenv("XDG_DATA_DIRS", savedDirs);
    // A default-constructed catalogue watches the folders startMenuFolders returns.
    EXPECT_EQ(ShortcutCatalog().watchedFolders(), ShortcutCatalog::startMenuFolders());
}

} // namespace
