/*
 * Tests the reading of desktop entry files. splitExec turns an Exec value into arguments, with
 * quoting and field codes handled. readDesktopEntry reads an entry's fields, its localized name,
 * its kind (Classic or Packaged), the packaged app id and the target. readShortcut exposes the
 * same meaning through the shortcut interface. Each test writes its files with writeDesktopFile
 * into a temporary folder of its own. Target resolution looks programs up on PATH, so the expected
 * xdg-open path depends on the test environment's isolatedRoot.
 */
#include "desktop_entry.h"
#include "shortcut.h"

#include "DesktopFixtures.h"
#include "TestEnvironment.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvane::test;
using platform::DesktopEntryKind;

namespace {
using Args = std::vector<std::string>;

// An empty expected list means the Exec value is rejected as a whole.
struct SplitCase {
    const char* exec;
    Args expected;
};

TEST(SplitExec, QuotingAndFieldCodes)
{
    // Traced rules: a field code standing alone drops out, and one inside a word leaves the rest
    // ("--file=%f" gives "--file="). Inside quotes, a backslash escapes the next character. "%%"
    // gives "%". %i gives the two words "--icon" and the icon name, %c gives the name and %k the
    // entry's location. Runs of blanks split once, and "" is kept as an empty argument. An
    // unterminated quote or an empty string gives nothing.
    const SplitCase cases[] = {
        {"gimp %U", {"gimp"}},
        {"app --open %f --new", {"app", "--open", "--new"}},
        {"app --file=%f", {"app", "--file="}},
        {R"("/opt/My App/bin/run" --x)", {"/opt/My App/bin/run", "--x"}},
        {R"(sh -c "echo \"a\" \$HOME \\ \`x\`")", {"sh", "-c", R"(echo "a" $HOME \ `x`)"}},
        {"app 100%% done", {"app", "100%", "done"}},
        {"app %i %c %k", {"app", "--icon", "icon-name", "Name", "/loc.desktop"}},
        {"app  \t spaced", {"app", "spaced"}},
        {R"(app "")", {"app", ""}},
        {"app %d %D %n %N %v %m %F %u", {"app"}},
        {R"(app "unterminated)", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::splitExec(c.exec, "icon-name", "Name", "/loc.desktop"), c.expected) << c.exec;
    // Called with its default icon, which is empty, so %i adds nothing, not even "--icon".
    EXPECT_EQ(platform::splitExec("app %i"), Args{"app"}) << "no icon, no --icon";
}

class DesktopEntryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

// The Exec value's first word has no folder, so the target is found by searching PATH, while the
// arguments keep the word as written and drop %F.
TEST_F(DesktopEntryTest, ReadsFieldsAndResolvesTheProgramOnPath)
{
    ASSERT_TRUE(writeDesktopFile(path("editor.desktop"),
                                 {{"Type", "Application"}, {"Name", "Editor"}, {"Name[de]", "Bearbeiter"},
                                  {"Comment", "Edits text"}, {"Icon", "accessories-text-editor"},
                                  {"Exec", "xdg-open --flag %F"}, {"Path", "/tmp"}, {"NoDisplay", "true"}}));
    const auto entry = platform::readDesktopEntry(path("editor.desktop").toStdString());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, "Application");
    EXPECT_EQ(entry->name, "Editor");
    EXPECT_EQ(entry->comment, "Edits text");
    EXPECT_EQ(entry->icon, "accessories-text-editor");
    EXPECT_EQ(entry->path, "/tmp");
    EXPECT_TRUE(entry->noDisplay);
    EXPECT_FALSE(entry->hidden);
    EXPECT_EQ(entry->kind, DesktopEntryKind::Classic);
    EXPECT_EQ(entry->arguments, (Args{"xdg-open", "--flag"}));
    // The stand-in xdg-open is the first one on PATH.
    EXPECT_EQ(QString::fromStdString(entry->target), isolatedRoot() + "/stand-ins/xdg-open");
}

// readDesktopEntry follows QLocale's default: de_DE and pt_BR match their Name keys, and fr_FR has
// none, so it falls back to the plain Name. The previous default is restored afterwards.
TEST_F(DesktopEntryTest, NameFollowsTheCurrentLocale)
{
    ASSERT_TRUE(writeDesktopFile(path("loc.desktop"), {{"Type", "Application"}, {"Name", "Editor"},
                                                       {"Name[de]", "Bearbeiter"}, {"Name[pt_BR]", "Editor BR"}}));
    const QLocale previous;
    for (const auto& [locale, expected] : std::vector<std::pair<const char*, std::string>>{
             {"de_DE", "Bearbeiter"}, {"pt_BR", "Editor BR"}, {"fr_FR", "Editor"}}) {
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(platform::readDesktopEntry(path("loc.desktop").toStdString())->name, expected) << locale;
    }
    QLocale::setDefault(previous);
}

// Traced kinds: X-Flatpak gives a Packaged kind with that id. "flatpak run" in Exec with only
// options before the id gives the same. A snap entry with Exec takes the id from the program name
// after /snap/bin/, and one without Exec takes the instance name. Packaged entries have an empty
// target. A Link targets its URL, an entry without Exec targets its Path, a program not found on
// PATH gives an empty target, and an absolute program is kept as it is.
TEST_F(DesktopEntryTest, KindAndTargetOfEachSortOfEntry)
{
    struct Case {
        const char* file;
        std::vector<std::pair<QString, QString>> fields;
        DesktopEntryKind kind;
        std::string appId;
        std::string target;
    };
    const Case cases[] = {
        {"flatpak.desktop", {{"Type", "Application"}, {"Name", "Calc"}, {"X-Flatpak", "org.example.Calc"},
                             {"Exec", "/usr/bin/flatpak run --branch=stable org.example.Calc @@u %U @@"}},
         DesktopEntryKind::Packaged, "org.example.Calc", ""},
        {"flatpak-exec.desktop", {{"Type", "Application"}, {"Name", "X"}, {"Exec", "flatpak run --arch=x86_64 org.x.Y"}},
         DesktopEntryKind::Packaged, "org.x.Y", ""},
        {"mysnap_tool.desktop", {{"Type", "Application"}, {"Name", "S"}, {"X-SnapInstanceName", "mysnap"},
                                 {"Exec", "env BAMF_DESKTOP_FILE_HINT=/x.desktop /snap/bin/mysnap.tool %U"}},
         DesktopEntryKind::Packaged, "mysnap.tool", ""},
        {"other_other.desktop", {{"Type", "Application"}, {"Name", "O"}, {"X-SnapInstanceName", "other"}},
         DesktopEntryKind::Packaged, "other", ""},
        {"link.desktop", {{"Type", "Link"}, {"Name", "Site"}, {"URL", "https://example.org/"}},
         DesktopEntryKind::Classic, "", "https://example.org/"},
        {"folder.desktop", {{"Type", "Application"}, {"Name", "F"}, {"Path", "/var"}},
         DesktopEntryKind::Classic, "", "/var"},
        {"missing.desktop", {{"Type", "Application"}, {"Name", "M"}, {"Exec", "no-such-program-here --x"}},
         DesktopEntryKind::Classic, "", ""},
        {"absolute.desktop", {{"Type", "Application"}, {"Name", "A"}, {"Exec", "/bin/sh -c true"}},
         DesktopEntryKind::Classic, "", "/bin/sh"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeDesktopFile(path(c.file), c.fields));
        const auto entry = platform::readDesktopEntry(path(c.file).toStdString());
        ASSERT_TRUE(entry) << c.file;
        EXPECT_EQ(entry->kind, c.kind) << c.file;
        EXPECT_EQ(entry->packagedAppId, c.appId) << c.file;
        EXPECT_EQ(entry->target, c.target) << c.file;
    }
}

// The link's own name has no .desktop suffix, yet it counts as a desktop file and its kind comes
// from the linked file.
TEST_F(DesktopEntryTest, KindIsReadThroughASymbolicLink)
{
    ASSERT_TRUE(writeDesktopFile(path("app/org.example.Calc.desktop"),
                                 {{"Type", "Application"}, {"Name", "Calc"}, {"X-Flatpak", "org.example.Calc"}}));
    ASSERT_TRUE(QFile::link(path("app/org.example.Calc.desktop"), path("exported-link")));
    EXPECT_TRUE(platform::isDesktopFile(path("exported-link").toStdString()));
    const auto entry = platform::readDesktopEntry(path("exported-link").toStdString());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->kind, DesktopEntryKind::Packaged);
    EXPECT_EQ(entry->packagedAppId, "org.example.Calc");
}

