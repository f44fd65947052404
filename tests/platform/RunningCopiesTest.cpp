/*
 * Checks closeRunningCopies, which finds processes by full executable path, asks them to quit with
 * SIGTERM and ends those still running after the grace period, counting each step in a
 * ClosingReport. It also checks that whyNotReplaceable raises no objection on Linux for open or
 * absent files.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Waiting.h"
#include "running_copies.h"

using namespace std::chrono_literals;

namespace {
// A copy of a system program at `folder`/`name`, so that its path is the test's own.
QString copyOf(const QString& program, const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    const QString copy = folder + '/' + name;
    EXPECT_TRUE(QFile::copy(program, copy));
    // The copy must be executable by its owner to be started as a program of its own path.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return copy;
}
} // namespace

TEST(RunningCopiesLinux, CopiesAreFoundByTheirFullPathAskedToQuitThenEnded)
{
    QTemporaryDir dir;
    // Two programs of one name in different folders: only the one asked for goes.
    const QString asked = copyOf("/bin/sleep", dir.path() + "/Corvane assistant", "assistant");
    // asked's folder name holds a blank, and other differs from it only in folder, so matching
    // must use the whole path rather than the name.
    const QString other = copyOf("/bin/sleep", dir.path() + "/other", "assistant");
    // A copy of sh under the same name in a third folder serves as the copy that will not quit.
    const QString deaf = copyOf("/bin/sh", dir.path() + "/deaf", "assistant");
    QProcess first, second, stubborn;
    first.start(asked, {"600"});
    second.start(other, {"600"});
    // A copy that ignores the request; it says when the trap is set.
    stubborn.start(deaf, {"-c", "trap '' TERM; echo ready; while read line; do :; done"});
    ASSERT_TRUE(first.waitForStarted() && second.waitForStarted() && stubborn.waitForStarted());
    QByteArray said;
    // Waiting for "ready" keeps SIGTERM from arriving before the trap that ignores it is set.
    ASSERT_TRUE(corvane::test::waitFor([&] {
        said += stubborn.readAllStandardOutput();
        return said.contains("ready");
    }, 30000));

    // Only first runs from asked's path, so found, asked and quit are one each and nothing had to
    // be ended.
    const platform::ClosingReport quit = platform::closeRunningCopies(asked.toStdString(), 30s);
    EXPECT_EQ(quit.found, 1);
    EXPECT_EQ(quit.asked, 1);
    EXPECT_EQ(quit.quit, 1);
    EXPECT_EQ(quit.ended, 0);
    EXPECT_THAT(quit.problems, testing::IsEmpty());
    ASSERT_TRUE(first.waitForFinished(30000));
    // QProcess reports a death by signal as CrashExit, so this shows SIGTERM, not a normal exit,
    // ended it.
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit) << "ended by SIGTERM";
    EXPECT_EQ(second.state(), QProcess::Running);

    // sh ignores SIGTERM, so after the 200ms grace it is ended instead, which counts in ended and
    // not in quit.
    const platform::ClosingReport ended = platform::closeRunningCopies(deaf.toStdString(), 200ms);
    EXPECT_EQ(ended.found, 1);
    EXPECT_EQ(ended.asked, 1);
    EXPECT_EQ(ended.quit, 0);
    EXPECT_EQ(ended.ended, 1);
    ASSERT_TRUE(stubborn.waitForFinished(30000));

    // The asked copy is gone, so a further call finds nothing.
    EXPECT_EQ(platform::closeRunningCopies(asked.toStdString(), 200ms).found, 0);
    corvane::test::stopProcess(second);
}

TEST(RunningCopiesLinux, FilesAreReplaceableWhileTheirFolderIsWritable)
{
    QTemporaryDir dir;
    QFile file(dir.path() + "/Qt5Core.dll");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is kept open to show that an open file does not count against replacing it. A path
    // that does not exist gives no reason either.
    EXPECT_EQ(platform::whyNotReplaceable(file.fileName().toStdString()), "") << "open files do not block on Linux";
    EXPECT_EQ(platform::whyNotReplaceable((dir.path() + "/absent").toStdString()), "");
}
