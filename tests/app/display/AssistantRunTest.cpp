#include <gmock/gmock.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "AssistantHostFinder.h"
#include "AssistantRun.h"
#include "DesktopFixtures.h"
#include "FavouritesStore.h"
#include "MyThread.h"
#include "PUBComClass.h"
#include "RemoteOpener.h"
#include "SerialLink.h"
#include "Waiting.h"
#include "ZentorAssistantService.h"

using namespace corvane::test;

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

AssistantRun::Setup setupFor(const QString& records, bool withService)
{
    AssistantRun::Setup setup;
    setup.recordsPath = records;
    setup.withService = withService;
    return setup;
}

// The whole run, with no window anywhere: favourites read, the hub wired, quit ending it.
TEST(AssistantRun, RunsWithoutAWindowAndQuitSavesStopsAndEndsTheLoop)
{
    QTemporaryDir folder;
    const QString records = folder.filePath("Records.txt");
    const QByteArray line = QString("APP[0]=Music#%1#dir#\n").arg(folder.path()).toUtf8();
    writeFile(records, line);
    const bool quitOnLastWindow = QApplication::quitOnLastWindowClosed();
    {
        AssistantRun run(setupFor(records, true));
        ASSERT_EQ(run.favourites().size(), 1);
        ASSERT_NE(run.serialLink(), nullptr);
        ASSERT_NE(g_hostFinderNew, nullptr);
        EXPECT_EQ(g_hostFinderNew, &run.service()->hostFinder());

        // The display's open request reaches the opener through the hub.
        QStringList opened;
        run.remoteOpener().setOpener([&](const QString& target) {
            opened << target;
            return true;
        });
        QSignalSpy finished(&run.remoteOpener(), &RemoteOpener::openingsFinished);
        emit g_pubCom.signal_openWindowsApp("Music");
        EXPECT_TRUE(waitFor([&] { return finished.count() == 1; }, 60000));
        EXPECT_EQ(opened, QStringList{folder.path()});

        writeFile(records, "written elsewhere\n");
        QSignalSpy quitting(&run, &AssistantRun::quitting);
        QTimer::singleShot(0, &run, &AssistantRun::quit);
        QObject guard;
        QTimer::singleShot(120000, &guard, [] { QCoreApplication::exit(2); }); // never reached when it works
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_EQ(quitting.count(), 1);
        EXPECT_EQ(readFile(records), line);
        EXPECT_EQ(run.favourites().size(), 0);
        EXPECT_TRUE(run.serialLink()->writerThread()->isFinished());
    }
    EXPECT_EQ(g_hostFinderNew, nullptr);
    EXPECT_EQ(QApplication::quitOnLastWindowClosed(), quitOnLastWindow);
}

TEST(AssistantRun, AListAttachedLaterShowsTheFavouritesAndStaysInStep)
{
    QTemporaryDir folder;
    const QString records = folder.filePath("Records.txt");
    writeFile(records, QString("APP[0]=Music#%1#dir#\nAPP[1]=Films#%1#dir#\n").arg(folder.path()).toUtf8());
    AssistantRun::Setup setup = setupFor(records, false);
    setup.withSerialLink = false;
    AssistantRun run(setup);
    EXPECT_EQ(run.serialLink(), nullptr);
    {
        QListWidget list;
        run.favourites().attachList(&list);
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(0)->text(), "Music");
        EXPECT_EQ(list.item(1)->toolTip(), folder.path());
        run.favourites().removeAt(0);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.item(0)->text(), "Films");
    }
    // The list has gone with its window; the run goes on.
    run.favourites().append({"Books", folder.path(), "dir", {}});
    EXPECT_EQ(run.favourites().size(), 2);
}

TEST(AssistantRun, PackagedFavouritesTakeTheCatalogueIconOnceTheScanFindsThem)
{
    QTemporaryDir folder;
    const QString entry = folder.filePath("org.example.Late.desktop");
    writeDesktopFile(entry, {{"Type", "Application"}, {"Name", "Late app"}, {"Exec", "flatpak run org.example.Late"},
                             {"X-Flatpak", "org.example.Late"}});
    writeFile(folder.filePath("Records.txt"), QString("APP[0]=Late app#%1#uwp#\n").arg(entry).toUtf8());
    AssistantRun run(setupFor(folder.filePath("Records.txt"), true));
    ASSERT_EQ(run.favourites().size(), 1);
    const auto centre = [&] {
        return run.favourites().at(0)._fileIcon.pixmap(64, 64).toImage().pixelColor(32, 32);
    };
    ASSERT_NE(centre(), QColor(Qt::red));

    // Installed only now, so the catalogue finds it well after the favourites were read.
    writePng(folder.filePath("late.png"), 64, Qt::red);
    writeDesktopFile(dataHome() + "/flatpak/exports/share/applications/org.example.Late.desktop",
                     {{"Type", "Application"}, {"Name", "Late app"}, {"Icon", folder.filePath("late.png")},
                      {"Exec", "flatpak run org.example.Late"}, {"X-Flatpak", "org.example.Late"}});
    EXPECT_TRUE(waitFor([&] { return centre() == QColor(Qt::red); }, 120000));
}

} // namespace
