/*
 * Tests drag-and-drop intake of favourites. Each test builds real files, folders, symlinks and
 * desktop entries in a temporary folder. drop() wraps their paths as file URLs in a drop event and
 * hands it straight to the intake. The test then checks the store's entries, the list widget, what
 * was offered to the recording display and which hint dialogs are on screen. The fields are
 * declared in dependency order: the store takes the list and folder, the upload takes the store
 * and the display's callbacks, and the intake takes both.
 */
#include <gmock/gmock.h>

#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "DesktopFixtures.h"
#include "DropIntake.h"
#include "FavouritesCheck.h"
#include "FavouritesFixture.h"
#include "FavouritesStore.h"
#include "FavouritesUpload.h"

using namespace corvane::test;

namespace {

class DropIntakeTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QWidget window;
    QListWidget list;
    // The records file sits inside the temporary folder, so every test starts with no saved
    // favourites.
    FavouritesStore store{&list, dir.path() + "/Records.txt"};
    RecordingDisplay display;
    // The callbacks from display.items() capture the display itself. The display is declared
    // before the upload, so it outlives it.
    FavouritesUpload upload{store, display.items(), &window};
    DropIntake intake{store, upload};

    void SetUp() override { upload.setWaitForProgress(false); }
    // closeHints deletes every hint dialog. Without it, dialogs left by one test would be counted
    // by visibleHints in the next.
    void TearDown() override { closeHints(); }

