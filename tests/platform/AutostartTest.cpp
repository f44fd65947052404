/*
 * Tests the Linux autostart registration. registerAutostart writes a desktop entry under the
 * folder named by XDG_CONFIG_HOME and reports Written, Unchanged or Failed, and desktopExecValue
 * builds the entry's Exec value from a program path. The fixture points XDG_CONFIG_HOME at a fresh
 * temporary folder before each test and puts the saved value back afterwards, so
 * autostartEntryPath and entryText see only the entry that test wrote. Most tests call
 * registerAutostart twice with the same arguments: the second call must report Unchanged. Other
 * tests check that a user's switched-off entry stays off and that entries in the folders of
 * XDG_CONFIG_DIRS are respected.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "autostart.h"

using platform::AutostartResult;

namespace {
// Reads the entry back as text. The open result is not checked, so an absent entry gives an empty
// string and the substring checks that follow it fail.
QString entryText()
{
    // The path is taken from autostartEntryPath on each call, so it follows whatever
    // XDG_CONFIG_HOME holds at that moment.
    QFile file(QString::fromStdString(platform::autostartEntryPath()));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

class AutostartTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Saved so that TearDown can restore the variable the whole process shares.
        _saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", _dir.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", _saved); }
    // Constructed before SetUp runs and removed when the fixture is destroyed, so every test
    // starts with no autostart folder at all.
    QTemporaryDir _dir;
    QByteArray _saved;
};
} // namespace

// Only a space makes the value quoted. Inside quotes, a double quote, a dollar sign, a backquote
// and a backslash each get a backslash in front. A percent sign is doubled whether or not the
// value is quoted: "/opt/100%/assistant" has no space, so it becomes "/opt/100%%/assistant" with
// no quotes.
TEST(DesktopExecValue, QuotesAndEscapesOnlyWhatTheDesktopEntryFormatReserves)
{
    struct Case {
        const char* path;
        const char* exec;
    };
    const Case cases[] = {
        {"/usr/bin/assistant", "/usr/bin/assistant"},
        {"/opt/My Apps/assistant", "\"/opt/My Apps/assistant\""},
        {"/opt/a\"b$c`d\\e/assistant", "\"/opt/a\\\"b\\$c\\`d\\\\e/assistant\""},
        {"/opt/100%/assistant", "/opt/100%%/assistant"},
        {"/opt/50% off/assistant", "\"/opt/50%% off/assistant\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::desktopExecValue(c.path), c.exec) << c.path;
}

TEST_F(AutostartTest, EntryIsWrittenOnceAndRewrittenWhenTheProgramMoves)
{
    // With no entry yet, the first call must create one at
    // <XDG_CONFIG_HOME>/autostart/corvane-assistant.desktop.
    EXPECT_EQ(platform::registerAutostart("Corvane assistant", "/opt/corvane/assistant"), AutostartResult::Written);
    EXPECT_EQ(QString::fromStdString(platform::autostartEntryPath()),
              _dir.path() + "/autostart/corvane-assistant.desktop");
    const QString first = entryText();
    EXPECT_THAT(first.toStdString(), testing::HasSubstr("[Desktop Entry]"));
    EXPECT_THAT(first.toStdString(), testing::HasSubstr("Exec=/opt/corvane/assistant\n"));
    EXPECT_THAT(first.toStdString(), testing::HasSubstr("Name=Corvane assistant\n"));
    EXPECT_THAT(first.toStdString(), testing::HasSubstr("Type=Application\n"));

    // Same name and same program: nothing is written, and the file stays identical byte for byte.
    EXPECT_EQ(platform::registerAutostart("Corvane assistant", "/opt/corvane/assistant"), AutostartResult::Unchanged);
    EXPECT_EQ(entryText(), first);

    // A path with a space forces a rewrite, and Exec comes out quoted, as in the cases above.
    EXPECT_EQ(platform::registerAutostart("Corvane assistant", "/home/u/My Programs/assistant"),
              AutostartResult::Written);
    EXPECT_THAT(entryText().toStdString(), testing::HasSubstr("Exec=\"/home/u/My Programs/assistant\"\n"));
    EXPECT_EQ(platform::registerAutostart("Corvane assistant", "/home/u/My Programs/assistant"),
              AutostartResult::Unchanged);
}

TEST_F(AutostartTest, BackslashesSurviveBothEscapingLayers)
{
    // The path holds a single backslash. The entry must hold four, which the literal below writes
    // as eight. The repeated call must still report Unchanged.
    ASSERT_EQ(platform::registerAutostart("Corvane assistant", "/opt/a\\b/assistant"), AutostartResult::Written);
    // Exec quoting doubles the backslash and the file format doubles both again.
    EXPECT_THAT(entryText().toStdString(), testing::HasSubstr("Exec=\"/opt/a\\\\\\\\b/assistant\"\n"));
    EXPECT_EQ(platform::registerAutostart("Corvane assistant", "/opt/a\\b/assistant"), AutostartResult::Unchanged);
}

TEST_F(AutostartTest, UnwritableConfigFolderIsReportedNotFatal)
{
    // A plain file named "file" stands where a folder is needed, so no folder can be created under
    // "file/config".
    QFile blocker(_dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", (_dir.path() + "/file/config").toUtf8());
    // The failure comes back as a result value. TearDown then restores the variable as usual.
    EXPECT_EQ(platform::registerAutostart("Corvane assistant", "/opt/corvane/assistant"), AutostartResult::Failed);
}

TEST_F(AutostartTest, EntryTheUserSwitchedOffStaysOffWhenRewritten)
{
    struct Case {
        const char* line;
    };
    const Case cases[] = {{"Hidden=true"}, {"X-GNOME-Autostart-enabled=false"}};
    // Each pass truncates and rewrites the same entry, so the passes do not affect one another.
    for (const Case& c : cases) {
        const QString path = QString::fromStdString(platform::autostartEntryPath());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[Desktop Entry]\nType=Application\nName=Corvane assistant\nExec=/old/assistant\n") +
                   c.line + "\n");
        file.close();
        // The program moved, so the entry is rewritten: the user's choice must survive that.
        EXPECT_EQ(platform::registerAutostart("Corvane assistant", "/new/assistant"), AutostartResult::Written);
        const std::string text = entryText().toStdString();
        EXPECT_THAT(text, testing::HasSubstr("Exec=/new/assistant\n")) << c.line;
        EXPECT_THAT(text, testing::HasSubstr(std::string(c.line) + "\n")) << c.line;
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("X-GNOME-Autostart-enabled=true"))) << c.line;
    }
}

// Each case starts from an empty system tree and no entry of the user's own. A system entry that
// already starts this program means the user's entry is left unwritten (Unchanged). A first folder
// whose entry starts another program hides the second folder's matching entry, so the user's entry
// is written.
TEST_F(AutostartTest, SystemEntryForThisProgramIsLeftToStartItUntilTheUserHasTheirOwn)
{
    const QString system = _dir.path() + "/system";
    const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
    // The first folder that has the entry decides, as the desktop's autostart does.
    qputenv("XDG_CONFIG_DIRS", (system + "/first:" + system + "/second").toUtf8());
    // The lambda uses ASSERT_TRUE, so a failed open returns only from the lambda and the case goes
    // on.
    const auto writeSystemEntry = [&](const QString& folder, const QByteArray& exec) {
        QDir().mkpath(folder + "/autostart");
        QFile file(folder + "/autostart/corvane-assistant.desktop");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Desktop Entry]\nType=Application\nName=Corvane assistant\nExec=" + exec + "\n");
    };
    const QString own = QString::fromStdString(platform::autostartEntryPath());
    struct Case {
        const char* what;
        QByteArray firstExec;  // empty: no entry in the first folder
        QByteArray secondExec; // empty: none in the second
        AutostartResult result;
    };
    const Case cases[] = {
        {"no system entry", "", "", AutostartResult::Written},
        {"a system entry that starts this program", "", "/usr/bin/corvane-assistant", AutostartResult::Unchanged},
        {"the first system entry starts another program", "/opt/other/assistant", "/usr/bin/corvane-assistant",
         AutostartResult::Written},
    };
    for (const Case& c : cases) {
        // Removes the earlier case's system entries and the user's entry, so each case sees only
        // its own files.
        QDir(system).removeRecursively();
        QFile::remove(own);
        if (!c.firstExec.isEmpty())
            writeSystemEntry(system + "/first", c.firstExec);
        if (!c.secondExec.isEmpty())
            writeSystemEntry(system + "/second", c.secondExec);
        EXPECT_EQ(platform::registerAutostart("Corvane assistant", "/usr/bin/corvane-assistant"), c.result) << c.what;
        // The user's entry must exist exactly when the result is Written.
        EXPECT_EQ(QFile::exists(own), c.result == AutostartResult::Written) << c.what;
    }

    // A user's own entry wins over the system's, also when switched off.
    writeSystemEntry(system + "/first", "/usr/bin/corvane-assistant");
    QDir().mkpath(QFileInfo(own).absolutePath());
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Desktop Entry]\nType=Application\nName=Corvane assistant\nExec=/old/assistant\nHidden=true\n");
    file.close();
    // The user's entry exists, so it is rewritten with the new Exec even though the system entry
    // already starts this program, and its Hidden line is kept.
    EXPECT_EQ(platform::registerAutostart("Corvane assistant", "/usr/bin/corvane-assistant"), AutostartResult::Written);
    EXPECT_THAT(entryText().toStdString(), testing::HasSubstr("Hidden=true\n"));
    EXPECT_THAT(entryText().toStdString(), testing::HasSubstr("Exec=/usr/bin/corvane-assistant\n"));
    // For this name and program path, removeEarlierAutostart must return an empty list.
    EXPECT_THAT(platform::removeEarlierAutostart("Corvane assistant", "/usr/bin/corvane-assistant"), testing::IsEmpty());
    qputenv("XDG_CONFIG_DIRS", savedDirs);
}
