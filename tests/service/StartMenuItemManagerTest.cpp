#include "StartMenuItemManager.h"

#include "DesktopFixtures.h"
#include "TestEnvironment.h"

#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

using namespace corvane::test;
using namespace std::chrono_literals;

namespace {

QImage decode(const QByteArray& png)
{
    return QImage::fromData(png, "PNG");
}

class StartMenuItemManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installFixtureIconTheme();
        writePng(dir.filePath("packaged.png"), 32);
        writeTextFile(dir.filePath("broken.png"), "not an image");
    }

    // A manager whose catalogues read only this test's folders.
    std::unique_ptr<StartMenuItemManager> makeManager()
    {
        return std::make_unique<StartMenuItemManager>(ShortcutCatalog({user, system}, 50ms),
                                                      PackagedCatalog({exports}, 50ms));
    }

    // A classic record for a .desktop file written with the given icon.
    AppInfoPtr classic(const QString& path, const QString& display, const QString& icon = "fixture-app")
    {
        writeAppEntry(path, display, icon);
        auto a = std::make_shared<AppInfo>();
        a->name = QFileInfo(path).fileName();
        a->displayName = display;
        a->description = path;
        return a;
    }
    AppInfoPtr packaged(const QString& display, const QString& id, const QString& icon)
    {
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
        for (const auto& c : children) {
            c->parent = a;
            a->children.insert(c);
        }
        return a;
    }
    static StartMenuItemPtr itemNamed(const StartMenuItemSet& items, const QString& name, StartMenuItem::Kind kind)
    {
        for (const auto& item : items)
            if (item->displayName == name && item->kind() == kind)
                return item;
        return {};
    }

    QTemporaryDir dir;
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
    ASSERT_EQ(items.size(), 3u);
    const auto editor = itemNamed(items, "Editor", StartMenuItem::Classic);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->apps.size(), 2u) << "the user's and the system's copy are one item";
    EXPECT_EQ(decode(editor->icon).size(), QSize(256, 256));
    const auto calc = itemNamed(items, "Calc", StartMenuItem::Packaged);
    ASSERT_TRUE(calc);
    EXPECT_NE(itemNamed(items, "Calc", StartMenuItem::Classic), calc);
    QFile png(dir.filePath("packaged.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_EQ(calc->icon, png.readAll());
    EXPECT_FALSE(itemNamed(items, "Broken", StartMenuItem::Classic)) << "no icon, no item";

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
    manager->onAppsAdded({folder("Games", {chess, bad}), folder("Broken", {broken})});
    manager->onAppsAdded({folder("Games", {mines})}); // the same folder from the other root

    const StartMenuItemSet items = manager->items();
    ASSERT_EQ(items.size(), 2u);
    const auto games = itemNamed(items, "Games", StartMenuItem::Group);
    ASSERT_TRUE(games);
    EXPECT_EQ(games->apps.size(), 1u) << "two folders of one name are one record";
    QStringList members;
    for (const auto& child : games->children) {
        members << child->displayName;
        EXPECT_EQ(child->parent.lock(), games);
        EXPECT_FALSE(child->icon.isEmpty());
    }
    EXPECT_EQ(members, (QStringList{"Chess", "Mines"}));
    const auto brokenGroup = itemNamed(items, "Broken", StartMenuItem::Group);
    ASSERT_TRUE(brokenGroup) << "a folder whose shortcuts all fail stays as an empty group";
    EXPECT_TRUE(brokenGroup->children.empty());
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
    const QByteArray calcIcon = manager->findSingleItem("Calc")->icon;

    manager->onAppsRemoved({calc, userEditor, classic(user + "/never-added.desktop", "Nobody")});
    StartMenuItemSet items = manager->items();
    EXPECT_FALSE(itemNamed(items, "Calc", StartMenuItem::Packaged));
    ASSERT_TRUE(itemNamed(items, "Editor", StartMenuItem::Classic)) << "the system's copy is still there";
    ASSERT_TRUE(manager->findSingleItem("Calc"));
    EXPECT_EQ(manager->findSingleItem("Calc")->icon, calcIcon) << "an uninstalled app is still found";

    // A group goes when one call empties all its members.
    manager->onAppsRemoved({folder("Games", {classic(user + "/Games/chess.desktop", "Chess")})});
    EXPECT_TRUE(itemNamed(manager->items(), "Games", StartMenuItem::Group));
    manager->onAppsRemoved({games});
    EXPECT_TRUE(itemNamed(manager->items(), "Games", StartMenuItem::Group)) << "chess was emptied by an earlier call";
    const auto tools = folder("Tools", {classic(user + "/Tools/saw.desktop", "Saw"), classic(user + "/Tools/axe.desktop", "Axe")});
    manager->onAppsAdded({tools});
    ASSERT_TRUE(itemNamed(manager->items(), "Tools", StartMenuItem::Group));
    manager->onAppsRemoved({tools});
    EXPECT_FALSE(itemNamed(manager->items(), "Tools", StartMenuItem::Group));

    // An app added again is appended again; the lookup keeps returning the older one.
    const auto again = packaged("Calc", "org.example.Calc", dir.filePath("packaged.png"));
    const auto first = manager->findSingleItem("Calc");
    manager->onAppsAdded({again});
    EXPECT_EQ(manager->findSingleItem("Calc"), first);
    EXPECT_EQ(manager->singles().size(), 3u);
}

TEST_F(StartMenuItemManagerTest, StartFillsTheCatalogueInTheBackgroundAndFollowsChanges)
{
    for (int i = 0; i < 20; ++i)
        writeAppEntry(user + QStringLiteral("/app%1.desktop").arg(i), QStringLiteral("App %1").arg(i),
                      i % 2 ? "fixture-app" : "fixture-svg");
    writeAppEntry(system + "/Office/writer.desktop", "Writer");
    writeAppEntry(dir.filePath("flatpak/org.example.Calc.desktop"), "Calculator", dir.filePath("packaged.png"));
    writeDesktopFile(exports + "/org.example.Calc.desktop",
                     {{"Type", "Application"}, {"Name", "Calculator"}, {"Icon", dir.filePath("packaged.png")},
                      {"X-Flatpak", "org.example.Calc"}});
    auto manager = makeManager();
    // Told after each batch, once its items can be found.
    std::atomic<int> batches {0};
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
    EXPECT_EQ(manager->items().size(), 22u);
    const auto office = itemNamed(manager->items(), "Office", StartMenuItem::Group);
    ASSERT_TRUE(office);
    EXPECT_EQ(office->children.size(), 1u);

    const int before = batches;
    writeAppEntry(system + "/late.desktop", "Late");
    ASSERT_TRUE(waitFor([&] { return manager->findSingleItem("Late") != nullptr; }));
    EXPECT_TRUE(waitFor([&] { return batches > before; }));
    ASSERT_TRUE(QFile::remove(system + "/late.desktop"));
    ASSERT_TRUE(waitFor([&] { return !itemNamed(manager->items(), "Late", StartMenuItem::Classic); }));
    manager.reset();
}

} // namespace
