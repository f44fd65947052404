#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "SetupHelper.h"
#include "Waiting.h"

using namespace std::chrono_literals;

namespace {
QString standInProgram()
{
    // The helper program is expected beside the test executable.
    return QCoreApplication::applicationDirPath() + "/stand-in-program.exe";
}

// The stand-in, started with arguments; true once it is ready (its marker is written).
bool startStandIn(QProcess& process, const QString& program, QStringList arguments, const QString& marker)
{
    // The program writes the marker only once it is ready. Waiting for the file, and not just for
    // the process to start, makes sure the copy is listening and the holder has its file open
    // before close runs.
    arguments << "--ready" << QDir::toNativeSeparators(marker);
    process.start(program, arguments);
    return process.waitForStarted(30000) && corvane::test::waitFor([&] { return QFile::exists(marker); }, 60000);
}
} // namespace

TEST(SetupHelperClose, CopiesEndThenAFileStillInUseFailsWithItsNameAndReason)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QString::fromUtf8("/Corvane assistant é");
    QDir().mkpath(folder + "/platforms");
    const QString program = folder + "/assistant.exe";
    ASSERT_TRUE(QFile::copy(standInProgram(), program));
    const QString held = folder + "/platforms/qwindows.dll";
    QFile dll(held);
    ASSERT_TRUE(dll.open(QIODevice::WriteOnly));
    // The empty dll must exist so that the holder can open it.
    dll.close();
    QFile list(dir.path() + "/files.txt");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("assistant.exe\r\nplatforms\\qwindows.dll\r\nQt5Core.dll\r\n");
    list.close();

    // The program listening for its quit event, and another program holding one of its files.
    QProcess copy, holder;
    ASSERT_TRUE(startStandIn(copy, program, {"--quit-on-request"}, dir.path() + "/copy-ready"));
    ASSERT_TRUE(startStandIn(holder, standInProgram(), {"--hold", QDir::toNativeSeparators(held)}, dir.path() + "/holder-ready"));

    const QString log = dir.path() + "/setup.log";
    const std::vector<std::string> close = {"close", "--log", log.toStdString(), "--program",
                                            QDir::toNativeSeparators(program).toStdString(), "--folder",
                                            QDir::toNativeSeparators(folder).toStdString(), "--files",
                                            list.fileName().toStdString()};
    EXPECT_EQ(setuphelper::run(close, {30s, 300ms}), setuphelper::FilesInUse);
    ASSERT_TRUE(copy.waitForFinished(30000));
    EXPECT_EQ(copy.exitCode(), 0) << "the copy quit when asked";
    const std::string written = corvane::test::readTextFile(log).toStdString();
    EXPECT_THAT(written, testing::HasSubstr("1 asked to quit, 1 quit, 0 ended by force"));
    // Only the held dll is logged as in use: the program file is free once its copy quits, and
    // Qt5Core.dll does not exist in the folder.
    EXPECT_THAT(written, testing::HasSubstr("cannot be replaced: " + QDir::toNativeSeparators(folder).toStdString()));
    EXPECT_THAT(written, testing::HasSubstr("\\platforms\\qwindows.dll: "));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("assistant.exe: Sharing")));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("Qt5Core.dll")));

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(30000));
    // With the holder gone, the same arguments succeed; only the second timing value differs from
    // the first run.
    EXPECT_EQ(setuphelper::run(close, {30s, 5s}), setuphelper::Done);
}
