/*
 * Checks the platform folder functions on Windows. Each folder follows its environment variable
 * when that variable is set: backslashes become forward slashes and a trailing one is dropped.
 * With the variable empty, each falls back to the shell's folder, which must exist and use forward
 * slashes. ScopedVariable sets a variable for one block, and its destructor restores the old
 * value.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "TestEnvironment.h"
#include "paths.h"

namespace {
// Sets a variable for one case and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value)
        : _name(name)
        , _old(qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QString())
    {
        corvane::test::setVariable(name, value);
    }
    // Inner blocks end before the next ScopedVariable of the same name is made, so each one
    // restores its value before the next is set, and the last one restores the real value when the
    // case ends.
    ~ScopedVariable() { corvane::test::setVariable(_name, _old); }

private:
    const char* _name;
    QString _old;
};
} // namespace

TEST(WindowsPaths, ApplicationFolderIsTheOverrideOrTheExecutablesFolderWithForwardSlashes)
{
    {
        ScopedVariable appDir("CORVANE_APP_DIR", "C:\\Program Files\\Corvane assistant\\");
        // The trailing backslash is dropped: "C:\\Program Files\\Corvane assistant\\" becomes
        // "C:/Program Files/Corvane assistant".
        EXPECT_EQ(platform::applicationFolder(), "C:/Program Files/Corvane assistant");
    }
    ScopedVariable none("CORVANE_APP_DIR", "");
    const std::string folder = platform::applicationFolder();
    EXPECT_EQ(folder.find('\\'), std::string::npos) << folder;
    // QFileInfo compares the two as files, so differences in how the paths are spelled do not fail
    // the check.
    EXPECT_EQ(QFileInfo(QString::fromStdString(folder)), QFileInfo(QCoreApplication::applicationDirPath()));
}

TEST(WindowsPaths, DataFolderFollowsAppDataAndTheShellWhenItIsUnset)
{
    {
        ScopedVariable appData("APPDATA", "D:\\Users\\someone\\AppData\\Roaming");
        EXPECT_EQ(platform::commonAppDataFolder(), "D:/Users/someone/AppData/Roaming");
        // configFolder comes from the same variable as commonAppDataFolder.
        EXPECT_EQ(platform::configFolder(), "D:/Users/someone/AppData/Roaming");
    }
    ScopedVariable unset("APPDATA", "");
    const std::string shell = platform::commonAppDataFolder();
    ASSERT_FALSE(shell.empty());
    EXPECT_EQ(shell.find('\\'), std::string::npos) << shell;
    EXPECT_TRUE(QFileInfo(QString::fromStdString(shell)).isDir()) << shell;
}

TEST(WindowsPaths, CacheFolderFollowsLocalAppDataAndTheShellWhenItIsUnset)
{
    {
        ScopedVariable local("LOCALAPPDATA", "D:\\Users\\someone\\AppData\\Local\\");
        EXPECT_EQ(platform::cacheFolder(), "D:/Users/someone/AppData/Local");
    }
    ScopedVariable unset("LOCALAPPDATA", "");
    const std::string shell = platform::cacheFolder();
    ASSERT_FALSE(shell.empty());
    EXPECT_EQ(shell.find('\\'), std::string::npos) << shell;
    EXPECT_TRUE(QFileInfo(QString::fromStdString(shell)).isDir()) << shell;
    // LOCALAPPDATA's fallback must be the local folder; a result that only exists and has no
    // backslashes could still be the roaming one.
    EXPECT_TRUE(QString::fromStdString(shell).endsWith("/Local", Qt::CaseInsensitive)) << "not the roaming folder: " << shell;
}

TEST(WindowsPaths, TemporaryAndSystemFoldersExistWithoutTrailingSlash)
{
    const std::string temp = platform::tempFolder();
    ASSERT_FALSE(temp.empty());
    EXPECT_NE(temp.back(), '/');
    EXPECT_TRUE(QFileInfo(QString::fromStdString(temp)).isDir()) << temp;
    // The runtime folder is the temporary folder itself.
    EXPECT_EQ(platform::runtimeFolder(), temp);
    const auto system = platform::systemDataFolders();
    ASSERT_EQ(system.size(), 1u);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(system[0])).isDir()) << system[0];
}

TEST(WindowsPaths, SharedDataFolderIsProgramDataOrTheShellsCommonApplicationData)
{
    {
        ScopedVariable programData("ProgramData", "E:\\Shared data\\");
        EXPECT_EQ(platform::machineDataFolder(), "E:/Shared data");
    }
    ScopedVariable unset("ProgramData", "");
    const std::string shell = platform::machineDataFolder();
    ASSERT_FALSE(shell.empty());
    EXPECT_EQ(shell.find('\\'), std::string::npos) << shell;
    // With ProgramData empty, the machine folder must still differ from the per-user data folder,
    // which APPDATA has been restored to by now.
    EXPECT_NE(shell, platform::commonAppDataFolder());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(shell)).isDir()) << shell;
    // There are no system config folders on Windows.
    EXPECT_TRUE(platform::systemConfigFolders().empty());
}

TEST(WindowsPaths, ExecutablePathIsThisProgramsFullPath)
{
    EXPECT_EQ(QFileInfo(QString::fromStdString(platform::executablePath())),
              QFileInfo(QCoreApplication::applicationFilePath()));
}
