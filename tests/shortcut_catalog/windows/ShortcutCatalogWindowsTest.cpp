#include "ShortcutCatalog.h"

#include "WinFixtures.h"
#include "Waiting.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

using namespace std::chrono_literals;
using corvane::test::waitFor;
using wintest::TempFolder;

namespace {

// Records what the callbacks report, from whichever thread calls them.
struct Reports {
    std::mutex lock;
    std::vector<AppInfoList> added, removed;

    void connect(ShortcutCatalog& catalog)
    {
        catalog.setChangedCb([this](AppInfoList& apps) { std::lock_guard g(lock); added.push_back(apps); },
                             [this](AppInfoList& apps) { std::lock_guard g(lock); removed.push_back(apps); });
    }
    std::size_t addedCalls() { std::lock_guard g(lock); return added.size(); }
    std::size_t removedCalls() { std::lock_guard g(lock); return removed.size(); }
};

// Catalogue paths use '/' separators, so expected native paths are converted before comparison.
QString qt(const std::wstring& path)
{
    return QDir::fromNativeSeparators(QString::fromStdWString(path));
}

QStringList displayNames(const AppInfoList& list)
{
    QStringList names;
    for (const auto& app : list)
        names << app->displayName;
    names.sort();
    return names;
}

// Copies the set into a list and reuses the sorting overload.
QStringList displayNames(const AppInfoSet& set)
{
    return displayNames(AppInfoList(set.begin(), set.end()));
}

// A "Programs" folder of shortcuts the shell link wrote: to this program, to a folder outside,
// and two in a sub-folder; beside them a file that is no shortcut.
class ShortcutCatalogWindowsTest : public ::testing::Test {
protected:
    // A failing ASSERT here stops the test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(CreateDirectoryW(programs.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW((programs + L"\\Tools").c_str(), nullptr));
        // The target folder lives in a shared folder outside Programs, so the Documents shortcuts
        // point outside the tree.
        ASSERT_TRUE(CreateDirectoryW(targetFolder.c_str(), nullptr));
        ASSERT_TRUE(shortcut(programs + L"\\Note Pad.lnk", wintest::executablePath()));
        ASSERT_TRUE(shortcut(programs + L"\\Documents.lnk", targetFolder));
        ASSERT_TRUE(shortcut(programs + L"\\Tools\\Helper.lnk", wintest::executablePath()));
        ASSERT_TRUE(shortcut(programs + L"\\Tools\\Tool Documents.lnk", targetFolder));
        // A plain file beside the shortcuts, expected to be left out.
        std::ofstream(std::filesystem::path(programs + L"\\readme.txt")) << "not a shortcut";
    }

    static bool shortcut(const std::wstring& file, const std::wstring& target)
    {
        wintest::ShortcutFields fields;
        fields.target = target;
        return wintest::writeShortcut(file, fields);
    }

    ShortcutCatalog makeCatalog() { return ShortcutCatalog({QString::fromStdWString(programs)}, 50ms); }

    // Member order matters: programs is initialised from temp, and targetFolder from shared, so
    // each source must be declared first.
    TempFolder temp;
    std::wstring programs = temp.file(L"Programs");
    TempFolder shared{wintest::sharedFolder()};
    std::wstring targetFolder = shared.file(L"Documents");
};

TEST_F(ShortcutCatalogWindowsTest, ListsShortcutsAndFoldersWithTheirNames)
{
    ShortcutCatalog catalog = makeCatalog();
    // The watched folder is reported with forward slashes.
    EXPECT_EQ(catalog.watchedFolders(), QStringList{qt(programs)});
    Reports reports;
    reports.connect(catalog);
    catalog.initAppList();

    const AppInfoSet items = catalog.appList();
    // Display names drop the .lnk suffix. The folder is listed and readme.txt is not.
    EXPECT_EQ(displayNames(items), (QStringList{"Documents", "Note Pad", "Tools"}));
    ASSERT_EQ(reports.addedCalls(), 1u);
    EXPECT_EQ(reports.added[0].size(), items.size());

    // Shortcuts are entries named after their file, whatever they point at; the folder of
    // shortcuts is an entry holding them.
    for (const auto& [file, name] : {std::pair{L"Note Pad.lnk", "Note Pad"}, std::pair{L"Documents.lnk", "Documents"}}) {
        SCOPED_TRACE(name);
        const auto entry = catalog.findAppByDescription(qt(programs + L"\\" + file));
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->isDir);
        // name keeps the file's extension, while displayName drops it.
        EXPECT_EQ(entry->name, QString::fromWCharArray(file));
        EXPECT_EQ(entry->displayName, name);
        // No AppUserModelID was written into these shortcuts, so the field stays empty.
        EXPECT_TRUE(entry->appUserModelId.isEmpty());
    }
    const auto tools = catalog.findAppByDescription(qt(programs + L"\\Tools"));
    ASSERT_TRUE(tools);
    EXPECT_TRUE(tools->isDir);
    const AppInfoSet children = catalog.childrenOf(tools);
    EXPECT_EQ(displayNames(children), (QStringList{"Helper", "Tool Documents"}));
    for (const auto& child : children) {
        EXPECT_FALSE(child->isDir);
        EXPECT_EQ(child->parent.lock(), tools);
        // A child's path is its folder's path plus its file name.
        EXPECT_EQ(child->description, qt(programs + L"\\Tools\\") + child->name);
    }
    EXPECT_FALSE(catalog.findAppByDescription(qt(programs + L"\\readme.txt")));
}

