/*
 * Tests AssistantRun, which assembles the application without a window from a Setup. It creates
 * the favourites store read from a records file, an optional serial link, an optional service with
 * its host finder, a remote opener and a LinkState fed by signals of the global g_pubCom hub.
 * Tests emit hub signals and turn the event loop, or post only the run's queued calls. Then they
 * check favourites, opened targets, visible HintDialogs and the "link state:" lines seen by
 * DebugCapture. SettingMac is a singleton, so each test that depends on it sets the remembered MAC
 * first.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "AssistantHostFinder.h"
#include "AssistantRun.h"
#include "DebugCapture.h"
#include "DesktopFixtures.h"
#include "HintDialog.h"
#include "FavouritesStore.h"
#include "MyThread.h"
#include "PUBComClass.h"
#include "RemoteOpener.h"
#include "SerialLink.h"
#include "SettingMac.h"
#include "TestEnvironment.h"
#include "Waiting.h"
#include "ZentorAssistantService.h"

using namespace corvane::test;

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file yields a marker instead of empty bytes, so a failed comparison shows why.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Only the records path and the service flag are set, and every other Setup field keeps its
// default.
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
    // Saved so that the last check can show the run restores this application-wide flag when it is
    // destroyed.
    const bool quitOnLastWindow = QApplication::quitOnLastWindowClosed();
    {
        AssistantRun run(setupFor(records, true));
        ASSERT_EQ(run.favourites().size(), 1);
        ASSERT_NE(run.serialLink(), nullptr);
        ASSERT_NE(g_hostFinderNew, nullptr);
        // With the service, the global host finder pointer is that service's finder. After the run
        // is destroyed it is null again.
        EXPECT_EQ(g_hostFinderNew, &run.service()->hostFinder());

        // The display's open request reaches the opener through the hub.
        QStringList opened;
        // The opener is replaced by one that records the target and reports success, so nothing is
        // launched.
        run.remoteOpener().setOpener([&](const QString& target) {
            opened << target;
            return true;
        });
        QSignalSpy finished(&run.remoteOpener(), &RemoteOpener::openingsFinished);
        // The request names the favourite "Music", and what reaches the opener is that entry's
        // path field.
        emit g_pubCom.signal_openWindowsApp("Music");
        EXPECT_TRUE(waitFor([&] { return finished.count() == 1; }, 60000));
        EXPECT_EQ(opened, QStringList{folder.path()});

        // The file is overwritten before quitting. Finding the original line afterwards shows that
        // quit writes the in-memory favourites back.
        writeFile(records, "written elsewhere\n");
        QSignalSpy quitting(&run, &AssistantRun::quitting);
        // Queued with zero delay, so quit runs inside exec, and the exit code of the loop can be
        // checked.
        QTimer::singleShot(0, &run, &AssistantRun::quit);
        QObject guard;
        // If quit never ends the loop, exec returns 2 after two minutes instead of hanging.
        // Destroying guard at the end of the scope cancels the timer.
        QTimer::singleShot(120000, &guard, [] { QCoreApplication::exit(2); }); // never reached when it works
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_EQ(quitting.count(), 1);
        EXPECT_EQ(readFile(records), line);
        // After quit the favourites are empty and the serial writer thread has finished.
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
    // Without a serial link, serialLink() returns null and the rest of the run still works.
    setup.withSerialLink = false;
    AssistantRun run(setup);
    EXPECT_EQ(run.serialLink(), nullptr);
    {
        QListWidget list;
        // Attaching a list fills it at once from the entries that are already loaded, and later
        // removals are mirrored in it.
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
    // The record points at this desktop file with target "uwp". At first its icon is not the red
    // one the later scan brings.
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
    // Only this later entry under the data home's flatpak exports carries the red icon, so a red
    // centre pixel proves the catalogue scan replaced the icon.
    writeDesktopFile(dataHome() + "/flatpak/exports/share/applications/org.example.Late.desktop",
                     {{"Type", "Application"}, {"Name", "Late app"}, {"Icon", folder.filePath("late.png")},
                      {"Exec", "flatpak run org.example.Late"}, {"X-Flatpak", "org.example.Late"}});
    EXPECT_TRUE(waitFor([&] { return centre() == QColor(Qt::red); }, 120000));
}

// A run whose serial port never opens and that has no service: the hub alone moves its state.
AssistantRun::Setup unopenableSerialSetup(const QTemporaryDir& folder)
{
    AssistantRun::Setup setup = setupFor(folder.filePath("Records.txt"), false);
    // A port from the fixtures that cannot be opened, so the serial side reports a fault on its
    // own.
    setup.serialPort = unopenableSerialPort();
    return setup;
}

QStringList visibleHintTexts()
{
    QStringList texts;
    // Only visible HintDialogs count, and each one's text is read from its child label named
    // "textLabel".
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* hint = qobject_cast<HintDialog*>(top); hint && hint->isVisible())
            texts << hint->findChild<QLabel*>("textLabel")->text();
    return texts;
}

void closeHints()
{
    // Closes every hint so that none is left over for the next case or test.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<HintDialog*>(top))
            top->close();
}

TEST(AssistantRunLinkState, FollowsTheHubAndLogsOneLinePerChange)
{
    QTemporaryDir folder;
    // The MAC is remembered before the run is built, so the first state line names it as the last
    // run's MAC.
    SettingMac::instance().setMac("2:0:76:10:94:1"); // remembered, so no hint gets in the way
    DebugCapture debug;
    AssistantRun run(unopenableSerialSetup(folder));
    const QString port = run.serialLink()->device();
    const auto stateLines = [&] { return debug.lines().filter(QRegularExpression("^link state: ")); };
    QSignalSpy changes(&run, &AssistantRun::linkStateChanged);

    // The state at start, from what the parts know already.
    ASSERT_EQ(stateLines().size(), 1) << debug.lines().join('\n').toStdString();
    EXPECT_THAT(stateLines()[0].toStdString(),
                testing::StartsWith(("link state: serial-unavailable serial " + port + " not available (" + port).toStdString()));
    EXPECT_THAT(stateLines()[0].toStdString(), testing::EndsWith("; display MAC unknown (last run's 2:0:76:10:94:1); "
                                                                 "discovery idle; link not up yet; nothing published yet"));
    EXPECT_EQ(run.linkState().word(), LinkState::Word::SerialUnavailable);

    const QDateTime at(QDate(2024, 5, 6), QTime(7, 8, 9));
    struct Step {
        const char* what;
        std::function<void()> raise;
        LinkState::Word word;
        std::string detail; // in the new line; empty: nothing changed, no line
    };
    // Each step emits one hub signal. A repeated identical signal ("again", "the same way") must
    // add no line and no linkStateChanged, even when its time differs. Detail is a substring of
    // the new line.
    const Step steps[] = {
        {"MAC", [] { emit g_pubCom.signal_displayMacKnown("2:0:76:10:94:7"); }, LinkState::Word::Searching,
         "link state: searching serial "},
        {"discovery on", [&] { emit g_pubCom.signal_discoveryChanged(true, at); }, LinkState::Word::Searching,
         "; display MAC 2:0:76:10:94:7; discovery looking since 2024-05-06 07:08:09;"},
        {"discovery on again", [&] { emit g_pubCom.signal_discoveryChanged(true, at); }, LinkState::Word::Searching, ""},
        {"discovery off", [] { emit g_pubCom.signal_discoveryChanged(false, {}); }, LinkState::Word::Searching,
         "; discovery idle;"},
        {"connected", [&] { emit g_pubCom.signal_linkConnected("192.168.1.20", 5000, at); }, LinkState::Word::Connected,
         "link state: connected serial "},
        {"published", [&] { emit g_pubCom.signal_favouritesPublished(4, at.addSecs(1)); }, LinkState::Word::Connected,
         "; link to 192.168.1.20:5000 since 2024-05-06 07:08:09; last publish 4 favourites at 2024-05-06 07:08:10"},
        {"dropped", [&] { emit g_pubCom.signal_linkDropped("connection to 192.168.1.20:5000 lost, read: End of file", at.addSecs(60)); },
         LinkState::Word::Searching,
         "; link down since 2024-05-06 07:09:09 (connection to 192.168.1.20:5000 lost, read: End of file);"},
        {"dropped again the same way",
         [&] { emit g_pubCom.signal_linkDropped("connection to 192.168.1.20:5000 lost, read: End of file", at.addSecs(90)); },
         LinkState::Word::Searching, ""},
        {"serial opens", [&] { emit g_pubCom.signal_serialLineChanged(port, true, {}); }, LinkState::Word::Searching,
         "link state: searching serial " + port.toStdString() + " open; "},
        {"serial opens again", [&] { emit g_pubCom.signal_serialLineChanged(port, true, {}); }, LinkState::Word::Searching,
         ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int lines = stateLines().size();
        const int changed = changes.count();
        step.raise();
        // Queued even from this thread: nothing changes until the event loop delivers it.
        EXPECT_EQ(stateLines().size(), lines);
        // Delivers only the queued slot calls posted to run, which apply the change, without
        // turning the whole event loop.
        QCoreApplication::sendPostedEvents(&run, QEvent::MetaCall);
        EXPECT_EQ(run.linkState().word(), step.word);
        ASSERT_EQ(stateLines().size(), lines + (step.detail.empty() ? 0 : 1)) << stateLines().join('\n').toStdString();
        EXPECT_EQ(changes.count(), changed + (step.detail.empty() ? 0 : 1));
        if (!step.detail.empty()) {
            EXPECT_THAT(stateLines().last().toStdString(), testing::HasSubstr(step.detail));
            // The whole line is always the word text followed by the details, so the log and
            // linkState() cannot disagree.
            EXPECT_EQ(stateLines().last(), QStringLiteral("link state: %1 %2")
                                               .arg(LinkState::wordText(step.word), run.linkState().details()));
            // The signal carries the same state as linkState() after the change.
            EXPECT_EQ(qvariant_cast<LinkState>(changes.last().at(0)), run.linkState());
        }
    }
    closeHints();
}

// Without any MAC the program cannot find the display: only then is a serial port that will
// not open worth a hint. The hint shows once per run of the program, so the silent case first.
TEST(AssistantRunLinkState, SerialPortHintOnlyWhileNoDisplayMacIsKnown)
{
    struct Case {
        const char* remembered;
        bool hinted;
    };
    for (const Case& c : {Case{"2:0:76:10:94:1", false}, Case{"", true}}) {
        SCOPED_TRACE(c.remembered);
        QTemporaryDir folder;
        SettingMac::instance().setMac(c.remembered);
        AssistantRun run(unopenableSerialSetup(folder));
        QSignalSpy faults(run.serialLink(), &SerialLink::signal_serialFault);
        // The fault comes from the link's own attempt to open. processEvents then lets the run
        // react to it and show a hint if it should.
        ASSERT_TRUE(waitFor([&] { return faults.count() == 1; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(visibleHintTexts().size(), c.hinted ? 1 : 0) << visibleHintTexts().join('|').toStdString();
        if (c.hinted) {
            EXPECT_THAT(visibleHintTexts().value(0).toStdString(), testing::HasSubstr("serial port"));
        }
        // Either way the line tells it.
        EXPECT_EQ(run.linkState().word(), LinkState::Word::SerialUnavailable);
        // The user line names the device whether a hint was shown or not.
        EXPECT_EQ(run.linkState().userLine(),
                  QStringLiteral("The serial port %1 to the display is not available").arg(run.serialLink()->device()));
        closeHints();
    }
}

} // namespace