// A file without a group header, a file whose only group is another one, a missing file and a
// folder each give an empty result.
TEST_F(DesktopEntryTest, UnreadableOrForeignFilesGiveNothing)
{
    ASSERT_TRUE(writeTextFile(path("plain.desktop"), "just text\n"));
    ASSERT_TRUE(writeTextFile(path("other.desktop"), "[Other Group]\nName=x\n"));
    EXPECT_FALSE(platform::readDesktopEntry(path("plain.desktop").toStdString()));
    EXPECT_FALSE(platform::readDesktopEntry(path("other.desktop").toStdString()));
    EXPECT_FALSE(platform::readDesktopEntry(path("absent.desktop").toStdString()));
    EXPECT_FALSE(platform::readDesktopEntry(dir.path().toStdString()));
    EXPECT_FALSE(platform::isDesktopFile(path("plain.txt").toStdString()));
}

// What the program sees of a .desktop file through the shortcut interface.
TEST_F(DesktopEntryTest, ShortcutCarriesTheEntrysMeaning)
{
    // An entry is listed unless it has NoDisplay or Hidden set or has type Directory. Only the
    // X-Flatpak entry counts as packaged. The shortcut's other fields must equal the entry's.
    struct Case {
        const char* file;
        std::vector<std::pair<QString, QString>> fields;
        bool listed;
        bool packaged;
    };
    const Case cases[] = {
        {"shown.desktop", {{"Type", "Application"}, {"Name", "Shown"}, {"Exec", "/bin/sh -c true"}}, true, false},
        {"link.desktop", {{"Type", "Link"}, {"Name", "Site"}, {"URL", "https://example.org/"}}, true, false},
        {"nodisplay.desktop", {{"Type", "Application"}, {"Name", "N"}, {"NoDisplay", "true"}}, false, false},
        {"hidden.desktop", {{"Type", "Application"}, {"Name", "H"}, {"Hidden", "true"}}, false, false},
        {"dir.desktop", {{"Type", "Directory"}, {"Name", "D"}}, false, false},
        {"flatpak.desktop", {{"Type", "Application"}, {"Name", "Calc"}, {"X-Flatpak", "org.example.Calc"}}, true, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeDesktopFile(path(c.file), c.fields));
        const std::string file = path(c.file).toStdString();
        EXPECT_TRUE(platform::isShortcutFile(file)) << c.file;
        const auto entry = platform::readDesktopEntry(file);
        const auto shortcut = platform::readShortcut(file);
        ASSERT_TRUE(entry && shortcut) << c.file;
        EXPECT_EQ(shortcut->listed, c.listed) << c.file;
        EXPECT_EQ(shortcut->packaged, c.packaged) << c.file;
        EXPECT_EQ(shortcut->displayName, entry->name) << c.file;
        EXPECT_EQ(shortcut->target, entry->target) << c.file;
        EXPECT_EQ(shortcut->arguments, entry->arguments) << c.file;
        EXPECT_EQ(shortcut->packagedAppId, entry->packagedAppId) << c.file;
    }
    // Comment becomes the description, Icon the icon source and Path the working folder.
    ASSERT_TRUE(writeDesktopFile(path("full.desktop"), {{"Type", "Application"}, {"Name", "Editor"},
                                                        {"Comment", "Edits text"}, {"Icon", "accessories-text-editor"},
                                                        {"Exec", "/bin/sh -c true"}, {"Path", "/tmp"}}));
    const auto shortcut = platform::readShortcut(path("full.desktop").toStdString());
    ASSERT_TRUE(shortcut);
    EXPECT_EQ(shortcut->description, "Edits text");
    EXPECT_EQ(shortcut->iconSource, "accessories-text-editor");
    EXPECT_EQ(shortcut->workingFolder, "/tmp");
    EXPECT_FALSE(platform::readShortcut(path("absent.desktop").toStdString()));
    EXPECT_FALSE(platform::isShortcutFile(path("plain.txt").toStdString()));
}

} // namespace
