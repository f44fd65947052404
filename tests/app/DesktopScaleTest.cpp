#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "TestEnvironment.h"

// The windows on a virtual X server whose resolution stands for the desktop's scale: at 192 dpi
// (200 %) they must keep their layout at twice the pixels, not shrink to half size.
TEST(DesktopScale, WindowsFollowTheScreensScale)
{
    struct Case {
        int dpi;
        QSize mainWindow;
        QSize about;
    };
    const Case cases[] = {{96, {735, 840}, {400, 230}}, {192, {1470, 1680}, {800, 460}}};
    for (const Case& c : cases) {
        QTemporaryDir world;
        for (const char* folder : {"app", "data", "config", "runtime", "out"})
            QDir().mkpath(world.path() + '/' + folder);
        QFile::setPermissions(world.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        corvane::test::writeLoopbackSettings(world.path() + "/app");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"})
            env.remove(name);
        env.insert("CORVANE_APP_DIR", world.path() + "/app");
        env.insert("XDG_DATA_HOME", world.path() + "/data");
        env.insert("XDG_CONFIG_HOME", world.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", world.path() + "/runtime");
        // Under AddressSanitizer: the X keyboard library hands strndup a length past the end of a
        // reply that is not NUL-terminated there, which the strict string checks report although
        // strndup stops at the terminator. That is the system library's, not ours.
        // Qt's X plugin is built without frame pointers: the fast unwinder loses the stack of its
        // one-time allocations ("<unknown module>"), so the suppression for that library could not
        // match. The full unwinder finds it.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0:fast_unwind_on_malloc=0");
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start("xvfb-run", {"-a", "-s", QStringLiteral("-screen 0 3200x2400x24 -dpi %1").arg(c.dpi),
                                   CORVANE_SCREENSHOTS_PATH, world.path() + "/out"});
        ASSERT_TRUE(process.waitForFinished(120000)) << c.dpi;
        const QString output = QString::fromLocal8Bit(process.readAll());
        ASSERT_EQ(process.exitCode(), 0) << c.dpi << ": " << output.toStdString();
        EXPECT_EQ(QImage(world.path() + "/out/main-window.png").size(), c.mainWindow) << c.dpi;
        EXPECT_EQ(QImage(world.path() + "/out/about.png").size(), c.about) << c.dpi;
    }
}
