#include <gtest/gtest.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Logging.h"
#include "TestEnvironment.h"
#include "Waiting.h"

// Both logs open under a profile named in more than one script, which no ANSI code page holds
// whole, and carry UTF-8 text: narrow C-runtime calls would name a different, missing file.
TEST(WindowsLogs, BothLogsAreWrittenBelowAProfileNamedInMixedScripts)
{
    QTemporaryDir profile(QDir::tempPath() + QString::fromUtf8("/Андрей Müller-XXXXXX"));
    ASSERT_TRUE(profile.isValid());
    const QString appData = profile.path() + "/AppData/Roaming";
    const QString appDir = profile.path() + QString::fromUtf8("/Programmes Ωmega");
    ASSERT_TRUE(QDir().mkpath(appData) && QDir().mkpath(appDir));
    // Before anything is logged in this process: the operation log opens once.
    corvane::test::setVariable("APPDATA", QDir::toNativeSeparators(appData));
    corvane::test::setVariable("CORVANE_APP_DIR", QDir::toNativeSeparators(appDir));

    const QString letters = QString::fromUtf8("Ярлык Paramètres 设置");
    logPrintf("WindowsLogs", 6, "name (%s)", letters.toUtf8().constData());
    fileMessageHandler(QtWarningMsg, QMessageLogContext(), letters);

    const QString dataFolder = appData + "/Corvane assistant/Settings";
    EXPECT_EQ(dataFolderPath(), dataFolder);
    const QString operationLog = corvane::test::readTextFile(dataFolder + "/zrx_log.txt");
    EXPECT_TRUE(operationLog.contains("][WindowsLogs()]name (" + letters + ")\n")) << operationLog.toStdString();
    const QString diagnosticLog = corvane::test::readTextFile(appDir + "/logger.txt");
    EXPECT_TRUE(diagnosticLog.contains("Warning:" + letters + "\r\n")) << diagnosticLog.toStdString();
}
