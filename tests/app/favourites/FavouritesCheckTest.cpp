#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "DesktopFixtures.h"
#include <QTimer>

#include "DebugCapture.h"
#include "FavouritesCheck.h"
#include "FavouritesStore.h"

namespace {

class FavouritesCheckTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QListWidget list;
    FavouritesStore store{&list, dir.path() + "/Records.txt"};
    QStringList asked;
    int answer = 0;
    FavouritesCheck check{store, [this](const FavouriteInfo& f) { asked << f._fileName; return answer; }};

    QString touch(const QString& name)
    {
        const QString path = dir.path() + '/' + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    QString folder(const QString& name)
    {
        QDir(dir.path()).mkpath(name);
        return dir.path() + '/' + name;
    }
    QStringList names() const
    {
        QStringList out;
        for (const FavouriteInfo& f : store.g_appInfoVector())
            out << f._fileName;
        return out;
    }
};

TEST_F(FavouritesCheckTest, RemovesVanishedFavouritesOfEveryKindWhenConfirmed)
{
    const QString uwp = touch("calc.desktop");
    const QString shortcut = touch("editor.desktop");
    const QString program = touch("editor");
    const QString dirPath = folder("docs");
    store.append({"Keep", touch("keep"), dir.path() + "/keep", {}});
    store.append({"Calc", uwp, "uwp", {}});
    store.append({"Docs", dirPath, "dir", {}});
    store.append({"Editor", shortcut, program, {}});
    store.append({"Last", touch("last"), dir.path() + "/last", {}});

    check.checkdelectapp();
    EXPECT_TRUE(asked.isEmpty());

    QFile::remove(uwp);
    QDir(dirPath).removeRecursively();
    QFile::remove(program); // the shortcut itself remains
    corvane::test::DebugCapture debug;
    check.checkdelectapp();
    // One save for the pass, however many went.
    EXPECT_EQ(debug.count("WriteRecords()------>"), 1);

    // Three consecutive entries go in one run.
    EXPECT_EQ(asked, QStringList({"Calc", "Docs", "Editor"}));
    EXPECT_EQ(names(), QStringList({"Keep", "Last"}));
    EXPECT_EQ(list.count(), 2);
    QListWidget reloaded;
    FavouritesStore fromFile(&reloaded, store.recordsPath());
    fromFile.ReadRecords({});
    EXPECT_EQ(fromFile.size(), 2);
}

TEST_F(FavouritesCheckTest, KeepsFavouritesTheDisplayDidNotConfirm)
{
    store.append({"Gone", dir.path() + "/gone", dir.path() + "/gone", {}});
    answer = -1;
    corvane::test::DebugCapture debug;
    check.checkdelectapp();
    check.checkdelectapp();
    EXPECT_EQ(debug.count("WriteRecords()------>"), 0);
    EXPECT_EQ(asked, QStringList({"Gone", "Gone"}));
    EXPECT_EQ(names(), QStringList({"Gone"}));
}

TEST_F(FavouritesCheckTest, TimerExistsOnlyAfterConnectingAndIsNeverDoubled)
{
    FavouritesCheck fast(store, [](const FavouriteInfo&) { return 0; }, nullptr, 20);
    fast.slot_Timerstop();
    fast.slot_Timerstop();
    EXPECT_EQ(fast.timer(), nullptr);

    fast.slot_TimerCheckdeleteapp();
    QTimer* timer = fast.timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    fast.slot_Timerstop();
    EXPECT_FALSE(timer->isActive());
    fast.slot_TimerCheckdeleteapp();
    fast.slot_TimerCheckdeleteapp();
    EXPECT_EQ(fast.timer(), timer);
    EXPECT_EQ(fast.findChildren<QTimer*>().size(), 1);
    EXPECT_EQ(timer->interval(), 20);

    store.append({"Gone", dir.path() + "/gone", dir.path() + "/gone", {}});
    EXPECT_TRUE(corvane::test::waitFor([&] { return store.size() == 0; }));
}

TEST_F(FavouritesCheckTest, DefaultPeriodIsFiveSeconds)
{
    check.slot_TimerCheckdeleteapp();
    ASSERT_NE(check.timer(), nullptr);
    EXPECT_EQ(check.timer()->interval(), 5000);
}

} // namespace
