/*
 * Runs setuphelper's close command against a real running copy of the program. /bin/sleep is
 * copied into a folder whose name is not ASCII, and the log must show that the copy was asked to
 * quit and did. A second run whose file list does not exist must end with Usage.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "SetupHelper.h"
#include "Waiting.h"

using namespace std::chrono_literals;

TEST(SetupHelperClose, RunningCopiesEndAndEveryListedFileIsChecked)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QString::fromUtf8("/Corvane assistant é");
    QDir().mkpath(folder + "/platforms");
    const QString program = folder + "/assistant";
    // The copy of sleep runs from the program's path, so close can find it there; the argument 600
    // keeps it alive long enough.
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile list(dir.path() + "/files.txt");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The list uses CR LF and backslashes and names Qt5Core.dll, which is not in the folder.
    list.write("assistant\r\nplatforms\\qwindows.dll\r\nQt5Core.dll\r\n");
    list.close();

    QProcess copy;
    copy.start(program, {"600"});
    ASSERT_TRUE(copy.waitForStarted());
    const std::string log = (dir.path() + "/setup.log").toStdString();
    EXPECT_EQ(setuphelper::run({"close", "--log", log, "--program", program.toStdString(), "--folder",
                                folder.toStdString(), "--files", list.fileName().toStdString()},
                               {30s, 200ms}),
              setuphelper::Done);
    ASSERT_TRUE(copy.waitForFinished(30000));
    EXPECT_THAT(corvane::test::readTextFile(QString::fromStdString(log)).toStdString(),
                testing::HasSubstr("1 running copy of " + program.toStdString() + ": 1 asked to quit, 1 quit, 0 ended by force"));

    EXPECT_EQ(setuphelper::run({"close", "--log", log, "--program", program.toStdString(), "--folder",
                                folder.toStdString(), "--files", (dir.path() + "/no list").toStdString()}),
              setuphelper::Usage);
}
