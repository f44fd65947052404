/*
 * Tests how RemoteOpener handles a display's request to open a program by name. It finds the
 * favourites in a FavouritesStore whose names match, passes each one to an opener function, shows
 * a hint when an opening fails, and raises openingsFinished when it is done. The fixture installs
 * a recording opener that appends each target to opened and returns openSucceeds. Two tests build
 * a second RemoteOpener without that opener, so documents are opened through xdg-open, whose calls
 * are read back from a log.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "DesktopFixtures.h"
#include "FavouritesFixture.h"
#include "FavouritesStore.h"
#include "RemoteOpener.h"
#include "TestEnvironment.h"

using namespace corvane::test;

namespace {

class RemoteOpenerTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QWidget window;
    QListWidget list;
    // The store is built from dir, so declaration order matters: dir, window and list come before
    // store, store before opener, and opener before the spy.
    FavouritesStore store{&list, dir.path() + "/Records.txt"};
    RemoteOpener opener{store, &window};
    QStringList opened;
    bool openSucceeds = true;
    QSignalSpy finished{&opener, &RemoteOpener::openingsFinished};

    void SetUp() override
    {
        // The lambda reads openSucceeds each time it is called, so a test can flip it between
        // requests.
        opener.setOpener([this](const QString& target) {
            opened << target;
            return openSucceeds;
        });
    }
    // Hints left visible by one test would otherwise show up in the next test's visibleHints.
    void TearDown() override { closeHints(); }

    // A request that matches favourites, answered once their openings are through.
    void request(const QString& name)
    {
        // Comparing with the count taken before the call still works when the spy has already
        // counted earlier requests.
        const int before = finished.count();
        opener.slot_openWindowsApp(name);
        ASSERT_TRUE(waitFor([&] { return finished.count() > before; }));
    }

    // Creates a small shell script in dir and returns its path, giving a favourite a file that
    // exists.
    QString file(const QString& name)
    {
        writeTextFile(dir.path() + '/' + name, "#!/bin/sh\n");
        return dir.path() + '/' + name;
    }
};

TEST_F(RemoteOpenerTest, OpensEveryMatchingFavouriteInOrder)
{
    const QString editor = dir.path() + "/Editor.desktop";
    writeAppEntry(editor, "Editor");
    const QString link = dir.path() + "/Editor.lnk";
    QFile::link(file("editor-bin"), link);
    // Entries hold a name, a shortcut path, a target and an empty last field; matching is exact
    // and case-sensitive, so the three Editor entries open in insertion order, each by its
    // existing shortcut path, and Other is skipped.
    store.append({"Editor", editor, "/usr/bin/editor", {}});
    store.append({"Other", file("other"), dir.path() + "/other", {}});
    store.append({"Editor", file("Editor"), dir.path() + "/Editor", {}});
    store.append({"Editor", link, dir.path() + "/editor-bin", {}});

    request("Editor");
    EXPECT_EQ(opened, QStringList({editor, dir.path() + "/Editor", link}));

    // A link without a localized name is also found by its file name (the display name).
    opened.clear();
    request("Editor.lnk");
    EXPECT_EQ(opened, QStringList({link}));

    opened.clear();
    // A name that differs only in case matches nothing, opens nothing and shows no hint.
    opener.slot_openWindowsApp("editor");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(visibleHints().isEmpty());
}

TEST_F(RemoteOpenerTest, ReservedNamesBringUpTheWindowInstead)
{
    store.append({"Corvane assistant", file("Corvane assistant"), dir.path() + "/Corvane assistant", {}});
    // Each reserved name shows the hidden window and does not open the favourite stored under that
    // name.
    for (const QString& name : {QString("Corvane assistant"), QString::fromUtf8("Corvane 助手")}) {
        window.hide();
        opener.slot_openWindowsApp(name);
        EXPECT_TRUE(window.isVisible()) << name.toStdString();
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(RemoteOpener::isReservedName("Corvane assistant"));
    // The reserved-name check is case-sensitive.
    EXPECT_FALSE(RemoteOpener::isReservedName("corvane assistant"));
}

TEST_F(RemoteOpenerTest, EmptyRequestShowsAHint)
{
    // An empty name shows a hint and the window, and opens nothing.
    opener.slot_openWindowsApp(QString());
    EXPECT_EQ(visibleHints(), QStringList({"Receive empty commands from smart system ."}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(RemoteOpenerTest, VanishedShortcutOpensItsTargetAndFailuresAreReported)
{
    const QString target = file("editor-bin");
    // The shortcut lies in a folder that does not exist, so the target is opened instead.
    store.append({"Editor", dir.path() + "/gone/Editor.desktop", target, {}});
    request("Editor");
    EXPECT_EQ(opened, QStringList({target}));
    EXPECT_TRUE(visibleHints().isEmpty());

    // When the opener reports failure, the same request shows a failure hint that names the
    // favourite.
    openSucceeds = false;
    request("Editor");
    EXPECT_EQ(visibleHints(), QStringList({"Excute Editor failed"}));
}

TEST_F(RemoteOpenerTest, ADocumentWithoutAProgramForItsTypeIsReportedAsFailed)
{
    // Without setOpener this opener uses its default way of opening.
    RemoteOpener real(store, &window);
    QSignalSpy realFinished(&real, &RemoteOpener::openingsFinished);
    const QString notes = dir.path() + "/notes.unknown-type";
    writeTextFile(notes, "hello");
    store.append({"notes", notes, notes, {}});
    // The status file next to the xdg-open log sets the exit status of that program's next run;
    // the opener must treat that status as a failure.
    const QString status = standInLog("xdg-open") + ".status";
    writeTextFile(status, "3"); // no program handles this type
    real.slot_openWindowsApp("notes");
    ASSERT_TRUE(waitFor([&] { return realFinished.count() == 1; }));
    // Both files are removed so later calls to xdg-open do not pick up this status or log.
    QFile::remove(status);
    QFile::remove(standInLog("xdg-open"));
    EXPECT_EQ(visibleHints(), QStringList({"Excute notes failed"}));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(RemoteOpenerTest, GoneFavouriteNeverRunsItsKindMarker)
{
    // Programs named like the stored markers sit in the working folder: none of them may start.
    const QString previous = QDir::currentPath();
    // dir becomes the working folder, so a relative target such as dir or uwp would resolve to the
    // scripts made there.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // These executable scripts would run if a stored marker were taken as a relative program path.
    for (const QString& marker : {QString("dir"), QString("uwp")})
        QFile::setPermissions(file(marker), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    store.append({"Photos", dir.path() + "/gone-folder", "dir", {}});
    store.append({"Calculator", dir.path() + "/gone/Calculator.desktop", "uwp", {}});
    store.append({"Tool", dir.path() + "/gone/Tool.desktop", "tool-bin", {}}); // a relative target

    // Each gone favourite must end in a failure hint, and the recording opener must never be
    // called.
    for (const QString& name : {QString("Photos"), QString("Calculator"), QString("Tool")}) {
        closeHints();
        request(name);
        EXPECT_EQ(visibleHints(), QStringList({"Excute " + name + " failed"})) << name.toStdString();
    }
    EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();
    QDir::setCurrent(previous);
}

TEST_F(RemoteOpenerTest, DocumentsOpenThroughTheDesktop)
{
    // Built without setOpener, so a document is opened through xdg-open.
    RemoteOpener real(store, &window);
    const QString notes = dir.path() + "/notes.txt";
    writeTextFile(notes, "hello");
    store.append({"notes", notes, notes, {}});
    real.slot_openWindowsApp("notes");
    // The stand-in runs detached: wait for its log line.
    ASSERT_TRUE(waitFor([] { return !standInCalls(standInLog("xdg-open")).empty(); }));
    // The last logged call must carry exactly the document's path as its only argument.
    EXPECT_EQ(standInCalls(standInLog("xdg-open")).back(), QStringList({notes}));
}

} // namespace
