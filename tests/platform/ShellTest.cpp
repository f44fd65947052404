/*
 * Checks platform::open and launchPackaged. open starts executables directly, runs a .desktop
 * entry's Exec line with its field codes removed, and hands other files, folders, links and URLs
 * to xdg-open; launchPackaged runs an id through flatpak or snap. The programs on the test PATH
 * log their arguments to files named by standInLog. Tests wait for those logs, since starts are
 * detached, and set xdg-open's exit status and blocking through .status and .hold files.
 */
#include "shell.h"

#include "DesktopFixtures.h"
#include "TestEnvironment.h"

#include <QTemporaryDir>
#include <sys/stat.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace corvane::test;

namespace {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing the logs before each test means a test sees only its own calls.
        for (const char* program : {"xdg-open", "flatpak", "snap"})
            QFile::remove(standInLog(program));
    }
    void TearDown() override
    {
        // The status and hold files change how xdg-open behaves, so leftovers would carry into the
        // next test.
        QFile::remove(standInLog("xdg-open") + ".status");
        QFile::remove(standInLog("xdg-open") + ".hold");
    }
    // Waits for the detached stand-in to log its call.
    static std::vector<QStringList> callsOf(const char* program, std::size_t expected = 1)
    {
        // The wait may time out. The log is read again either way, so the caller's size assertion
        // shows the shortfall.
        waitFor([&] { return standInCalls(standInLog(program)).size() >= expected; });
        return standInCalls(standInLog(program));
    }
    QTemporaryDir dir;
};

TEST_F(ShellTest, ExecutableStartsDirectly)
{
    const QString marker = dir.filePath("ran");
    const QString script = dir.filePath("tool.sh");
    // The script records its argument count, so "0" shows open passed no arguments.
    ASSERT_TRUE(writeTextFile(script, ("#!/bin/sh\necho \"$#\" > '" + marker + "'\n").toUtf8()));
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(platform::open(script.toStdString()));
    // Waits for content rather than the file alone, since the shell creates the file before
    // writing to it.
    ASSERT_TRUE(waitFor([&] { return QFileInfo(marker).size() > 0; }));
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed(), "0");
}

TEST_F(ShellTest, DesktopFileRunsItsExecWithoutFieldCodes)
{
    const QString entry = dir.filePath("viewer.desktop");
    // The argument with a blank and a shell character reaches the program as one argument, unexpanded.
    ASSERT_TRUE(writeAppEntry(entry, "Viewer", "x", R"(xdg-open --name "two words;$HOME" %U)"));
    EXPECT_TRUE(platform::open(entry.toStdString()));
    const auto calls = callsOf("xdg-open");
    ASSERT_EQ(calls.size(), 1u);
    // %U is dropped, and the quoted argument arrives whole with $HOME unexpanded, so no shell took
    // part in starting it.
    EXPECT_EQ(calls[0], (QStringList{"--name", "two words;$HOME"}));
}

TEST_F(ShellTest, OtherFilesAndUrlsGoToXdgOpen)
{
    const QString document = dir.filePath("notes.txt");
    ASSERT_TRUE(writeTextFile(document, "x"));
    const QString link = dir.filePath("site.desktop");
    // A Link entry opens its URL, not the entry file itself.
    ASSERT_TRUE(writeDesktopFile(link, {{"Type", "Link"}, {"Name", "Site"}, {"URL", "https://example.org/a"}}));
    EXPECT_TRUE(platform::open(document.toStdString()));
    EXPECT_TRUE(platform::open(dir.path().toStdString()));
    EXPECT_TRUE(platform::open(link.toStdString()));
    EXPECT_TRUE(platform::open("https://example.org/b"));
    // Detached starts log in whatever order the scheduler runs them.
    EXPECT_THAT(callsOf("xdg-open", 4),
                testing::UnorderedElementsAre(QStringList{document}, QStringList{dir.path()},
                                              QStringList{"https://example.org/a"},
                                              QStringList{"https://example.org/b"}));
}

TEST_F(ShellTest, TheOpenersVerdictDecides)
{
    const QString document = dir.filePath("notes.unknown-type");
    ASSERT_TRUE(writeTextFile(document, "x"));
    // xdg-open's own statuses: 0 done, 1 bad call, 2 no such file, 3 no tool found, 4 action failed.
    for (const int status : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(status);
        ASSERT_TRUE(writeTextFile(standInLog("xdg-open") + ".status", QByteArray::number(status)));
        // Only status 0 counts as success, for files and URLs alike.
        EXPECT_EQ(platform::open(document.toStdString()), status == 0);
        EXPECT_EQ(platform::open("https://example.org/c"), status == 0);
    }
    // Five statuses with two opens each give ten calls, so every open reached xdg-open even when
    // it failed.
    EXPECT_EQ(standInCalls(standInLog("xdg-open")).size(), 10u);
}

TEST_F(ShellTest, AnOpenerStillBusyAfterTheWaitHasTakenTheTarget)
{
    // Without a running desktop xdg-open runs the program itself and returns when it ends.
    const QString hold = standInLog("xdg-open") + ".hold";
    // xdg-open waits on this FIFO and cannot exit yet. Although its status would be 4, open
    // returns true, because the opener is still running when open's wait ends.
    ASSERT_EQ(::mkfifo(QFile::encodeName(hold).constData(), 0600), 0);
    ASSERT_TRUE(writeTextFile(standInLog("xdg-open") + ".status", "4"));
    EXPECT_TRUE(platform::open(dir.path().toStdString()));
    QFile release(hold);
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    // Opening the FIFO for writing only returns once xdg-open has it open for reading; the line
    // then lets it exit.
    release.write("go\n");
}

TEST_F(ShellTest, NothingToStartIsAFailure)
{
    const QString noExec = dir.filePath("empty.desktop");
    ASSERT_TRUE(writeDesktopFile(noExec, {{"Type", "Application"}, {"Name", "Empty"}}));
    // A missing file, a desktop entry without Exec and an empty target each give false.
    EXPECT_FALSE(platform::open(dir.filePath("absent.txt").toStdString()));
    EXPECT_FALSE(platform::open(noExec.toStdString()));
    EXPECT_FALSE(platform::open(""));
    // launchPackaged gives -2 for an empty id and for one that starts with a dash.
    EXPECT_EQ(platform::launchPackaged(""), -2);
    EXPECT_EQ(platform::launchPackaged("--help"), -2);
}

TEST_F(ShellTest, PackagedAppsRunThroughTheirSystem)
{
    // Each id reaches one packaging system, called as run followed by the id: the first through
    // flatpak, the second through snap.
    EXPECT_EQ(platform::launchPackaged("org.example.Calc"), 0);
    EXPECT_EQ(platform::launchPackaged("mysnap.tool"), 0);
    EXPECT_EQ(callsOf("flatpak"), (std::vector<QStringList>{{"run", "org.example.Calc"}}));
    EXPECT_EQ(callsOf("snap"), (std::vector<QStringList>{{"run", "mysnap.tool"}}));
}

} // namespace
