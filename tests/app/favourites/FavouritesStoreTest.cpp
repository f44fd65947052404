/*
 * Tests FavouritesStore, which keeps favourites in a vector mirrored row by row in a QListWidget
 * and saves them to a records file of lines "APP[i]=name#path#target#". The tests cover reading,
 * where malformed lines are skipped, a missing file is created and the list is capped at
 * kMaxFavourites. They cover writing: awkward names round-trip, a deleted file is rewritten, a
 * .bak is kept, an unreadable file is never saved over, and a failed save leaves no partial file.
 * They also check icon sizes for the list and the display's 256-pixel PNG, and list item
 * appearance. One test runs this binary again in a private mount namespace to make the records
 * folder read-only.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/mount.h>
#include <unistd.h>

#include "DebugCapture.h"
#include "DesktopFixtures.h"
#include "FavouriteIcons.h"
#include "FavouritesStore.h"
#include "Logging.h"
#include "Waiting.h"

using Problem = FavouritesStore::Problem;

namespace {

// If the file cannot be opened, readAll returns an empty array.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A failed ASSERT here ends only this helper; the calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class FavouritesStoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QListWidget list;
    QString path = dir.path() + "/Records.txt";
    std::vector<std::pair<Problem, QString>> problems;

    void recordProblems(FavouritesStore& store)
    {
        // Records each problem with its detail, so a test can check both the kind and the text.
        store.setProblemHandler([this](Problem p, const QString& detail) { problems.emplace_back(p, detail); });
    }

    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text() + "|" + list.item(i)->toolTip();
        return out;
    }
};

TEST_F(FavouritesStoreTest, LoadsEntriesInOrderSkippingOtherLines)
{
    // The file mixes CRLF lines, a blank line, an unrelated line and "APP[2]=short#" with too few
    // fields. Only A and B load, and the icon maker runs once for each.
    writeFile(path, "APP[0]=A#C:/x/A.exe#C:/x/A.exe#\r\n\r\nsomething else\r\nAPP[1]=B#C:/y#dir#\r\nAPP[2]=short#\r\n");
    FavouritesStore store(&list, path);
    int iconsMade = 0;
    store.ReadRecords([&](const FavouriteInfo&) { ++iconsMade; return QIcon(); });

    ASSERT_EQ(store.size(), 2);
    EXPECT_EQ(store.at(0)._fileName, "A");
    EXPECT_EQ(store.at(0)._fileTarget, "C:/x/A.exe");
    EXPECT_EQ(store.at(1)._filePath, "C:/y");
    EXPECT_EQ(store.at(1)._fileTarget, "dir");
    EXPECT_EQ(rows(), QStringList({"A|C:/x/A.exe", "B|C:/y"}));
    EXPECT_EQ(iconsMade, 2);
}

TEST_F(FavouritesStoreTest, MissingFileIsCreatedEmpty)
{
    FavouritesStore store(&list, path);
    store.ReadRecords({});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(store.size(), 0);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(FavouritesStoreTest, RoundTripKeepsAwkwardEntries)
{
    FavouritesStore store(&list, path);
    store.append({"Editor", "/home/u/Editor.desktop", "/usr/bin/editor", {}});
    // '#', '=' and ',' inside fields must come back unchanged when the file is read again.
    store.append({"C# = tools, #1", "/home/u/a#b=c,d", "/home/u/a#b=c,d", {}});
    store.append({"计算器", "/home/u/apps/calc.desktop", "uwp", {}});
    ASSERT_TRUE(store.WriteRecords());

    const QByteArray text = readAll(path);
    EXPECT_TRUE(text.startsWith("APP[0]=Editor#/home/u/Editor.desktop#/usr/bin/editor#\n")) << text.constData();

    QListWidget otherList;
    FavouritesStore again(&otherList, path);
    again.ReadRecords({});
    ASSERT_EQ(again.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(again.at(i)._fileName, store.at(i)._fileName);
        EXPECT_EQ(again.at(i)._filePath, store.at(i)._filePath);
        EXPECT_EQ(again.at(i)._fileTarget, store.at(i)._fileTarget);
    }
}

TEST_F(FavouritesStoreTest, FileDeletedWhileRunningIsWrittenBackComplete)
{
    FavouritesStore store(&list, path);
    store.append({"A", "/a", "/a", {}});
    store.append({"B", "/b", "dir", {}});
    ASSERT_TRUE(store.WriteRecords());
    QFile::remove(path);

    // The whole in-memory list is written out even though the file was deleted.
    ASSERT_TRUE(store.WriteRecords());
    EXPECT_EQ(readAll(path), "APP[0]=A#/a#/a#\nAPP[1]=B#/b#dir#\n");
}

TEST_F(FavouritesStoreTest, FailedSaveReportsAndLeavesNoPartialFile)
{
    // A folder that cannot exist: its parent is a regular file.
    writeFile(dir.path() + "/plain", "x");
    // The records path's parent is a regular file, so saving must fail. The entry stays in memory,
    // and no temporary or partial file appears beside "plain".
    FavouritesStore store(&list, dir.path() + "/plain/Records.txt");
    store.append({"A", "/a", "/a", {}});
    EXPECT_FALSE(store.WriteRecords());
    EXPECT_EQ(store.size(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"plain"}));
}

TEST_F(FavouritesStoreTest, RecordsThatCannotBeReadAreNeverSavedOver)
{
    // Root reads any file: a folder in its place is what cannot be read.
    ASSERT_TRUE(QDir().mkpath(path));
    writeFile(path + "/inside", "kept");
    corvane::test::DebugCapture debug;
    FavouritesStore store(&list, path);
    recordProblems(store);
    store.ReadRecords({});
    EXPECT_EQ(store.size(), 0);
    ASSERT_EQ(problems.size(), 1u);
    // The failed read is reported once, with the path as the detail.
    EXPECT_EQ(problems[0], std::make_pair(Problem::Unreadable, path));

    store.append({"A", "/a", "/a", {}});
    // Both save attempts are refused and each logs once. The folder and its contents stay
    // untouched and no .bak is made. The message also reaches zrx_log.txt in the data folder.
    EXPECT_FALSE(store.WriteRecords());
    EXPECT_FALSE(store.WriteRecords());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(readAll(path + "/inside"), "kept");
    EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
    EXPECT_EQ(debug.count("not saved: it could not be read at start"), 2);
    EXPECT_TRUE(corvane::test::readTextFile(dataFolderPath() + "/zrx_log.txt").contains("not saved: it could not be read"));
}

TEST_F(FavouritesStoreTest, EachSaveFirstKeepsTheLastGoodFileAsBak)
{
    const QByteArray original = "APP[0]=A#/a#/a#\r\n";
    writeFile(path, original);
    FavouritesStore store(&list, path);
    store.ReadRecords({});
    store.append({"B", "/b", "dir", {}});
    ASSERT_TRUE(store.WriteRecords());
    // The first save copies the original CRLF file to .bak unchanged, then writes the new file
    // with LF endings.
    EXPECT_EQ(readAll(path + ".bak"), original);
    EXPECT_EQ(readAll(path), "APP[0]=A#/a#/a#\nAPP[1]=B#/b#dir#\n");

    store.removeAt(0);
    ASSERT_TRUE(store.WriteRecords());
    // .bak always holds the file as it stood just before the latest save.
    EXPECT_EQ(readAll(path + ".bak"), "APP[0]=A#/a#/a#\nAPP[1]=B#/b#dir#\n");
    EXPECT_EQ(readAll(path), "APP[0]=B#/b#dir#\n");
}

TEST_F(FavouritesStoreTest, ListHoldsAtMostTheLimitAndTheRestStaysInTheFile)
{
    const int total = FavouritesStore::kMaxFavourites + 50;
    QByteArray text;
    for (int i = 0; i < total; ++i)
        text += QStringLiteral("APP[%1]=F%1#/f/%1#dir#\n").arg(i).toUtf8();
    writeFile(path, text);
    corvane::test::DebugCapture debug;
    FavouritesStore store(&list, path);
    int iconsMade = 0;
    store.ReadRecords([&](const FavouriteInfo&) { ++iconsMade; return QIcon(); });
    EXPECT_EQ(store.size(), FavouritesStore::kMaxFavourites);
    EXPECT_EQ(list.count(), FavouritesStore::kMaxFavourites);
    EXPECT_EQ(iconsMade, FavouritesStore::kMaxFavourites);
    // Only the first kMaxFavourites entries get icons and rows. The other 50 are counted as left
    // out.
    EXPECT_EQ(store.leftOutCount(), 50);
    EXPECT_TRUE(store.isFull());
    EXPECT_EQ(debug.count(QStringLiteral("holds %1 favourites; the list holds at most %2, so the last 50 are not shown")
                              .arg(total)
                              .arg(FavouritesStore::kMaxFavourites)),
              1);

    // Removing one from the list keeps every entry that was left out.
    store.removeAt(0);
    // The file is renumbered from 0 and still includes the 50 unshown entries. Its first line
    // becomes "APP[0]=F1#/f/1#dir#".
    ASSERT_TRUE(store.WriteRecords());
    QByteArray expected;
    for (int i = 1; i < total; ++i)
        expected += QStringLiteral("APP[%1]=F%2#/f/%2#dir#\n").arg(i - 1).arg(i).toUtf8();
    EXPECT_EQ(readAll(path), expected);
}

TEST_F(FavouritesStoreTest, IconsAreHeldAtTheSizeTheListShowsBesideTheDisplaysPng)
{
    QPixmap large(512, 512);
    large.fill(Qt::red);
    // The list icon depends on the scale: 120 pixels at 1.0, 150 at 3.0. The display's PNG stays
    // 256 either way for a 512-pixel source.
    for (const auto& [scale, side] : {std::pair{1.0, 120}, std::pair{3.0, 150}}) {
        QListWidget rows;
        FavouritesStore store(&rows, path, scale);
        store.append({"A", "/a", "/a", QIcon(large)});
        EXPECT_EQ(store.at(0)._fileIcon.availableSizes(), QList<QSize>({QSize(side, side)}));
        EXPECT_EQ(rows.item(0)->icon().availableSizes(), QList<QSize>({QSize(side, side)}));
        const QImage png = QImage::fromData(store.at(0)._iconPng, "PNG");
        EXPECT_EQ(png.size(), QSize(256, 256)) << "the display's picture, at most 256 pixels";
        EXPECT_EQ(png.pixelColor(128, 128).rgb(), QColor(Qt::red).rgb());
    }
    // A favourite that brings its PNG (the drop intake encodes it for its send) keeps it.
    QListWidget rows;
    FavouritesStore store(&rows, path);
    // A fifth field brings a ready PNG, which is kept as given. With no icon, no PNG is made.
    store.append({"B", "/b", "/b", QIcon(large), "brought"});
    EXPECT_EQ(store.at(0)._iconPng, "brought");
    store.append({"C", "/c", "/c", QIcon(), {}});
    EXPECT_TRUE(store.at(1)._iconPng.isEmpty()) << "no icon, no picture";
}

TEST_F(FavouritesStoreTest, EveryFavouriteReadGetsItsOwnPictureForTheDisplay)
{
    constexpr int count = 30;
    QByteArray records;
    for (int i = 0; i < count; ++i)
        records += QStringLiteral("APP[%1]=F%1#/f/%1#/f/%1#\n").arg(i).toUtf8();
    writeFile(path, records);
    // Each favourite gets its own hue, 11 degrees apart, so a picture given to the wrong entry
    // shows in the centre pixel.
    const auto colour = [](int i) { return QColor::fromHsv(i * 11, 255, 200); };
    FavouritesStore store(&list, path);
    store.ReadRecords([&](const FavouriteInfo& favourite) -> FavouritePicture {
        if (favourite._fileName == "F7")
            return QIcon(); // no picture at all
        QPixmap pixmap(300, 300);
        pixmap.fill(colour(favourite._fileName.mid(1).toInt()));
        return QIcon(pixmap);
    });
    ASSERT_EQ(store.size(), count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const QImage sent = QImage::fromData(store.at(i)._iconPng, "PNG");
        if (i == 7) {
            EXPECT_TRUE(sent.isNull());
            continue;
        }
        ASSERT_EQ(sent.size(), QSize(256, 256));
        EXPECT_EQ(sent.pixelColor(128, 128).rgb(), colour(i).rgb());
        EXPECT_EQ(store.at(i)._fileIcon.availableSizes(), QList<QSize>({QSize(120, 120)}));
    }
}

TEST_F(FavouritesStoreTest, ProgramIconsThatArePngFilesGoToTheDisplayAsTheyAre)
{
    // The icons sit in the hicolor theme under the test data home, and each is found by its
    // program's name.
    const QString icons = corvane::test::dataHome() + "/icons/hicolor";
    struct Case {
        const char* program;
        QString iconFile;
        bool asItIs; // the file's own bytes are the display's picture
    } const cases[] = {
        {"png-256", icons + "/256x256/apps/png-256.png", true},
        {"png-48", icons + "/48x48/apps/png-48.png", true},
        {"png-512", icons + "/512x512/apps/png-512.png", false}, // larger than the display gets
        {"svg", icons + "/scalable/apps/svg.svg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // A PNG's side is read from its folder name: "256x256" gives 256.
        if (c.iconFile.endsWith(".svg"))
            corvane::test::writeSvg(c.iconFile);
        else
            corvane::test::writePng(c.iconFile, QFileInfo(c.iconFile).path().section('/', -2, -2).section('x', 0, 0).toInt());
        const QString program = dir.filePath(c.program);
        writeFile(program, "#!/bin/sh\n");
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);

        const FavouriteInfo favourite{c.program, program, program, QIcon()};
        // recordPicture returns the file's own bytes only for PNGs of at most 256 pixels. The
        // 512-pixel PNG and the SVG give no bytes here, and the store encodes the picture itself.
        const FavouritePicture picture = FavouriteIcons::recordPicture(favourite, {});
        EXPECT_EQ(picture.png, c.asItIs ? readAll(c.iconFile) : QByteArray());
        FavouritesStore store(&list, path);
        store.append({c.program, program, program, picture.icon, picture.png});
        const QImage sent = QImage::fromData(store.at(0)._iconPng, "PNG");
        // The largest the picture offers, up to 256; a scalable one at 256.
        const int side = c.iconFile.endsWith(".svg") ? 256 : std::min(QImageReader(c.iconFile).size().width(), 256);
        EXPECT_EQ(sent.size(), QSize(side, side));
        list.clear();
    }
}

// Runs in a private mount namespace (see the test below) with the records folder bound
// read-only over itself; skipped anywhere else.
TEST_F(FavouritesStoreTest, ReadOnlyFolderChild)
{
    // The variable is set only by the parent test below, which also chooses the folder.
    const QString folder = qEnvironmentVariable("CORVANE_READ_ONLY_RECORDS");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only inside the read-only folder test";
    // Never touch the machine's own mount table.
    ASSERT_NE(QFile::symLinkTarget("/proc/self/ns/mnt"),
              QFile::symLinkTarget(QStringLiteral("/proc/%1/ns/mnt").arg(::getppid())));
    const QByteArray where = QFile::encodeName(folder);
    // The folder is bound onto itself and the bind is then remounted read-only. Both steps depend
    // on the private namespace that unshare provides.
    ASSERT_EQ(::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);

    const QString records = folder + "/Records.txt";
    corvane::test::DebugCapture debug;
    FavouritesStore store(&list, records);
    recordProblems(store);
    store.ReadRecords({});
    // The two entries come from the file the parent wrote. Removing one forces a save that cannot
    // succeed.
    ASSERT_EQ(store.size(), 2);
    store.removeAt(0);
    EXPECT_FALSE(store.WriteRecords());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].first, Problem::NotSaved);
    EXPECT_THAT(problems[0].second.toStdString(), testing::HasSubstr("not writable"));
    // The failure line must appear once in the debug output and also in zrx_log.txt.
    const QString line = "+++++write \"Record.txt\" (" + records + ") failed: ";
    EXPECT_EQ(debug.count(line), 1);
    EXPECT_TRUE(corvane::test::readTextFile(dataFolderPath() + "/zrx_log.txt").contains(line));
}

TEST_F(FavouritesStoreTest, SaveIntoAReadOnlyFolderFailsLoudlyAndKeepsTheFile)
{
    // Skipped inside the child, so the child never starts another child.
    if (!qEnvironmentVariableIsEmpty("CORVANE_READ_ONLY_RECORDS"))
        GTEST_SKIP();
    const QByteArray original = "APP[0]=A#/a#/a#\nAPP[1]=B#/b#dir#\n";
    writeFile(path, original);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_READ_ONLY_RECORDS", dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child runs only the read-only test. Its mounts stay inside its own namespace.
    child.start("unshare", {"--mount", "--propagation", "private", "--", QCoreApplication::applicationFilePath(),
                            "--gtest_filter=FavouritesStoreTest.ReadOnlyFolderChild"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
    // The file is unchanged after the child's failed save.
    EXPECT_EQ(readAll(path), original);
}

TEST_F(FavouritesStoreTest, ListStaysInStepWithTheVector)
{
    FavouritesStore store(&list, path);
    for (const char* name : {"A", "B", "C"})
        store.append({name, QString("/") + name, "dir", {}});
    store.removeAt(1);
    EXPECT_EQ(rows(), QStringList({"A|/A", "C|/C"}));
    // After the removal, indexes shift: C moves from 2 to 1 and A stays at 0.
    EXPECT_EQ(store.indexOfName("C"), 1);
    EXPECT_EQ(store.indexOfPath("/A"), 0);
    EXPECT_TRUE(store.listHasPath("/C"));
    EXPECT_FALSE(store.listHasPath("/B"));

    QListWidgetItem* row = list.item(0);
    // Default rows are 120 by 120, in 11-point Helvetica, centred.
    EXPECT_EQ(row->sizeHint(), QSize(120, 120));
    EXPECT_EQ(row->font().family(), "Helvetica");
    EXPECT_EQ(row->font().pointSize(), 11);
    EXPECT_EQ(row->textAlignment(), int(Qt::AlignCenter));
}

TEST_F(FavouritesStoreTest, ListItemsFollowTheFontScale)
{
    FavouritesStore scaled(&list, path, 1.2);
    // createListItem returns an item that is not placed in the list. The unique_ptr deletes it.
    std::unique_ptr<QListWidgetItem> item(scaled.createListItem({"A", "/A", "dir", {}}));
    // At scale 1.2 the point size drops from 11 to 9. At 3.0 the cell grows from 120 to 150.
    EXPECT_EQ(item->font().pointSize(), 9);
    FavouritesStore large(&list, path, 3.0);
    item.reset(large.createListItem({"A", "/A", "dir", {}}));
    EXPECT_EQ(item->sizeHint(), QSize(150, 150));
}

} // namespace