    QString path(const QString& name) const { return dir.path() + '/' + name; }
    // Writes a shell script and gives only its owner read, write and execute, so the file is an
    // executable program. Returns its path.
    QString program(const QString& name)
    {
        writeTextFile(path(name), "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path(name);
    }
    QString folder(const QString& name)
    {
        QDir(dir.path()).mkpath(name);
        return path(name);
    }
    // The URLs keep the order of the paths, which is the order the favourites are expected in. The
    // event is delivered directly, with no real drag behind it.
    void drop(const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        QMimeData mime;
        mime.setUrls(urls);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        intake.dropEvent(&event);
    }
    // Joins name, path and target as "name|path|target", so a whole result is compared in one
    // expectation.
    QStringList favourites() const
    {
        QStringList out;
        for (const FavouriteInfo& f : store.g_appInfoVector())
            out << f._fileName + "|" + f._filePath + "|" + f._fileTarget;
        return out;
    }
};

TEST_F(DropIntakeTest, EveryKindBecomesTheRightFavourite)
{
    const QString docs = folder("Docs");
    const QString projects = folder("Projects");
    // A symlink to a folder is expected to become the folder itself: its own name and path, with
    // the target "dir".
    QFile::link(projects, path("ProjectsLink"));
    const QString tool = program("mytool");
    // A plain text file whose name merely contains ".exe" is accepted. Its name loses the last
    // suffix, giving "tool.exe", and it is its own target.
    writeTextFile(path("tool.exe.txt"), "not really a program");
    writeAppEntry(path("Editor.desktop"), "Editor", "fixture-app", tool);
    const QString music = folder("Music");
    // A Link-type entry pointing at a folder becomes the folder, named "Music", with the folder
    // path as its target rather than "dir".
    writeDesktopFile(path("MusicLink.desktop"), {{"Type", "Link"}, {"Name", "My music"}, {"URL", "file://" + music}});
    // A symlink to a program keeps the link's name and path but takes the program as its target.
    QFile::link(tool, path("run-tool"));
    writeDesktopFile(path("org.example.Calc.desktop"), {{"Type", "Application"}, {"Name", "Calculator"},
                                                        {"Exec", "flatpak run org.example.Calc"},
                                                        {"X-Flatpak", "org.example.Calc"}});
    // findUWPMenuItems looks items up by display name in packaged. The entry named "Calculator" is
    // therefore found, and this very object must be what is sent.
    auto calc = std::make_shared<StartMenuItem>();
    calc->displayName = "Calculator";
    display.packaged["Calculator"] = calc;

    drop({docs, path("ProjectsLink"), tool, path("tool.exe.txt"), path("Editor.desktop"), path("MusicLink.desktop"),
          path("run-tool"), path("org.example.Calc.desktop")});

    EXPECT_EQ(favourites(), QStringList({
                                "Docs|" + docs + "|dir",
                                "Projects|" + projects + "|dir",
                                "mytool|" + tool + "|" + tool,
                                "tool.exe|" + path("tool.exe.txt") + "|" + path("tool.exe.txt"),
                                "Editor|" + path("Editor.desktop") + "|" + tool,
                                "Music|" + music + "|" + music,
                                "run-tool|" + path("run-tool") + "|" + tool,
                                "Calculator|" + path("org.example.Calc.desktop") + "|uwp",
                            }));
    EXPECT_TRUE(visibleHints().isEmpty());
    // One add call per dropped item, in drop order. Index 4 is the Editor entry and index 7 the
    // packaged app.
    ASSERT_EQ(display.added.size(), 8u);
    // The packaged app goes as the catalogue's item; the others as made from the dropped path.
    EXPECT_EQ(display.added[7].at(0), calc);
    EXPECT_EQ(display.added[4].at(0)->displayName, "Editor");
    EXPECT_EQ(list.count(), 8);
    EXPECT_EQ(list.item(4)->toolTip(), path("Editor.desktop"));
    EXPECT_EQ(list.currentRow(), -1);

    // A second store reading the same file sees all eight entries, so the drop also saved them.
    QListWidget reloaded;
    FavouritesStore fromFile(&reloaded, store.recordsPath());
    fromFile.ReadRecords({});
    EXPECT_EQ(fromFile.size(), 8);
}

TEST_F(DropIntakeTest, UnsupportedFilesAndDuplicatesAreRefusedWithAHint)
{
    const QString docs = folder("Docs");
    // This file is refused even though its name ends in ".Exe". It is one of the three "not
    // supported" hints expected below.
    writeTextFile(path("TOOL.Exe"), "x");
    writeTextFile(path("notes.txt"), "x");
    // A Link entry pointing at a plain file is refused, as is the Application entry whose Exec
    // names no existing program.
    writeDesktopFile(path("Notes.desktop"), {{"Type", "Link"}, {"Name", "Notes"}, {"URL", "file://" + path("notes.txt")}});
    writeDesktopFile(path("Broken.desktop"), {{"Type", "Application"}, {"Name", "Broken"}, {"Exec", "no-such-program-here"}});
    const QString tool = program("mytool");

    // The same folder appears twice in one drop. The second copy gets the "already in the list"
    // hint rather than a second entry.
    drop({path("TOOL.Exe"), docs, path("Notes.desktop"), docs, path("Broken.desktop"), tool});

    EXPECT_EQ(favourites(), QStringList({"Docs|" + docs + "|dir", "mytool|" + tool + "|" + tool}));
    const QString unsupported = "Format not supported. You can add .exe and file folder only .";
    // The matcher ignores order because visibleHints returns the dialogs in no fixed order.
    EXPECT_THAT(visibleHints(), testing::UnorderedElementsAre(unsupported, unsupported, unsupported,
                                                              "The item is already in the list ."));
    EXPECT_EQ(display.added.size(), 2u);
}

TEST_F(DropIntakeTest, AFullListRefusesTheDropWithAHint)
{
    // append bypasses the display, so nothing is offered before the drop.
    for (int i = 0; i < FavouritesStore::kMaxFavourites; ++i)
        store.append({QString::number(i), path(QString::number(i)), "dir", {}});
    drop({folder("Docs")});
    EXPECT_EQ(store.size(), FavouritesStore::kMaxFavourites);
    EXPECT_TRUE(display.added.empty());
    // The hint states the limit in words, not by reading kMaxFavourites.
    EXPECT_EQ(visibleHints(), QStringList({"The list holds at most 200 favourites. Remove one first."}));
}

TEST_F(DropIntakeTest, FolderReachedThroughALinkIsADuplicateOfTheFolder)
{
    const QString projects = folder("Projects");
    QFile::link(projects, path("ProjectsLink"));
    // The link stores the folder's own path, as the first test shows, so dropping the folder
    // afterwards counts as a duplicate.
    drop({path("ProjectsLink")});
    drop({projects});
    EXPECT_EQ(store.size(), 1);
    EXPECT_EQ(visibleHints(), QStringList({"The item is already in the list ."}));
}

TEST_F(DropIntakeTest, AShortcutToAFolderGoesByTheFolderNameWhereverItIsSent)
{
    // Drop, send-all, trash and the vanished-file check must all name the same item, or the
    // display keeps one that can never be withdrawn.
    const QString projects = folder("Projects");
    QFile::link(projects, path("ProjectsLink"));
    writeDesktopFile(path("Work.desktop"), {{"Type", "Link"}, {"Name", "My work"}, {"URL", "file://" + projects}});
    // Removals found by the check go through removeFavourite, so they appear in display.removed.
    FavouritesCheck check(store, [this](const FavouriteInfo& f) { return upload.removeFavourite(f); });
    for (const QString& shortcut : {path("ProjectsLink"), path("Work.desktop")}) {
        SCOPED_TRACE(shortcut.toStdString());
        display.added.clear();
        display.removed.clear();
        // Each round recreates the folder, because the previous round deleted it.
        QDir(projects).mkpath(".");

        drop({shortcut});
        ASSERT_EQ(store.size(), 1);
        // Send-all publishes the stored entry again, which gives the second "Projects" among the
        // added names.
        upload.slot_TcpconnectSendallapp();
        ASSERT_TRUE(corvane::test::checkPass(check));
        EXPECT_EQ(store.size(), 1); // the folder is there
        // Trashing by the name "Projects" finds the entry only if it was stored under the folder's
        // name, not the link's or "My work".
        upload.slot_deleteAppFromVectorM40("Projects");
        EXPECT_EQ(store.size(), 0);

        drop({shortcut});
        ASSERT_EQ(store.size(), 1);
        // With the folder gone, the next pass withdraws the entry. That is the second removed
        // name.
        QDir(projects).removeRecursively();
        ASSERT_TRUE(corvane::test::checkPass(check));
        EXPECT_EQ(store.size(), 0);

        EXPECT_EQ(display.addedNames(), QStringList({"Projects", "Projects", "Projects"}));
        EXPECT_EQ(display.removedNames(), QStringList({"Projects", "Projects"}));
    }
}

TEST_F(DropIntakeTest, NothingJoinsWhenTheDisplayRefuses)
{
    store.append({"Keep", path("keep"), path("keep"), {}});
    ASSERT_TRUE(store.WriteRecords());
    // Only the first add is refused. Later calls find the queue empty and get 0.
    display.addResults = {-1};
    const QString tool = program("mytool");
    // The second name is 51 characters long. It is refused before any add call, so neither program
    // joins.
    drop({tool, program(QString(51, 'n'))});

    EXPECT_EQ(favourites(), QStringList({"Keep|" + path("keep") + "|" + path("keep")}));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(display.added.size(), 1u); // the long name was never offered
    QFile records(store.recordsPath());
    ASSERT_TRUE(records.open(QIODevice::ReadOnly));
    // The records file still holds exactly the one line saved earlier, so a refused drop writes
    // nothing.
    EXPECT_EQ(records.readAll(), "APP[0]=Keep#" + path("keep").toUtf8() + "#" + path("keep").toUtf8() + "#\n");
}

TEST_F(DropIntakeTest, DragsWithoutFilesChangeNothing)
{
    QMimeData mime;
    mime.setText("an item of the list");
    // A move-action drag carrying only text is accepted on enter. The drop that follows, having no
    // URLs, adds nothing and shows no hint.
    QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    intake.dragEnterEvent(&enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    intake.dropEvent(&event);
    EXPECT_EQ(store.size(), 0);
    EXPECT_TRUE(display.added.empty());
    EXPECT_TRUE(visibleHints().isEmpty());
}

} // namespace
