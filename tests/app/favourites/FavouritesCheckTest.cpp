/*
 * Tests the existence check that removes favourites whose files have gone. Each test fills a store
 * backed by a temporary records file, deletes some targets, and runs passes with checkPass, which
 * starts a pass and waits for passFinished. The callback records each name it is asked about and
 * returns answer; in these tests only 0 leads to removal. A derived fixture supplies a fake mount
 * table and a reachability function through platform::VolumeContext, so a drive can appear
 * unplugged or a share can hang.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "DesktopFixtures.h"
#include <QTimer>

#include <atomic>
#include <memory>

#include "DebugCapture.h"
#include "FavouritesCheck.h"
#include "FavouritesFixture.h"
#include "FavouritesStore.h"
#include "FixtureTree.h"

namespace {

class FavouritesCheckTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QListWidget list;
    FavouritesStore store{&list, dir.path() + "/Records.txt"};
    QStringList asked;
    int answer = 0;
    // answer starts at 0, so every name asked about is removed unless a test sets another value.
    FavouritesCheck check{store, [this](const FavouriteInfo& f) { asked << f._fileName; return answer; }};

    // Opening with WriteOnly creates an empty file. The file is closed when f leaves scope, and
    // its path is returned.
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
    // One entry of each kind: a "uwp" entry checked by its path, a "dir" entry by its folder, a
    // shortcut by its target program, and plain files by their own path.
    const QString uwp = touch("calc.desktop");
    const QString shortcut = touch("editor.desktop");
    const QString program = touch("editor");
    const QString dirPath = folder("docs");
    store.append({"Keep", touch("keep"), dir.path() + "/keep", {}});
    store.append({"Calc", uwp, "uwp", {}});
    store.append({"Docs", dirPath, "dir", {}});
    store.append({"Editor", shortcut, program, {}});
    store.append({"Last", touch("last"), dir.path() + "/last", {}});

    ASSERT_TRUE(corvane::test::checkPass(check));
    EXPECT_TRUE(asked.isEmpty());

    QFile::remove(uwp);
    QDir(dirPath).removeRecursively();
    // Editor is still asked about after this, so a shortcut entry depends on its target, not on
    // the shortcut file.
    QFile::remove(program); // the shortcut itself remains
    corvane::test::DebugCapture debug;
    ASSERT_TRUE(corvane::test::checkPass(check));
    // One save for the pass, however many went.
    EXPECT_EQ(debug.count("WriteRecords()------>"), 1);

    // Three consecutive entries go in one run.
    EXPECT_EQ(asked, QStringList({"Calc", "Docs", "Editor"}));
    // The list widget and the saved file both shrink to match the vector.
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
    // A refusal keeps the entry. It is asked about again on the next pass, and nothing is saved.
    answer = -1;
    corvane::test::DebugCapture debug;
    ASSERT_TRUE(corvane::test::checkPass(check));
    ASSERT_TRUE(corvane::test::checkPass(check));
    EXPECT_EQ(debug.count("WriteRecords()------>"), 0);
    EXPECT_EQ(asked, QStringList({"Gone", "Gone"}));
    EXPECT_EQ(names(), QStringList({"Gone"}));
}

TEST_F(FavouritesCheckTest, TimerExistsOnlyAfterConnectingAndIsNeverDoubled)
{
    // The fourth argument is the period in milliseconds, as the interval check below shows.
    FavouritesCheck fast(store, [](const FavouriteInfo&) { return 0; }, nullptr, 20);
    // Stopping before any start still leaves no timer.
    fast.slot_Timerstop();
    fast.slot_Timerstop();
    EXPECT_EQ(fast.timer(), nullptr);

    fast.slot_TimerCheckdeleteapp();
    QTimer* timer = fast.timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    fast.slot_Timerstop();
    EXPECT_FALSE(timer->isActive());
    // Repeated starts reuse the same timer. findChildren confirms only one QTimer is parented to
    // the check.
    fast.slot_TimerCheckdeleteapp();
    fast.slot_TimerCheckdeleteapp();
    EXPECT_EQ(fast.timer(), timer);
    EXPECT_EQ(fast.findChildren<QTimer*>().size(), 1);
    EXPECT_EQ(timer->interval(), 20);

    // With the 20 ms timer running, an entry added later is removed without an explicit pass.
    store.append({"Gone", dir.path() + "/gone", dir.path() + "/gone", {}});
    EXPECT_TRUE(corvane::test::waitFor([&] { return store.size() == 0; }));
}

// Favourites on a drive that is unplugged or a share that does not answer: the check is told
// through the volume seam which roots are away, and the mount table says where the drive is.
class AwayDriveTest : public FavouritesCheckTest {
protected:
    AwayDriveTest()
    {
        // The fake mount table puts a second device at stick, so favourites under stick belong to
        // that root and the others to "/".
        tree.write("proc/self/mounts", "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " + stick.toUtf8() + " vfat rw 0 0\n");
        QDir().mkpath(stick);
    }
    platform::VolumeContext volumes()
    {
        platform::VolumeContext context;
        context.system.procRoot = tree.root("proc");
        // Counts every call and reports stick unreachable for as long as stickAway is set.
        context.rootReachable = [this](const std::string& root) {
            ++asks;
            return !(stickAway && QString::fromStdString(root) == stick);
        };
        return context;
    }

    corvane::test::FixtureTree tree;
    const QString stick = dir.path() + "/stick";
    // Both values are atomic because the reachability function can run while the test thread is
    // elsewhere, as the hanging-share test shows.
    std::atomic<bool> stickAway{true};
    std::atomic<int> asks{0};
};

TEST_F(AwayDriveTest, KeepsFavouritesOfADriveThatIsAwayUntilItIsBack)
{
    FavouritesCheck away(store, [this](const FavouriteInfo& f) { asked << f._fileName; return 0; }, nullptr, 5000,
                         volumes());
    const QString slides = stick + "/slides.odp";
    store.append({"Slides", slides, slides, {}});
    store.append({"Photos", stick + "/photos", "dir", {}});
    store.append({"Viewer", stick + "/viewer.desktop", "uwp", {}});
    // This entry lies on the reachable root and its target is missing, so it is asked about even
    // while the stick is away.
    store.append({"Uninstalled", dir.path() + "/gone.desktop", dir.path() + "/gone", {}});
    corvane::test::DebugCapture debug;

    ASSERT_TRUE(corvane::test::checkPass(away));
    EXPECT_EQ(asked, QStringList({"Uninstalled"})) << "a program gone from a drive that is there still goes";
    EXPECT_EQ(names(), QStringList({"Slides", "Photos", "Viewer"}));
    // Two roots, "/" and stick, give two calls, however many favourites sit under each.
    EXPECT_EQ(asks.load(), 2) << "each root is asked once per pass";
    ASSERT_TRUE(corvane::test::checkPass(away));
    EXPECT_EQ(names(), QStringList({"Slides", "Photos", "Viewer"}));
    EXPECT_EQ(debug.count("cannot be reached"), 1) << "said once while the drive stays away";

    // The stick is back with the slides only: the others are gone for good.
    stickAway = false;
    // Only the slides file exists on the returned stick, so Photos and Viewer are now asked about
    // and removed.
    touch("stick/slides.odp");
    ASSERT_TRUE(corvane::test::checkPass(away));
    EXPECT_EQ(names(), QStringList({"Slides"}));
    EXPECT_EQ(asked, QStringList({"Uninstalled", "Photos", "Viewer"}));
    EXPECT_EQ(debug.count("can be reached again"), 1);
}

TEST_F(AwayDriveTest, AShareThatDoesNotAnswerHoldsUpNeitherTheWindowNorTheProgramsEnd)
{
    auto hang = std::make_shared<corvane::test::Hang>();
    auto returned = std::make_shared<std::atomic<bool>>(false);
    platform::VolumeContext context = volumes();
    // Blocks in hang->pass() until release, then marks that it returned.
    context.rootReachable = [hang, returned](const std::string&) {
        hang->pass();
        *returned = true;
        return false;
    };
    auto slow = std::make_unique<FavouritesCheck>(store, [this](const FavouriteInfo& f) { asked << f._fileName; return 0; },
                                                  nullptr, 5000, context);
    store.append({"Slides", stick + "/slides.odp", stick + "/slides.odp", {}});

    slow->checkdelectapp(); // returns while the share keeps the pass waiting
    ASSERT_TRUE(corvane::test::waitFor([&] { return hang->entered(); }));
    EXPECT_TRUE(slow->passRunning());
    // The second call comes while the first pass is still blocked, and no call is added.
    slow->checkdelectapp(); // no second pass joins the first
    store.append({"Notes", touch("notes.txt"), dir.path() + "/notes.txt", {}});
    EXPECT_EQ(store.size(), 2) << "the list goes on changing meanwhile";

    slow.reset(); // the program ends: no wait for the share
    hang->release();
    ASSERT_TRUE(corvane::test::waitFor([&] { return returned->load(); }));
    // After the release, processing events asks about nothing and leaves the store as it was. A
    // pass that ends after its check is destroyed applies no result.
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(store.size(), 2);
}

TEST_F(FavouritesCheckTest, DefaultPeriodIsFiveSeconds)
{
    // Created without a period, the check uses 5000 ms.
    check.slot_TimerCheckdeleteapp();
    ASSERT_NE(check.timer(), nullptr);
    EXPECT_EQ(check.timer()->interval(), 5000);
}

} // namespace
