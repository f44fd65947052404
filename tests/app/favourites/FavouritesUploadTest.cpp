/*
 * Tests how FavouritesUpload sends favourites to the display, removes them from it, and turns
 * icons into PNG bytes. RecordingDisplay records each batch of items added or removed and returns
 * scripted results, which stand for a refused send or a link that is down. The fixture builds a
 * FavouritesStore over a QListWidget and a records file in a temporary folder, then gives the
 * upload both the store and the display. SetUp connects g_pubCom's name-length signal to the
 * upload, as the window does, so the too-long hint can appear. Checks then read the hints, the
 * progress dialogs and the trash looks left behind.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "DesktopFixtures.h"
#include "FavouriteItem.h"
#include "FavouritesFixture.h"
#include "FavouritesStore.h"
#include "FavouritesUpload.h"
#include "PUBComClass.h"
#include "UploadWidget.h"

using namespace corvane::test;

namespace {

// A single solid pixmap, so the icon offers exactly one size and iconToPng's chosen size is
// predictable.
QIcon squareIcon(int side, QColor colour = Qt::darkCyan)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

class FavouritesUploadTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QWidget window;
    QListWidget list;
    // Members are built in declaration order, so dir must come before store, whose records path
    // uses dir.path().
    FavouritesStore store{&list, dir.path() + "/Records.txt"};
    RecordingDisplay display;
    // display must come before upload, which takes display.items() when it is built.
    FavouritesUpload upload{store, display.items(), &window};
    QStringList looks;

    void SetUp() override
    {
        window.resize(735, 840);
        // Each trash look change is recorded in order, so tests can assert the whole sequence,
        // e.g. {"active"} or a final "idle".
        upload.setTrashLook([this](bool active) { looks << (active ? "active" : "idle"); });
        // The window routes the hub's name check to the upload.
        QObject::connect(&g_pubCom, &PUBComClass::SignalFileNameTooLong, &upload,
                         &FavouritesUpload::slot_fileNameTooLong);
    }
    // Closes hints left open, so the next test's visibleHints() starts from none.
    void TearDown() override { closeHints(); }

    // Writes a small shell script and returns a favourite whose path and target are both that
    // file, with a 32-pixel icon.
    FavouriteInfo program(const QString& name)
    {
        const QString path = dir.path() + '/' + name;
        writeTextFile(path, "#!/bin/sh\n");
        return {name, path, path, squareIcon(32)};
    }
    // Reads the records file through a fresh store on its own list, so the names reflect what was
    // written to disk rather than the live store.
    QStringList storedNames()
    {
        QListWidget other;
        FavouritesStore again(&other, store.recordsPath());
        again.ReadRecords({});
        QStringList names;
        for (const FavouriteInfo& f : again.g_appInfoVector())
            names << f._fileName;
        return names;
    }
};

TEST_F(FavouritesUploadTest, NameLengthIsCountedInUtf8BytesOfTheNameSent)
{
    upload.setWaitForProgress(false);
    struct Case {
        QString fileName; // the program's file: what the display receives
        int result;
    };
    const QString cjk16(16, QChar(0x8BA1)); // 48 bytes
    // The limit is 50 UTF-8 bytes of the file name sent, extension included: 48 'c' plus ".sh" is
    // 51 and fails, while 16 CJK characters at 3 bytes each plus ".x" is 50 and passes.
    const Case cases[] = {
        {QString(50, 'a'), 0},
        {QString(51, 'a'), FavouritesUpload::kNameTooLong},
        {QString(47, 'b') + ".sh", 0},
        // The list shows 48 bytes, but the display would get 51 with the extension.
        {QString(48, 'c') + ".sh", FavouritesUpload::kNameTooLong},
        {cjk16, 0},
        {cjk16 + QChar(0x8BA1), FavouritesUpload::kNameTooLong}, // 51 bytes
        {cjk16 + ".x", 0},                                       // 48 bytes in the list, 50 sent
        {cjk16 + ".sh", FavouritesUpload::kNameTooLong},         // 48 bytes in the list, 51 sent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        display.added.clear();
        closeHints();
        FavouriteInfo f = program(c.fileName);
        // The listed name drops the extension, but the check must use the file name that goes to
        // the display, which keeps it.
        f._fileName = QFileInfo(c.fileName).completeBaseName();
        EXPECT_EQ(upload.sendSingleAppInfoToAndroidM40(QFileInfo(f._filePath), f), c.result);
        if (c.result == 0) {
            ASSERT_EQ(display.added.size(), 1u);
            // The display receives the full file name, extension included, as the item's name.
            EXPECT_EQ(display.addedNames(), QStringList({c.fileName}));
            EXPECT_TRUE(visibleHints().isEmpty());
        } else {
            EXPECT_TRUE(display.added.empty());
            // A refused name sends nothing and leaves exactly one hint.
            EXPECT_EQ(visibleHints(), QStringList({"File name is too long,can not drag!"}));
        }
    }
}

TEST_F(FavouritesUploadTest, SingleSendCarriesTheFavouritesIconAndShowsProgressUntilItCloses)
{
    FavouriteInfo f = program("editor");
    EXPECT_EQ(upload.sendSingleAppInfoToAndroidM40(QFileInfo(f._filePath), f), 0);
    ASSERT_EQ(display.added.size(), 1u);
    // added holds one vector per send call, and at(0) is the first item of that batch.
    const StartMenuItemPtr item = display.added[0].at(0);
    EXPECT_EQ(item->displayName, "editor");
    QImage image;
    // The item's icon bytes are a PNG of the 32-pixel icon that program() gave.
    ASSERT_TRUE(image.loadFromData(item->icon, "PNG"));
    EXPECT_EQ(image.size(), QSize(32, 32));
    // The modal progress has closed itself once the call returns.
    EXPECT_EQ(visibleProgressDialogs(), 0);
    EXPECT_EQ(UploadWidget::uploadStatus(), 1);
}

TEST_F(FavouritesUploadTest, SingleSendWithTheLinkDownReportsAndShowsNoProgress)
{
    // addResults scripts the return of each add call in turn, and -1 here is passed straight back
    // as the send's result.
    display.addResults = {-1};
    FavouriteInfo f = program("editor");
    EXPECT_EQ(upload.sendSingleAppInfoToAndroidM40(QFileInfo(f._filePath), f), -1);
    EXPECT_EQ(visibleHints(), QStringList({"Network connecting,Please wait a minute."}));
    EXPECT_EQ(visibleProgressDialogs(), 0);
}

TEST_F(FavouritesUploadTest, PackagedFavouritesAreSentAsTheCatalogueKnowsThem)
{
    auto known = std::make_shared<StartMenuItem>();
    known->displayName = "Calculator";
    known->icon = "catalogue-png";
    // A packaged favourite whose name is in packaged is sent as that very catalogue item, as the
    // pointer check below shows.
    display.packaged["Calculator"] = known;

    const QString calc = dir.path() + "/org.example.Calc.desktop";
    writeDesktopFile(calc, {{"Type", "Application"}, {"Name", "Calculator"}, {"Exec", "flatpak run org.example.Calc"},
                            {"X-Flatpak", "org.example.Calc"}});
    const QString other = dir.path() + "/org.example.Other.desktop";
    writeDesktopFile(other, {{"Type", "Application"}, {"Name", "Other"}, {"Exec", "flatpak run org.example.Other"},
                             {"X-Flatpak", "org.example.Other"}});
    // These entries carry "uwp" as their target, where program() entries carry a program path.
    store.append({"Calculator", calc, "uwp", squareIcon(16)});
    store.append({"Other", other, "uwp", squareIcon(16)});
    store.append(program("editor"));

    // One send-all produces a single batch holding every favourite in store order, and a packaged
    // one missing from the catalogue still gets an icon.
    upload.slot_TcpconnectSendallapp();
    ASSERT_EQ(display.added.size(), 1u);
    EXPECT_EQ(display.addedNames(), QStringList({"Calculator", "Other", "editor"}));
    EXPECT_EQ(display.added[0][0], known);
    EXPECT_FALSE(display.added[0][1]->icon.isEmpty());
    EXPECT_TRUE(visibleHints().isEmpty());
}

TEST_F(FavouritesUploadTest, SendAllTriggersWithAndWithoutFavourites)
{
    // With no favourites, these two triggers send nothing and show nothing, whereas Sync shows the
    // connecting hint.
    upload.slot_TcpconnectSendallapp();
    upload.on_checkButton_clicked();
    EXPECT_TRUE(display.added.empty());
    EXPECT_TRUE(visibleHints().isEmpty());

    upload.on_Sync_clicked(); // nothing to send counts as not connected
    EXPECT_EQ(visibleHints(), QStringList({"Network connecting,Please wait a minute."}));
    closeHints();

    store.append(program("a"));
    // The first send returns -1 and shows the hint with no progress dialog. The next one succeeds,
    // shows one progress dialog, and that dialog closes by itself.
    display.addResults = {-1, 0};
    upload.on_checkButton_clicked();
    EXPECT_EQ(visibleHints(), QStringList({"Network connecting,Please wait a minute."}));
    EXPECT_EQ(visibleProgressDialogs(), 0);
    closeHints();

    upload.on_Sync_clicked();
    EXPECT_TRUE(visibleHints().isEmpty());
    EXPECT_EQ(visibleProgressDialogs(), 1);
    EXPECT_TRUE(waitFor([] { return visibleProgressDialogs() == 0; }));
}

TEST_F(FavouritesUploadTest, RemovalItemsNamePackagedAppsByTheFavouritesName)
{
    const QString calc = dir.path() + "/org.example.Calc.desktop";
    writeDesktopFile(calc, {{"Type", "Application"}, {"Name", "Calc Pro"}, {"X-Flatpak", "org.example.Calc"}});
    // The desktop file's Name "Calc Pro" is ignored, and the favourite's own name is used.
    EXPECT_EQ(removalItem({"Calculator", calc, "uwp", {}})->displayName, "Calculator");

    const QString editor = dir.path() + "/Editor.desktop";
    writeAppEntry(editor, "Editor");
    EXPECT_EQ(removalItem({"Editor", editor, "/usr/bin/true", {}})->displayName, "Editor");

    const QString linkToProgram = dir.path() + "/run-me";
    QFile::link("/bin/true", linkToProgram);
    EXPECT_EQ(removalItem({"run-me", linkToProgram, "/bin/true", {}})->displayName, "run-me");
    // A favourite whose target is "dir" becomes a group item.
    EXPECT_EQ(favouriteItem({"x", dir.path(), "dir", {}})->isGroup, true);
}

TEST_F(FavouritesUploadTest, TrashClickStopsAtTheFirstRefusedRemoval)
{
    for (const char* name : {"a", "b", "c", "d"})
        store.append(program(name));
    // Written first so that storedNames() reads the records from the file.
    ASSERT_TRUE(store.WriteRecords());
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    for (int row : {0, 1, 2})
        list.item(row)->setSelected(true);
    // The first removal succeeds and the second is refused. So a is removed, b stops the loop, and
    // c is never tried.
    display.removeResults = {0, -1};

    upload.on_Trash_signal_mousereleaseevent();
    EXPECT_EQ(display.removedNames(), QStringList({"a", "b"}));
    // b stays in the records, and b and c stay selected, with the trash look left "active".
    EXPECT_EQ(storedNames(), QStringList({"b", "c", "d"}));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.selectedItems().size(), 2);
    EXPECT_EQ(looks, QStringList({"active"}));
    EXPECT_EQ(visibleHints(), QStringList({"Network connecting,Please wait a minute."}));

    // With the scripted results used up, b and c are removed this time, leaving d, no current row
    // and an "idle" look.
    upload.on_Trash_signal_mousereleaseevent();
    EXPECT_EQ(storedNames(), QStringList({"d"}));
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(looks.last(), "idle");
}

TEST_F(FavouritesUploadTest, TrashDropRemovesTheDraggedFavourite)
{
    store.append(program("a"));
    store.append(program("b"));
    list.setCurrentRow(1);
    // The first drop is refused, so both favourites stay. The second is accepted, and the list and
    // records lose b.
    display.removeResults = {-1, 0};
    upload.slot_deleteAppFromVectorM40("b");
    EXPECT_EQ(store.size(), 2);
    EXPECT_EQ(looks, QStringList({"active"}));

    upload.slot_deleteAppFromVectorM40("b");
    EXPECT_EQ(storedNames(), QStringList({"a"}));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), "a");
    EXPECT_EQ(looks.last(), "idle");

    upload.slot_deleteAppFromVectorM40("nobody");
    // An unknown name makes no removal call, so only the two earlier attempts are recorded.
    EXPECT_EQ(display.removed.size(), 2u);
}

TEST_F(FavouritesUploadTest, SendAllSendsEachFavouritesHeldPngWithoutEncodingAgain)
{
    // The 300-pixel source is held as a 256-pixel PNG, encoded once into store.at(0)._iconPng.
    store.append({"tool", dir.path() + "/tool", dir.path() + "/tool", squareIcon(300)});
    upload.setWaitForProgress(false);
    upload.slot_TcpconnectSendallapp();
    upload.slot_TcpconnectSendallapp();
    ASSERT_EQ(display.added.size(), 2u);
    const QByteArray& held = store.at(0)._iconPng;
    // Equal data pointers show that each send shares the held QByteArray rather than encoding a
    // new one.
    EXPECT_EQ(display.added[0][0]->icon.constData(), held.constData()) << "the same shared bytes";
    EXPECT_EQ(display.added[1][0]->icon.constData(), held.constData());
    EXPECT_EQ(QImage::fromData(held, "PNG").size(), QSize(256, 256));

    // A new picture (a packaged app's, found later) is held and sent from then on.
    store.setIcon(0, squareIcon(48, Qt::red));
    upload.slot_TcpconnectSendallapp();
    ASSERT_EQ(display.added.size(), 3u);
    const QImage sent = QImage::fromData(display.added[2][0]->icon, "PNG");
    EXPECT_EQ(sent.size(), QSize(48, 48));
    EXPECT_EQ(sent.pixelColor(24, 24).rgb(), QColor(Qt::red).rgb());
}

TEST(IconToPng, UsesTheLargestSizeUpTo256AndNothingForEmptyIcons)
{
    EXPECT_TRUE(iconToPng(QIcon()).isEmpty());
    struct Case {
        std::vector<int> sides;
        int sent;
    } const cases[] = {
        {{16, 128, 48}, 128},
        {{16, 256, 48}, 256},
        {{32, 512}, 256},
        {{1024}, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        QIcon icon;
        for (int side : c.sides) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::darkCyan);
            icon.addPixmap(pixmap);
        }
        QImage image;
        ASSERT_TRUE(image.loadFromData(iconToPng(icon), "PNG"));
        EXPECT_EQ(image.size(), QSize(c.sent, c.sent));
    }
}

TEST(IconToPng, IconFilesOfEveryThemeFormatBecomePng)
{
    QTemporaryDir dir;
    writeSvg(dir.filePath("icon.svg"));
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(dir.filePath("icon.xpm"), "XPM"));
    ASSERT_TRUE(picture.save(dir.filePath("icon.png"), "PNG"));
    struct Case {
        const char* file;
        QSize size; // a scalable picture offers none of its own
        QColor centre;
    } const cases[] = {
        {"icon.svg", {256, 256}, Qt::darkMagenta},
        {"icon.xpm", {32, 32}, Qt::darkGreen},
        {"icon.png", {32, 32}, Qt::darkGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = iconToPng(QIcon(dir.filePath(c.file)));
        // Every result must begin with the eight-byte PNG file signature.
        EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage image = QImage::fromData(bytes, "PNG");
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2).rgb(), c.centre.rgb());
    }
}

} // namespace