// Launching hands the shortcut file to the shell; with the stand-in log only that is written down.
TEST_F(ShortcutCatalogWindowsTest, LaunchOpensTheShortcutFile)
{
    ShortcutCatalog catalog = makeCatalog();
    catalog.initAppList();
    const auto notePad = catalog.findAppByDescription(qt(programs + L"\\Note Pad.lnk"));
    ASSERT_TRUE(notePad);

    const std::wstring log = temp.file(L"stand-in.log");
    // With this variable set, the launch is written to the log instead of opening the file.
    ASSERT_TRUE(SetEnvironmentVariableW(L"CORVANE_STAND_IN_LOG", log.c_str()));
    const int launched = ShortcutCatalog::launch(*notePad);
    // Cleared right after the call, so later tests launch normally.
    SetEnvironmentVariableW(L"CORVANE_STAND_IN_LOG", nullptr);
    EXPECT_EQ(launched, 0);
    std::ifstream in(std::filesystem::path(log), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Exactly one line, holding the entry's forward-slash path.
    EXPECT_EQ(text.str(), "open " + notePad->description.toStdString() + "\n");
}

TEST_F(ShortcutCatalogWindowsTest, PollingReportsAddedAndRemovedShortcuts)
{
    ShortcutCatalog catalog = makeCatalog();
    Reports reports;
    reports.connect(catalog);
    catalog.detectAppStart();
    ASSERT_EQ(reports.addedCalls(), 1u);

    const std::wstring viewer = programs + L"\\Viewer.lnk";
    ASSERT_TRUE(shortcut(viewer, wintest::executablePath()));
    // Waits up to 60 s for the background poll.
    ASSERT_TRUE(waitFor([&] { return reports.addedCalls() == 2; }, 60000));
    {
        std::lock_guard g(reports.lock);
        EXPECT_EQ(displayNames(reports.added[1]), QStringList{"Viewer"});
    }
    EXPECT_TRUE(catalog.findAppByDescription(qt(viewer)));

    ASSERT_TRUE(DeleteFileW((programs + L"\\Documents.lnk").c_str()));
    ASSERT_TRUE(waitFor([&] { return reports.removedCalls() == 1; }, 60000));
    {
        std::lock_guard g(reports.lock);
        ASSERT_EQ(reports.removed[0].size(), 1u);
        EXPECT_EQ(reports.removed[0][0]->description, qt(programs + L"\\Documents.lnk"));
    }
    EXPECT_EQ(displayNames(catalog.appList()), (QStringList{"Note Pad", "Tools", "Viewer"}));
    // Stopping the watcher keeps it from polling alongside the manual polls below.
    catalog.detectAppStop();

    // A rename keeps the number of entries, so the poll that sees it reports nothing; the next
    // change of the number reports the new name as added and the old one as removed.
    ASSERT_TRUE(MoveFileW(viewer.c_str(), (programs + L"\\Picture Viewer.lnk").c_str()));
    catalog.pollOnce();
    EXPECT_EQ(reports.addedCalls(), 2u);
    EXPECT_EQ(reports.removedCalls(), 1u);
    // The old path is still held because the rename went unreported.
    EXPECT_TRUE(catalog.findAppByDescription(qt(viewer)));

    ASSERT_TRUE(shortcut(programs + L"\\Editor.lnk", wintest::executablePath()));
    // The count grows from 3 to 4, so this poll reports the full difference since the last
    // reported state.
    catalog.pollOnce();
    ASSERT_EQ(reports.addedCalls(), 3u);
    ASSERT_EQ(reports.removedCalls(), 2u);
    EXPECT_EQ(displayNames(reports.added[2]), (QStringList{"Editor", "Picture Viewer"}));
    EXPECT_EQ(displayNames(reports.removed[1]), QStringList{"Viewer"});
    EXPECT_EQ(displayNames(catalog.appList()), (QStringList{"Editor", "Note Pad", "Picture Viewer", "Tools"}));
}

} // namespace
