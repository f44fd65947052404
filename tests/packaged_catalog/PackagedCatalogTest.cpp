/*
 * Tests PackagedCatalog on a temporary tree laid out like Flatpak and snap exports, whose folders
 * are passed to its constructor as root folders. installFlatpak writes a desktop entry and an icon
 * inside an app's own tree and links the entry into the scanned exports folder, as a real install
 * does. Reports keeps every list passed to the added and removed callbacks behind a mutex, because
 * the tests read those lists while waitFor polls for the watcher's reports. Tests either start the
 * watcher with detectUWPListStart and wait, or call pollOnce for a single scan and read UWPs at
 * once.
 */
#include "PackagedCatalog.h"

#include "DesktopFixtures.h"
#include "TestEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <mutex>

using namespace corvane::test;
using namespace std::chrono_literals;

namespace {

class PackagedCatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installFixtureIconTheme();
        // The exports folder exists before any catalog is built, so a test that installs apps only
        // later still has a folder to scan and watch.
        QDir().mkpath(exports);
    }

    // Installs a Flatpak app the way Flatpak does: the exported entry links into the app's files.
    void installFlatpak(const QString& id, const QString& name, const QString& comment = "An app")
    {
        // The desktop file lives in the app's own tree, while its icon goes to the shared exports
        // icon tree; the first test expects the icon path from the exports tree.
        const QString appFiles = dir.filePath("flatpak/app/" + id + "/export/share");
        writeDesktopFile(appFiles + "/applications/" + id + ".desktop",
                         {{"Type", "Application"}, {"Name", name}, {"Comment", comment}, {"Icon", id},
                          {"Exec", "/usr/bin/flatpak run --branch=stable " + id}, {"X-Flatpak", id}});
        writePng(dir.filePath("flatpak/exports/share/icons/hicolor/48x48/apps/" + id + ".png"), 48);
        // Only this symlink is in the scanned folder, and deleting it is how a test uninstalls the
        // app.
        QFile::link(appFiles + "/applications/" + id + ".desktop", exports + '/' + id + ".desktop");
    }

    QTemporaryDir dir;
    QString exports = dir.filePath("flatpak/exports/share/applications");
    // SetUp does not create this folder; only the test that writes a snap entry puts files there.
    QString snaps = dir.filePath("snapd/desktop/applications");
};

struct Reports {
    std::mutex lock;
    std::vector<AppInfoList> added, removed;
    void connect(PackagedCatalog& catalog)
    {
        // Each call's list is kept whole, so tests can check how many apps a single report
        // carried.
        catalog.setChangedCb([this](const AppInfoList& apps) { std::lock_guard g(lock); added.push_back(apps); },
                             [this](const AppInfoList& apps) { std::lock_guard g(lock); removed.push_back(apps); });
    }
    std::size_t addedCalls() { std::lock_guard g(lock); return added.size(); }
    std::size_t removedCalls() { std::lock_guard g(lock); return removed.size(); }
};

// With id org.example.Calc, the catalog is expected to give company example.org and keyName
// AppXorg.example.Calc, and to use the entry's Name for both name and displayName.
TEST_F(PackagedCatalogTest, AFlatpakAppAppearingAndGoingIsReported)
{
    installFlatpak("org.example.Calc", "Calculator", "Adds numbers");
    PackagedCatalog catalog({exports, snaps}, 50ms);
    Reports reports;
    reports.connect(catalog);
    catalog.detectUWPListStart();

    // The report arrives asynchronously, so the test polls for it rather than checking at once.
    ASSERT_TRUE(waitFor([&] { return reports.addedCalls() == 1; }));
    AppInfoPtr calc;
    {
        std::lock_guard g(reports.lock);
        ASSERT_EQ(reports.added[0].size(), 1u);
        calc = reports.added[0][0];
    }
    EXPECT_EQ(calc->name, "Calculator");
    EXPECT_EQ(calc->displayName, "Calculator");
    EXPECT_EQ(calc->description, "Adds numbers");
    EXPECT_EQ(calc->icon, dir.filePath("flatpak/exports/share/icons/hicolor/48x48/apps/org.example.Calc.png"));
    EXPECT_EQ(calc->company, "example.org");
    EXPECT_EQ(calc->appUserModelId, "org.example.Calc");
    EXPECT_EQ(calc->keyName, "AppXorg.example.Calc");
    EXPECT_FALSE(calc->isDir);

    installFlatpak("org.example.Draw", "Draw");
    ASSERT_TRUE(waitFor([&] { return reports.addedCalls() == 2; }));
    EXPECT_EQ(catalog.UWPs().size(), 2u);

    ASSERT_TRUE(QFile::remove(exports + "/org.example.Calc.desktop"));
    ASSERT_TRUE(waitFor([&] { return reports.removedCalls() == 1; }));
    {
        std::lock_guard g(reports.lock);
        ASSERT_EQ(reports.removed[0].size(), 1u);
        // Compared as pointers: the removal hands back the same object that the add report gave
        // out.
        EXPECT_EQ(reports.removed[0][0], calc) << "the handle UWPs gave out";
    }
    ASSERT_EQ(catalog.UWPs().size(), 1u);
    EXPECT_EQ(catalog.UWPs()[0]->displayName, "Draw");
    // The watcher is stopped while reports is still alive, since the callbacks write into it.
    catalog.detectUWPListStop();
}

