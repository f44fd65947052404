/*
 * Runs the favourites upload against a fake display over a real TCP link on 127.0.0.1. linkTo
 * routes adds and removals into IOService, which SetUp points at the display's port and waits on
 * until it is connected. Tests call upload methods, then compare the received frames, with
 * heartbeats left out, by code, value and data. Icon frames are checked by joining their data back
 * into the PNG.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "Command.h"
#include "DesktopFixtures.h"
#include "FakeDisplay.h"
#include "FavouriteItem.h"
#include "FavouritesCheck.h"
#include "FavouritesFixture.h"
#include "FavouritesStore.h"
#include "FavouritesUpload.h"
#include "IOService.h"

using namespace corvane::test;

namespace {

// One expected frame. data is compared for every code except ItemIcon, whose bytes are checked
// separately.
struct Frame {
    std::uint16_t code;
    std::uint16_t value;
    QByteArray data;
};

QIcon squareIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

// The favourites published over a real link to a fake display on 127.0.0.1.
class FavouritesDisplayTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QWidget window;
    QListWidget list;
    FavouritesStore store{&list, dir.path() + "/Records.txt"};
    FakeDisplay display;
    // The callbacks from linkTo hold a reference to service. Declaring service before upload keeps
    // it alive for the upload's whole life.
    IOService service{nullptr};
    FavouritesUpload upload{store, linkTo(service), &window};

    static DisplayItems linkTo(IOService& io)
    {
        DisplayItems items;
        items.onStartMenuItemsAdd = [&io](const StartMenuItemList& list) { return io.sendItems(list); };
        items.onStartMenuItemsRemoved = [&io](const StartMenuItemList& list) { return io.removeItems(list); };
        return items;
    }

    void SetUp() override
    {
        upload.setWaitForProgress(false);
        service.setEndpoint(QStringLiteral("127.0.0.1"), display.tcpPort());
        // The service is started only after its endpoint is set, and the test waits for both the
        // display's connection and the Connected state before anything is sent.
        service.start();
        ASSERT_TRUE(display.waitConnections(1));
        ASSERT_TRUE(waitFor([this] { return service.state() == IOService::Connected; }));
    }
    void TearDown() override
    {
        // The link is stopped before the fields are destroyed, then any hint dialogs are deleted.
        service.stopAndWait();
        closeHints();
    }

    // Frames the display received, heartbeats left out.
    std::vector<CommandCellPtr> received() const
    {
        std::vector<CommandCellPtr> cells;
        for (const auto& cell : display.tcpCells())
            if (cell->code() != Heartbeat)
                cells.push_back(cell);
        return cells;
    }
    // Waits until any received frame, heartbeats included, has the given code. Heartbeats never
    // match the codes tested here.
    bool waitFrame(std::uint16_t code)
    {
        return display.waitTcp([code](const auto& frames) {
            return std::any_of(frames.begin(), frames.end(), [code](const auto& f) { return f.cell->code() == code; });
        });
    }
    void expectFrames(const std::vector<Frame>& expected)
    {
        const auto cells = received();
        ASSERT_EQ(cells.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            EXPECT_EQ(cells[i]->code(), expected[i].code);
            EXPECT_EQ(cells[i]->value(), expected[i].value);
            if (expected[i].code != ItemIcon) {
                EXPECT_EQ(cells[i]->data(), expected[i].data);
            }
        }
    }
    // Each call writes a script at a new path (p1, p2, ...). That path serves as both path and
    // target, with a 32-pixel icon.
    FavouriteInfo program(const QString& name)
    {
        const QString path = dir.path() + "/p" + QString::number(++_files);
        writeTextFile(path, "#!/bin/sh\n");
        return {name, path, path, squareIcon(32)};
    }

    std::vector<CommandCellPtr> withCode(std::uint16_t code) const
    {
        std::vector<CommandCellPtr> cells;
        for (const auto& cell : received())
            if (cell->code() == code)
                cells.push_back(cell);
        return cells;
    }

private:
    int _files = 0;
};

TEST_F(FavouritesDisplayTest, SingleSendPublishesTheExactItemFrames)
{
    FavouriteInfo f = program("editor");
    // The path is moved to a file named "editor", so the item's name matches the file's name.
    f._filePath = dir.path() + "/editor";
    writeTextFile(f._filePath, "#!/bin/sh\n");
    const QByteArray png = iconToPng(f._fileIcon);
    // n is the number of ItemIcon frames the PNG fills. If n were 3, the display would get
    // ItemsBegin(1), ItemBegin(3, "editor"), ItemIcon 0, 1, 2, ItemEnd(3, "editor"), ItemsEnd(1).
    const int n = cellCount(png);
    ASSERT_GT(n, 0);

    ASSERT_EQ(upload.sendSingleAppInfoToAndroidM40(QFileInfo(f._filePath), f), 0);
    ASSERT_TRUE(waitFrame(ItemsEnd));
    std::vector<Frame> expected{{ItemsBegin, 1, {}}, {ItemBegin, std::uint16_t(n), "editor"}};
    for (int i = 0; i < n; ++i)
        expected.push_back({ItemIcon, std::uint16_t(i), {}});
    expected.push_back({ItemEnd, std::uint16_t(n), "editor"});
    expected.push_back({ItemsEnd, 1, {}});
    expectFrames(expected);

    // Joined in arrival order, the icon frames must equal the PNG byte for byte.
    QByteArray icon;
    for (const auto& cell : received())
        if (cell->code() == ItemIcon)
            icon += cell->data();
    EXPECT_EQ(icon, png);
}

TEST_F(FavouritesDisplayTest, NamesUpToFiftyUtf8BytesReachTheDisplay)
{
    // U+8BA1 takes 3 bytes in UTF-8. Sixteen of them make 48 bytes and are accepted; seventeen
    // make 51 and are refused. 50 ASCII letters pass; 51 fail.
    const QString cjk48(16, QChar(0x8BA1));
    const QString ascii50(50, 'a');
    for (const QString& name : {ascii50, QString(51, 'a'), cjk48, QString(17, QChar(0x8BA1))}) {
        // The item carries the file's name: that is the name whose length counts.
        const QString path = dir.path() + '/' + name;
        writeTextFile(path, "#!/bin/sh\n");
        const FavouriteInfo f{name, path, path, squareIcon(32)};
        // A name over 50 bytes returns -100 and sends no frames.
        const int expected = name.toUtf8().size() > 50 ? -100 : 0;
        EXPECT_EQ(upload.sendSingleAppInfoToAndroidM40(QFileInfo(f._filePath), f), expected);
    }
    // Only the two accepted sends produce an ItemsEnd and an ItemBegin.
    ASSERT_TRUE(display.waitTcp([](const auto& frames) {
        return std::count_if(frames.begin(), frames.end(), [](const auto& f) { return f.cell->code() == ItemsEnd; }) == 2;
    }));
    EXPECT_EQ(withCode(ItemBegin).size(), 2u);
}

TEST_F(FavouritesDisplayTest, TrashRemovalSendsRemoveItemAndForgetsTheFavourite)
{
    const QString path = dir.path() + "/Editor.desktop";
    writeAppEntry(path, "Editor", "fixture-app", "/bin/true");
    store.append({"Editor", path, "/bin/true", squareIcon(16)});
    list.setCurrentRow(0);
    upload.slot_deleteAppFromVectorM40("Editor");
    ASSERT_TRUE(waitFrame(RemoveItem));
    // Trashing sends only a RemoveItem with value 1 and the favourite's name, then drops the entry
    // from the store.
    expectFrames({{RemoveItem, 1, "Editor"}});
    EXPECT_EQ(store.size(), 0);
}

TEST_F(FavouritesDisplayTest, VanishedFavouriteGoesOnlyWhenTheDisplayConfirms)
{
    FavouriteInfo keep = program("keep");
    FavouriteInfo gone = program("gone");
    store.append(keep);
    store.append(gone);
    QFile::remove(gone._filePath);
    FavouritesCheck check(store, [this](const FavouriteInfo& f) { return upload.removeFavourite(f); });

    // With the link down, the removal is not confirmed, so both entries stay.
    service.stopAndWait();
    ASSERT_TRUE(corvane::test::checkPass(check));
    EXPECT_EQ(store.size(), 2);

    service.start();
    ASSERT_TRUE(display.waitConnections(2));
    ASSERT_TRUE(waitFor([this] { return service.state() == IOService::Connected; }));
    ASSERT_TRUE(corvane::test::checkPass(check));
    ASSERT_TRUE(waitFrame(RemoveItem));
    // The RemoveItem carries the vanished file's name (p2 here), not the favourite's name "gone".
    expectFrames({{RemoveItem, 1, QFileInfo(gone._filePath).fileName().toUtf8()}});
    ASSERT_EQ(store.size(), 1);
    EXPECT_EQ(store.at(0)._fileName, "keep");
}

TEST_F(FavouritesDisplayTest, ConnectionSendAllPublishesEveryFavouriteInOneList)
{
    for (int i = 0; i < 3; ++i)
        store.append(program("f" + QString::number(i)));
    upload.slot_TcpconnectSendallapp();
    ASSERT_TRUE(waitFrame(ItemsEnd));
    const auto begins = received();
    ASSERT_FALSE(begins.empty());
    EXPECT_EQ(begins.front()->code(), ItemsBegin);
    // ItemsBegin and ItemsEnd both carry 3: all favourites go in one list.
    EXPECT_EQ(begins.front()->value(), 3);
    EXPECT_EQ(begins.back()->code(), ItemsEnd);
    EXPECT_EQ(begins.back()->value(), 3);
}

} // namespace
