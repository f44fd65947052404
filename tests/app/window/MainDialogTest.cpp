/*
 * Drives the main window through its layout, trash button, tray icon, title bar, favourites
 * saving, removal, sync, hints and link-state line, using real Qt widgets and synthetic mouse, key
 * and signal events. Each test builds a TestWindow, which constructs an AssistantRun and then the
 * MainDialog that refers to it, from a setup with neither service nor serial link and with a
 * records file of its own. Favourites are seeded by writing record lines into that file before
 * construction. They are checked by reading the file back, often after overwriting it, to see
 * whether the window rewrote it. Helpers find named children, click them and locate visible hint
 * dialogs among the top-level widgets.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include "AboutDialog.h"
#include "FavouritesStore.h"
#include "HintDialog.h"
#include "FontScaleRatio.h"
#include "AssistantRun.h"
#include "DebugCapture.h"
#include "ElidingLabel.h"
#include "MainDialog.h"
#include "PUBComClass.h"
#include "NListWidget.h"
#include "TrashWIdget.h"
#include "DesktopFixtures.h"
#include "Waiting.h"

using namespace corvane::test;

namespace {

// Bundles the two setups so one helper can fill both and the TestWindow constructor can split them
// between run and window.
struct Setups {
    AssistantRun::Setup run;
    MainDialog::Setup window;
};

// Every window of these tests keeps its favourites in a file of its own, and its run has
// neither the service nor the serial link: the window is only a view.
Setups setupFor(double scale, int languageCode = 0, const QString& recordsPath = QString())
{
    // Static, so the folder outlives every window in the test binary; the counter gives each
    // window its own numbered file, e.g. the third call without a path gets Records-3.txt.
    static QTemporaryDir folder;
    static int windows = 0;
    Setups setup;
    setup.run.withService = false;
    setup.run.withSerialLink = false;
    setup.run.scale = scale;
    // An explicit path lets a test seed the file before the window is built, or point several
    // windows at the same file.
    setup.run.recordsPath =
        recordsPath.isEmpty() ? folder.filePath(QString("Records-%1.txt").arg(++windows)) : recordsPath;
    // The tray is reported available unless a test overrides this, so by default closing the
    // window only hides it.
    setup.window.hasTray = [] { return true; };
    setup.window.scale = scale;
    setup.window.languageCode = languageCode;
    return setup;
}

// The run goes first and ends last, as in the program.
struct RunHolder {
    explicit RunHolder(const AssistantRun::Setup& setup)
        : heldRun(setup)
    {
    }
    AssistantRun heldRun;
};

// Private inheritance keeps the run's interface off the test window; tests reach the run only
// through what MainDialog exposes, such as run().
class TestWindow : private RunHolder, public MainDialog {
public:
    // Base classes initialise in declaration order, so heldRun is fully built before MainDialog
    // receives it; swapping the two bases would hand MainDialog an unconstructed object.
    explicit TestWindow(const Setups& setup)
        : RunHolder(setup.run)
        , MainDialog(heldRun, setup.window)
    {
    }
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // Returns a marker instead of empty bytes when the file cannot be opened, so an unreadable
    // file never compares equal to an expected empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT inside a void helper returns only from the helper; the calling test goes on with the
    // failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

template <typename T = QWidget>
T* child(QWidget* parent, const char* name)
{
    // findChild searches recursively by objectName; a missing widget is reported with its name and
    // nullptr is returned.
    T* found = parent->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(QWidget* widget)
{
    // QTest presses and releases at the widget's centre by default, so handlers on either event
    // fire.
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

TEST(MainDialogLayout, BuildsTheNamedWidgetsAtTheirSizes)
{
    TestWindow window(setupFor(1.0));
    EXPECT_EQ(window.objectName(), "MainDialog");
    EXPECT_EQ(window.windowTitle(), "Corvane assistant");
    EXPECT_EQ(window.minimumSize(), QSize(735, 840));
    EXPECT_EQ(window.maximumSize(), QSize(735, 840));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window.acceptDrops());

    // isHidden reports only explicit hiding, so these checks hold even though the window itself
    // has not been shown yet.
    for (const char* name : {"titleWidget", "label_2", "label", "aboutButton", "trayButton", "groupWidget",
                             "cetnterWidget", "widget", "label3", "listWidget", "BottomWidget", "Sync", "syncicon",
                             "synctext", "Trash", "deleteicon", "deletetext"})
        EXPECT_FALSE(child(&window, name)->isHidden()) << name;
    // These buttons exist but are explicitly hidden.
    for (const char* name : {"syncButton", "minButton", "maxButton", "closeButton", "checkButton"})
        EXPECT_TRUE(child(&window, name)->isHidden()) << name;

    // At scale 1 the bottom bar is 88 pixels tall, and the icon labels are 32 by 32, the native
    // size of the trash and sync pictures.
    EXPECT_EQ(child(&window, "widget")->height(), 88);
    EXPECT_GE(child(&window, "label3")->minimumWidth(), 640);
    EXPECT_EQ(child(&window, "syncicon")->size(), QSize(32, 32));
    EXPECT_EQ(child(&window, "deleteicon")->size(), QSize(32, 32));
    EXPECT_EQ(child(&window, "Trash")->minimumSize(), QSize(126, 52));
    EXPECT_EQ(child(&window, "Sync")->minimumSize(), QSize(126, 52));
    EXPECT_EQ(child<QLabel>(&window, "synctext")->text(), "Sync");
    EXPECT_EQ(child<QLabel>(&window, "deletetext")->text(), "Delete");
    EXPECT_EQ(child<QLabel>(&window, "label")->text(), "  Corvane  Assistant");
    // MultiSelection lets items be selected independently of one another, which the removal tests
    // rely on when they select two items.
    EXPECT_EQ(window.listWidget()->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_TRUE(window.trash()->acceptDrops());
}

TEST(MainDialogLayout, ScaleThreeAndAboveUsesTheLargeWindow)
{
    struct Case {
        double scale;
        QSize size;
        const char* listPadding;
        QSize item;
    };
    QTemporaryDir folder;
    const QString records = folder.filePath("Records.txt");
    // One favourite record naming the temporary folder as a directory, so each window's list holds
    // exactly one item whose size can be measured.
    writeFile(records, QString("APP[0]=Music#%1#dir#\n").arg(folder.path()).toUtf8());
    // The switch happens at exactly 3.0: 2.99 still gets the small window and 120-pixel items,
    // while 3.0 and 3.5 get the large window and 150-pixel items.
    for (const Case& c : {Case{1.0, {735, 840}, "padding-left:28px", {120, 120}},
                          Case{2.99, {735, 840}, "padding-left:28px", {120, 120}},
                          Case{3.0, {875, 1000}, "padding-left:30px", {150, 150}},
                          Case{3.5, {875, 1000}, "padding-left:30px", {150, 150}}}) {
        SCOPED_TRACE(c.scale);
        // All four windows are built from the same seeded records file.
        TestWindow window(setupFor(c.scale, 0, records));
        EXPECT_EQ(window.maximumSize(), c.size);
        EXPECT_EQ(window.minimumSize(), c.size);
        EXPECT_THAT(window.listWidget()->styleSheet().toStdString(), testing::HasSubstr(c.listPadding));
        ASSERT_EQ(window.listWidget()->count(), 1);
        EXPECT_EQ(window.listWidget()->item(0)->sizeHint(), c.item);
    }
}

TEST(MainDialogLayout, LanguageDecidesTheBottomButtonWidths)
{
    struct Case {
        int code;
        int width; // 0: the layout decides
    };
    // Codes 1, 2, 4, 8 and 10 fix both buttons to one width; any other code, including 0,
    // negatives and 32, leaves the width to the layout.
    for (const Case& c : {Case{1, 126}, Case{2, 160}, Case{4, 210}, Case{8, 240}, Case{10, 180}, Case{11, 0},
                          Case{0, 0}, Case{-3, 0}, Case{32, 0}}) {
        SCOPED_TRACE(c.code);
        TestWindow window(setupFor(1.0, c.code));
        QWidget* sync = child(&window, "Sync");
        QWidget* trash = child(&window, "Trash");
        if (c.width) {
            EXPECT_EQ(sync->minimumWidth(), c.width);
            EXPECT_EQ(sync->maximumWidth(), c.width);
            EXPECT_EQ(trash->minimumWidth(), c.width);
            EXPECT_EQ(trash->maximumWidth(), c.width);
        } else {
            // With a free width the minimum stays at the 126 pixels of the layout, and the maximum
            // at Qt's unbounded QWIDGETSIZE_MAX.
            EXPECT_EQ(sync->minimumWidth(), 126);
            EXPECT_EQ(sync->maximumWidth(), QWIDGETSIZE_MAX);
            EXPECT_EQ(trash->maximumWidth(), QWIDGETSIZE_MAX);
        }
    }
}

TEST(MainDialogTrash, LooksFollowSelectionPressAndRelease)
{
    TestWindow window(setupFor(1.0));
    TrashWIdget* trash = window.trash();
    auto* deleteIcon = child<QLabel>(&window, "deleteicon");
    auto* deleteText = child<QLabel>(&window, "deletetext");
    // Right after construction the trash looks idle: a greyed icon, grey text and a dark
    // background.
    EXPECT_EQ(trash->look(), TrashWIdget::Look::Idle);
    EXPECT_THAT(deleteIcon->styleSheet().toStdString(), testing::HasSubstr("disable-delete_1.png"));
    EXPECT_THAT(deleteText->styleSheet().toStdString(), testing::HasSubstr("color:#717171"));
    EXPECT_THAT(trash->styleSheet().toStdString(), testing::HasSubstr("#3c3c3c"));

    // Nothing selected: a press opens the lid, the release closes it and changes nothing else.
    window.show();
    QTest::mousePress(trash, Qt::LeftButton);
    // A press opens the lid and turns the background teal even when nothing is selected.
    EXPECT_EQ(trash->look(), TrashWIdget::Look::Open);
    EXPECT_THAT(deleteIcon->styleSheet().toStdString(), testing::HasSubstr("delete-open_1.png"));
    EXPECT_THAT(trash->styleSheet().toStdString(), testing::HasSubstr("#0097a7"));
    QTest::mouseRelease(trash, Qt::LeftButton);
    EXPECT_EQ(trash->look(), TrashWIdget::Look::Idle);

    // Adding and selecting an item switches the trash to Active at once, without running an event
    // loop.
    auto* item = new QListWidgetItem("Editor", window.listWidget());
    item->setSelected(true);
    EXPECT_EQ(trash->look(), TrashWIdget::Look::Active);
    EXPECT_THAT(deleteIcon->styleSheet().toStdString(), testing::HasSubstr("/delete_1.png"));
    EXPECT_THAT(deleteText->styleSheet().toStdString(), testing::HasSubstr("color:#ffffff"));
    // Deselecting the only selected item takes the trash back to Idle.
    item->setSelected(false);
    EXPECT_EQ(trash->look(), TrashWIdget::Look::Idle);
}

TEST(MainDialogTray, ClicksShowTheWindowAndTheMenuHasSyncThenExit)
{
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        bool shows;
    };
    // Only a single click (Trigger) or a double click brings the window up; the context, middle
    // and unknown reasons leave it hidden.
    for (const Case& c : {Case{QSystemTrayIcon::Trigger, true}, Case{QSystemTrayIcon::DoubleClick, true},
                          Case{QSystemTrayIcon::Context, false}, Case{QSystemTrayIcon::MiddleClick, false},
                          Case{QSystemTrayIcon::Unknown, false}}) {
        SCOPED_TRACE(c.reason);
        TestWindow window(setupFor(1.0));
        EXPECT_TRUE(window.trayIcon()->isVisible());
        EXPECT_FALSE(window.isVisible());
        // The activated signal is emitted directly, as the tray icon would emit it for that kind
        // of click.
        emit window.trayIcon()->activated(c.reason);
        EXPECT_EQ(window.isVisible(), c.shows);
        if (c.shows) {
            EXPECT_FALSE(window.isMinimized());
            // A window opened from the tray comes up unminimised at the scale-1 size.
            EXPECT_EQ(window.size(), QSize(735, 840));
        }
    }
    TestWindow window(setupFor(1.0));
    // The tray icon's context menu is the window's own tray menu, with exactly two entries in this
    // order.
    EXPECT_EQ(window.trayIcon()->contextMenu(), window.trayMenu());
    QStringList entries;
    for (QAction* action : window.trayMenu()->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Manual sync", "Exit"}));
    // The program's name first, then the link's line.
    EXPECT_EQ(window.trayIcon()->toolTip(), "Corvane assistant\n" + window.run().linkState().userLine());
}

TEST(MainDialogTitleBar, HideButtonHidesAndWakeUpShowsAgain)
{
    TestWindow window(setupFor(1.0));
    // The window is shown first so that the hide can be observed.
    window.showWindow();
    ASSERT_TRUE(window.isVisible());
    click(child(&window, "trayButton"));
    EXPECT_FALSE(window.isVisible());
    // The slot is called directly rather than through the tray signal; it must leave the window
    // visible and not minimised.
    window.slot_showWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    // Escape or the window manager's close also only hide it while the tray can bring it back.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(MainDialogTitleBar, WithoutANotificationAreaClosingEndsTheProgramAndSavesTheFavourites)
{
    QTemporaryDir folder;
    const QString records = folder.filePath("Records.txt");
    const QByteArray line = QString("APP[0]=Music#%1#dir#\n").arg(folder.path()).toUtf8();
    Setups setup = setupFor(1.0, 0, records);
    // Without a notification area the window could not be brought back, so each way of closing it
    // must end the event loop instead of only hiding it.
    setup.window.hasTray = [] { return false; };
    // As in the program: only a deliberate quit ends the event loop.
    const bool quitOnLastWindow = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    // Three ways of closing, each tried in its own window against the same records file.
    const std::vector<std::pair<const char*, std::function<void(TestWindow&)>>> closings = {
        {"close button", [](TestWindow& w) { click(w.findChild<QWidget*>("trayButton")); }},
        {"Escape", [](TestWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"window manager", [](TestWindow& w) { w.close(); }},
    };
    for (const auto& [how, closeIt] : closings) {
        SCOPED_TRACE(how);
        // Each window loads one favourite from the freshly written file.
        writeFile(records, line);
        TestWindow window(setup);
        ASSERT_EQ(window.favourites().size(), 1);
        window.showWindow();
        // The file is overwritten after loading, so finding the record line there at the end shows
        // that the window wrote its favourites while closing.
        writeFile(records, "written elsewhere\n");
        // Deferred with a zero timer so that the close runs inside exec below; closeIt is copied
        // in by an init-capture because a structured binding cannot be captured by name before
        // C++20.
        QTimer::singleShot(0, &window, [&window, closeIt = closeIt] { closeIt(window); });
        QObject guard;
        // If closing never quits, a two-minute guard ends the loop with code 2, so a hang becomes
        // a failed expectation; destroying guard at the end of each iteration cancels that timer.
        QTimer::singleShot(120000, &guard, [] { QCoreApplication::exit(2); }); // never reached when it works
        // exec returns 0 only if the close itself ended the event loop normally.
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(readFile(records), line);
    }
    // Puts back the setting saved above, so the tests that follow see the application unchanged.
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
}

TEST(MainDialogTitleBar, AboutButtonOpensTheAboutBoxOverTheWindow)
{
    TestWindow window(setupFor(1.0));
    window.showWindow();
    window.move(200, 100);
    click(child(&window, "aboutButton"));
    AboutDialog* about = nullptr;
    // The about box is found among the top-level widgets; if several visible ones exist, the last
    // one found wins.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<AboutDialog*>(top); candidate && candidate->isVisible())
            about = candidate;
    ASSERT_NE(about, nullptr);
    // The centres are compared after halving, which absorbs some one-pixel rounding differences;
    // for example 567 and 566 both give 283.
    EXPECT_EQ(about->geometry().center().x() / 2, window.geometry().center().x() / 2);
    // Closed so it does not linger as a visible top-level window for later tests.
    about->close();
}

TEST(MainDialogTitleBar, DraggingMovesTheWindow)
{
    TestWindow window(setupFor(1.0));
    window.showWindow();
    window.move(50, 60);
    // The press is at window-local (5,5), which is global (55,65) for a window at (50,60).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(55, 65), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), QPointF(75, 75), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    // The window moves by the global delta: (75,75) minus (55,65) is (20,10), so (50,60) becomes
    // (70,70).
    EXPECT_EQ(window.pos(), QPoint(70, 70));
}

TEST(MainDialogFavourites, HidingWithNoFavouritesKeepsRecordsWhileExitRewritesThem)
{
    QTemporaryDir folder;
    const QString records = folder.filePath("Records.txt");
    TestWindow window(setupFor(1.0, 0, records));
    // Building the window creates the records file even when there are no favourites.
    ASSERT_TRUE(QFile::exists(records));
    writeFile(records, "written elsewhere\n");

    window.showWindow();
    click(child(&window, "trayButton"));
    EXPECT_FALSE(window.isVisible());
    // Hiding with an empty favourites list leaves the file as it was written from outside.
    EXPECT_EQ(readFile(records), "written elsewhere\n");

    window.showWindow();
    window.slot_quitAction();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), 1);
    // Exit rewrites the file even with nothing to save, which leaves it empty.
    EXPECT_EQ(readFile(records), "");
}

TEST(MainDialogFavourites, HidingAndExitSaveTheFavourites)
{
    QTemporaryDir folder;
    const QString records = folder.filePath("Records.txt");
    const QByteArray line = QString("APP[0]=Music#%1#dir#\n").arg(folder.path()).toUtf8();
    writeFile(records, line);
    TestWindow window(setupFor(1.0, 0, records));
    ASSERT_EQ(window.favourites().size(), 1);

    writeFile(records, "written elsewhere\n");
    window.showWindow();
    click(child(&window, "trayButton"));
    // Hiding rewrote the file with the loaded favourite, replacing the outside content.
    EXPECT_EQ(readFile(records), line);

    writeFile(records, "written elsewhere\n");
    window.slot_quitAction();
    EXPECT_EQ(readFile(records), line);
    // After exit the favourites in memory and the list are cleared, while the file keeps what was
    // saved.
    EXPECT_EQ(window.favourites().size(), 0);
    EXPECT_EQ(window.listWidget()->count(), 0);
}

// The not-connected hint the window shows, if one is visible.
HintDialog* visibleHint()
{
    // Returns the first visible HintDialog in the order that topLevelWidgets gives.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* hint = qobject_cast<HintDialog*>(top); hint && hint->isVisible())
            return hint;
    return nullptr;
}

void closeHints()
{
    // Closes visible hints one at a time until visibleHint finds none, so the next test starts
    // without any.
    while (HintDialog* hint = visibleHint())
        hint->close();
}

TEST(MainDialogTrash, AFailedRemovalKeepsTheActiveLookAndTheFavourite)
{
    QTemporaryDir folder;
    const QString records = folder.filePath("Records.txt");
    const QByteArray lines = QString("APP[0]=Music#%1#dir#\nAPP[1]=Films#%1#dir#\n").arg(folder.path()).toUtf8();
    writeFile(records, lines);
    Setups setup = setupFor(1.0, 0, records);
    int removals = 0;
    // The removal callback counts its calls and returns -1, which the window must treat as a
    // failed removal.
    setup.run.display.onStartMenuItemsRemoved = [&](const StartMenuItemList&) {
        ++removals;
        return -1;
    };
    TestWindow window(setup);
    window.showWindow();
    ASSERT_EQ(window.listWidget()->count(), 2);
    window.listWidget()->item(0)->setSelected(true);
    window.listWidget()->item(1)->setSelected(true);
    ASSERT_EQ(window.trash()->look(), TrashWIdget::Look::Active);

    // A single click must lead to exactly one removal request, even with two items selected.
    click(window.trash());
    EXPECT_EQ(removals, 1);
    // After a failure nothing changes: the look, both items and their selection, the favourites
    // and the file all stay as they were, and the not-connected hint appears.
    EXPECT_EQ(window.trash()->look(), TrashWIdget::Look::Active);
    EXPECT_EQ(window.listWidget()->count(), 2);
    EXPECT_EQ(window.listWidget()->selectedItems().size(), 2);
    EXPECT_EQ(window.favourites().size(), 2);
    EXPECT_EQ(readFile(records), lines);
    HintDialog* hint = visibleHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->findChild<QLabel*>("textLabel")->text(), " Network connecting,Please wait a minute.");
    closeHints();
}

TEST(MainDialogTrash, AConfirmedRemovalEmptiesTheSelectionAndIdlesTheTrash)
{
    QTemporaryDir folder;
    const QString records = folder.filePath("Records.txt");
    writeFile(records, QString("APP[0]=Music#%1#dir#\nAPP[1]=Films#%1#dir#\n").arg(folder.path()).toUtf8());
    Setups setup = setupFor(1.0, 0, records);
    QStringList removed;
    // Returning 0 counts as success; the display names handed over are collected.
    setup.run.display.onStartMenuItemsRemoved = [&](const StartMenuItemList& items) {
        for (const auto& item : items)
            removed << item->displayName;
        return 0;
    };
    TestWindow window(setup);
    window.showWindow();
    // Only the second record is selected, so only the first favourite should remain.
    window.listWidget()->item(1)->setSelected(true);
    click(window.trash());
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(window.trash()->look(), TrashWIdget::Look::Idle);
    ASSERT_EQ(window.favourites().size(), 1);
    EXPECT_EQ(window.favourites().at(0)._fileName, "Music");
    EXPECT_EQ(window.listWidget()->count(), 1);
    // A successful removal shows no hint.
    EXPECT_EQ(visibleHint(), nullptr);
}

TEST(MainDialogSync, WithTheLinkDownSyncShowsTheNotConnectedHint)
{
    TestWindow window(setupFor(1.0));
    window.showWindow();
    // Only a press is sent, so the hint must appear on press rather than on release.
    QTest::mousePress(window.findChild<QWidget*>("Sync"), Qt::LeftButton);
    // The setup has no serial link, so the link is down when sync is pressed.
    HintDialog* hint = visibleHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->findChild<QLabel*>("textLabel")->text(), " Network connecting,Please wait a minute.");
    closeHints();
}

TEST(MainDialogHints, UnreadableRecordsAreHintedOncePerRunAndNeverSavedOver)
{
    QTemporaryDir folder;
    const QString records = folder.filePath("Records.txt");
    // Making a directory at the records path means the path can be neither read nor written as a
    // file.
    ASSERT_TRUE(QDir().mkpath(records));
    const auto hintTexts = [] {
        QStringList texts;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* hint = qobject_cast<HintDialog*>(top); hint && hint->isVisible())
                texts << hint->findChild<QLabel*>("textLabel")->text();
        return texts;
    };
    // Both windows run in the same process, and only the first may show the hint, so the
    // once-per-run rule is shared across windows rather than kept per window.
    for (int run = 0; run < 2; ++run) {
        TestWindow window(setupFor(1.0, 0, records));
        window.showWindow();
        // A favourite is added so that hiding has something to save.
        window.favourites().append({"Music", folder.path(), "dir", {}});
        // The slot behind the hide button is called directly, which triggers a save.
        window.on_trayButton_clicked();
        const QStringList texts = hintTexts();
        if (run == 0) {
            ASSERT_EQ(texts.size(), 1);
            EXPECT_THAT(texts[0].toStdString(), testing::HasSubstr("cannot be read"));
            EXPECT_THAT(texts[0].toStdString(), testing::HasSubstr(records.toStdString()));
        } else {
            EXPECT_TRUE(texts.isEmpty()) << texts.join('|').toStdString();
        }
        closeHints();
        window.slot_quitAction();
        // Quitting also saves, yet it must not raise another hint.
        EXPECT_TRUE(hintTexts().isEmpty());
    }
    // The directory is still there, so no save replaced it.
    EXPECT_TRUE(QFileInfo(records).isDir());
}

// Whether every pixel is grey (the picture of a program not linked) or some carry colour.
bool allGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Fully transparent pixels are ignored whatever their channels; any other pixel whose
            // red, green and blue differ counts as colour, e.g. (10,10,10,255) is grey but
            // (10,11,10,1) is not.
            if (c.alpha() > 0 && (c.red() != c.green() || c.green() != c.blue()))
                return false;
        }
    return true;
}

TEST(MainDialogLinkState, LineUnderTheTitleTrayPictureAndToolTipFollowTheRun)
{
    TestWindow window(setupFor(1.0));
    window.showWindow();
    // Captures debug output so the tray log lines can be counted at the end.
    DebugCapture debug;
    // The two tray pictures must have the same size: the linked one in colour, the other wholly
    // grey.
    const QImage linkedPicture(MainDialog::trayPicture(true));
    const QImage notLinkedPicture(MainDialog::trayPicture(false));
    ASSERT_FALSE(linkedPicture.isNull());
    ASSERT_EQ(notLinkedPicture.size(), linkedPicture.size());
    EXPECT_FALSE(allGrey(linkedPicture));
    EXPECT_TRUE(allGrey(notLinkedPicture));

    struct Step {
        const char* what;
        std::function<void()> raise;
        const char* line;
        bool linked;
    };
    // The steps run in order, each starting from the state the previous one left; after
    // publishing, the line still shows the address from the link made in the step before.
    const Step steps[] = {
        {"port fails", [] { emit g_pubCom.signal_serialLineChanged("COM1", false, "COM1: Access is denied."); },
         "The serial port COM1 to the display is not available", false},
        {"MAC known", [] { emit g_pubCom.signal_displayMacKnown("2:0:76:10:94:1"); }, "Looking for the display…", false},
        {"linked", [] { emit g_pubCom.signal_linkConnected("192.168.1.20", 5000, QDateTime::currentDateTime()); },
         "Connected to the display (192.168.1.20)", true},
        {"published", [] { emit g_pubCom.signal_favouritesPublished(3, QDateTime::currentDateTime()); },
         "Connected to the display (192.168.1.20)", true},
        {"dropped", [] { emit g_pubCom.signal_linkDropped("connection lost", QDateTime::currentDateTime()); },
         "Looking for the display…", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.raise();
        // Delivers the queued slot calls posted to the run, so the state update lands before the
        // checks.
        QCoreApplication::sendPostedEvents(&window.run(), QEvent::MetaCall);
        const QString line = QString::fromUtf8(step.line);
        EXPECT_EQ(window.stateLabel()->fullText(), line);
        EXPECT_EQ(window.stateLabel()->text(), line); // short enough to be shown whole
        EXPECT_EQ(window.trayIcon()->toolTip(), "Corvane assistant\n" + line);
        // The icon is rendered at the reference size and tested for colour, which tells which of
        // the two pictures it shows.
        const QImage shown = window.trayIcon()->icon().pixmap(linkedPicture.size()).toImage();
        EXPECT_EQ(shown.size(), linkedPicture.size());
        EXPECT_EQ(allGrey(shown), !step.linked);
    }
    // The log says what the tray shows, once per change of its text.
    EXPECT_EQ(debug.count("tray tool tip: Corvane assistant\\nConnected to the display (192.168.1.20)"), 1);
    // The searching line is logged twice because the text changes to it twice, after the MAC step
    // and after the drop; the published step repeats the connected text, so it is not logged
    // again.
    EXPECT_EQ(debug.count("tray tool tip: Corvane assistant\\nLooking for the display…"), 2);
}

TEST(MainDialogLinkState, TheLineSitsInTheTitleBarWithoutChangingTheWindow)
{
    for (const double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        TestWindow window(setupFor(scale));
        window.showWindow();
        QWidget* titleBar = child(&window, "titleWidget");
        QWidget* title = child(&window, "label");
        ElidingLabel* line = window.stateLabel();
        EXPECT_EQ(line->objectName(), "stateLabel");
        EXPECT_EQ(window.size(), MainDialog::windowSize(scale));
        // At both scales the title bar stays 36 to 40 pixels tall, and the state line sits in its
        // lower part, below the title's midpoint.
        EXPECT_GE(titleBar->height(), 36);
        EXPECT_LE(titleBar->height(), 40);
        EXPECT_EQ(line->parentWidget(), titleBar);
        EXPECT_GE(line->y(), title->y() + title->height() / 2);
        EXPECT_LE(line->y() + line->height(), titleBar->height());
        EXPECT_EQ(child(&window, "widget")->height(), 88);

        // A port with a long name: the line ends in "…" within the bar, the whole of it in its tool tip.
        const QString port = "/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller_D-if00-port0"
            + QString(" and more").repeated(40);
        // The name is repeated 40 times so the text cannot fit at either scale.
        emit g_pubCom.signal_serialLineChanged(port, false, "gone");
        QCoreApplication::sendPostedEvents(&window.run(), QEvent::MetaCall);
        EXPECT_EQ(line->fullText(), QStringLiteral("The serial port %1 to the display is not available").arg(port));
        // The shown text ends in U+2026, the ellipsis, and its width fits within the label's
        // contents minus the indent.
        EXPECT_TRUE(line->text().endsWith(QChar(0x2026))) << line->text().toStdString();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width() - line->indent());
        EXPECT_EQ(line->toolTip(), line->fullText());
        // The long text changes neither the window size nor the title bar height.
        EXPECT_EQ(window.size(), MainDialog::windowSize(scale));
        EXPECT_LE(titleBar->height(), 40);
    }
}

} // namespace