// Of five entries only three count. The NoDisplay entry and the one without X-Flatpak or a snap
// name are dropped, while an entry whose icon name is not installed is still listed, with an empty
// icon.
TEST_F(PackagedCatalogTest, OnlyProgramsAUserWouldPickAreListed)
{
    installFlatpak("org.example.Shown", "Shown");
    writeDesktopFile(exports + "/org.example.Quiet.desktop",
                     {{"Type", "Application"}, {"Name", "Quiet"}, {"X-Flatpak", "org.example.Quiet"}, {"NoDisplay", "true"}});
    writeDesktopFile(exports + "/org.example.NoIcon.desktop",
                     {{"Type", "Application"}, {"Name", "No icon"}, {"Icon", "not-installed"}, {"X-Flatpak", "org.example.NoIcon"}});
    writeDesktopFile(exports + "/classic.desktop", {{"Type", "Application"}, {"Name", "Classic"}, {"Exec", "true"}});
    writeDesktopFile(snaps + "/notes_notes.desktop", {{"Type", "Application"}, {"Name", "Notes"}, {"X-SnapInstanceName", "notes"},
                                                      {"Icon", dir.filePath("snap-icon.png")}, {"Exec", "/snap/bin/notes %U"}});
    writePng(dir.filePath("snap-icon.png"), 32);
    PackagedCatalog catalog({exports, snaps}, 50ms);
    catalog.pollOnce();
    std::map<QString, AppInfoPtr> apps;
    for (const auto& app : catalog.UWPs())
        apps[app->displayName] = app;
    ASSERT_EQ(apps.size(), 3u);
    EXPECT_TRUE(apps.count("Shown"));
    EXPECT_TRUE(apps["No icon"]->icon.isEmpty());
    // For snaps, X-SnapInstanceName becomes the app id, the company is Snap, and an absolute icon
    // path is kept as written.
    EXPECT_EQ(apps["Notes"]->appUserModelId, "notes");
    EXPECT_EQ(apps["Notes"]->company, "Snap");
    EXPECT_EQ(apps["Notes"]->icon, dir.filePath("snap-icon.png"));
}

TEST_F(PackagedCatalogTest, LaunchRunsInstalledAppsOnly)
{
    // The flatpak call log is removed so that the count below starts at zero.
    QFile::remove(standInLog("flatpak"));
    installFlatpak("org.example.Calc", "Calculator");
    PackagedCatalog catalog({exports}, 50ms);
    catalog.pollOnce();
    ASSERT_EQ(catalog.UWPs().size(), 1u);
    EXPECT_EQ(catalog.launch(*catalog.UWPs()[0]), 0);
    EXPECT_EQ(catalog.launch(*catalog.UWPs()[0]), 0);
    // Launches are logged after launch returns, so the test waits for both lines.
    ASSERT_TRUE(waitFor([] { return standInCalls(standInLog("flatpak")).size() == 2; }));
    // The run arguments carry only the id; the --branch option in the entry's Exec line is not
    // passed on.
    EXPECT_EQ(standInCalls(standInLog("flatpak"))[0], (QStringList{"run", "org.example.Calc"}));
    AppInfo unknown;
    unknown.appUserModelId = "org.example.Unknown";
    // -2 marks an app the catalog does not list, and that includes any launch on an empty default
    // catalog.
    EXPECT_EQ(catalog.launch(unknown), -2);
    EXPECT_EQ(PackagedCatalog().launch(AppInfo()), -2);
}

// The watcher started on the source keeps reporting after the move. The new object holds the app
// and the moved-from one lists nothing.
TEST_F(PackagedCatalogTest, MovedCatalogueKeepsWatching)
{
    PackagedCatalog catalog({exports}, 50ms);
    Reports reports;
    reports.connect(catalog);
    catalog.detectUWPListStart();
    PackagedCatalog moved(std::move(catalog));
    installFlatpak("org.example.Late", "Late");
    ASSERT_TRUE(waitFor([&] { return reports.addedCalls() == 1; }));
    EXPECT_EQ(moved.UWPs().size(), 1u);
    EXPECT_TRUE(catalog.UWPs().empty());
}

} // namespace
