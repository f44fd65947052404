/*
 * Builds the Debian package once per suite with cpack, unpacks it with dpkg-deb into a temporary
 * root without installing it, and checks the result. The tests look at the file layout, the
 * desktop entries and conffiles, the version in the control data, changelog, metainfo and manual
 * page, and stripped binaries with a separate debug package; then they run the unpacked program.
 * Running copies get the offscreen Qt platform, XDG folders inside a temporary directory and
 * loopback settings, so they touch no real home folder, port or address. run and output wrap
 * QProcess for tools that must succeed, and eventually gives slow starts up to a minute.
 */
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gmock/gmock.h>

#include "CorvaneVersion.h"
#include "Waiting.h"
#include "TestEnvironment.h"

namespace {
using corvane::test::readTextFile;

// Processes start slowly in sanitizer builds: a generous limit.
bool eventually(const std::function<bool()>& condition)
{
    // Allows up to 60000 ms per condition.
    return corvane::test::waitFor(condition, 60000);
}
// CORVANE_LIBRARY_ARCHITECTURE is pasted into the literal at compile time, giving the private
// library folder below /usr/lib/<architecture>.
const QString kPrivateLibDir = QStringLiteral("/usr/lib/" CORVANE_LIBRARY_ARCHITECTURE "/corvane-assistant");



// Runs a tool to its end; its output on failure.
QString run(const QString& program, const QStringList& arguments, const QString& workingDir = QString())
{
    // The channels are merged so a failure message also carries the tool's error output.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    // A time-out after 300000 ms, a crash and a nonzero exit code all count as failure; an empty
    // result means success.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + " failed: " + QString::fromLocal8Bit(process.readAll());
    return {};
}

class DebianPackage : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Held through a static pointer so one build serves every test in the suite, and deleting
        // it in TearDownTestSuite removes the output and the unpacked tree.
        s_dir = new QTemporaryDir;
        // cpack runs in the build directory with its generated config and writes the packages
        // under <temp>/out.
        const QString error = run("cpack", {"-G", "DEB", "-B", s_dir->path() + "/out", "--config",
                                            CORVANE_BUILD_DIR "/CPackConfig.cmake"},
                                  CORVANE_BUILD_DIR);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QStringList debs = QDir(s_dir->path() + "/out").entryList({"corvane-assistant_*.deb"}, QDir::Files);
        // Exactly one file may match; the debug symbol package has a different name and a .ddeb
        // ending, so it is not counted.
        ASSERT_EQ(debs.size(), 1);
        s_deb = s_dir->path() + "/out/" + debs.first();
        // Unpacked only: nothing is installed onto this machine.
        const QString unpack = run("dpkg-deb", {"-x", s_deb, root()});
        ASSERT_TRUE(unpack.isEmpty()) << unpack.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // Only valid while s_dir is set, that is, between suite set-up and tear-down.
    static QString root() { return s_dir->path() + "/root"; }

    static QTemporaryDir* s_dir;
    static QString s_deb;
};
QTemporaryDir* DebianPackage::s_dir = nullptr;
QString DebianPackage::s_deb;
} // namespace

TEST_F(DebianPackage, HoldsTheInstalledLayout)
{
    // s_deb stays empty when the suite set-up failed, so each test stops here instead of working
    // on a missing tree.
    ASSERT_FALSE(s_deb.isEmpty());
    // The paths are absolute, as on an installed system, and are looked up under root().
    for (const QString& file : {QStringLiteral("/usr/bin/corvane-assistant"),
                                kPrivateLibDir + "/libshortcut_catalog.so",
                                kPrivateLibDir + "/libpackaged_catalog.so",
                                kPrivateLibDir + "/libicon_snapshot.so",
                                QStringLiteral("/usr/bin/corvane-display-sim"),
                                QStringLiteral("/usr/share/applications/corvane-assistant.desktop"),
                                QStringLiteral("/usr/share/doc/corvane-assistant/copyright"),
                                QStringLiteral("/usr/share/man/man1/corvane-assistant.1.gz"),
                                QStringLiteral("/usr/share/man/man1/corvane-display-sim.1.gz"),
                                QStringLiteral("/etc/corvane-assistant/settings.ini"),
                                QStringLiteral("/etc/xdg/autostart/corvane-assistant.desktop")})
        EXPECT_TRUE(QFile::exists(root() + file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(root() + "/usr/bin/corvane-assistant").isExecutable());

    // The desktop entry is read as an INI file, with its keys in the Desktop Entry group.
    QSettings desktop(root() + "/usr/share/applications/corvane-assistant.desktop", QSettings::IniFormat);
    desktop.beginGroup("Desktop Entry");
    EXPECT_EQ(desktop.value("Type").toString(), "Application");
    // The menu entry runs the program by its bare name, while the autostart entry below names the
    // full path.
    EXPECT_EQ(desktop.value("Exec").toString(), "corvane-assistant");
    const QString icon = desktop.value("Icon").toString();
    EXPECT_EQ(icon, "corvane-assistant");
    // The icon name must resolve to a scalable SVG in the hicolor theme.
    EXPECT_TRUE(QFile::exists(root() + "/usr/share/icons/hicolor/scalable/apps/" + icon + ".svg"));

    // Every user's desktop starts the installed program at log-on.
    QSettings autostart(root() + "/etc/xdg/autostart/corvane-assistant.desktop", QSettings::IniFormat);
    autostart.beginGroup("Desktop Entry");
    EXPECT_EQ(autostart.value("Type").toString(), "Application");
    EXPECT_EQ(autostart.value("Exec").toString(), "/usr/bin/corvane-assistant");
    // An absent Hidden key reads as false, which is the value that passes.
    EXPECT_FALSE(autostart.value("Hidden", false).toBool());

    // The shipped settings and the autostart entry keep an administrator's changes across upgrades.
    QProcess control;
    // dpkg-deb -I prints the named control member, and conffiles must list exactly these two paths
    // in this order.
    control.start("dpkg-deb", {"-I", s_deb, "conffiles"});
    ASSERT_TRUE(control.waitForFinished(60000));
    EXPECT_EQ(control.readAllStandardOutput().trimmed(),
              "/etc/corvane-assistant/settings.ini\n/etc/xdg/autostart/corvane-assistant.desktop");
}

// Output of a tool that must succeed, or an empty text (the failure is recorded).
QString output(const QString& program, const QStringList& arguments)
{
    // Failures are recorded with EXPECT so the calling test goes on. Only standard output is
    // returned, while standard error goes into the failure message.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(DebianPackage, CarriesOneVersionStrippedBinariesAndValidMetadata)
{
    ASSERT_FALSE(s_deb.isEmpty());
    // The package's Version field must match the version the build was made with.
    EXPECT_EQ(output("dpkg-deb", {"-f", s_deb, "Version"}).trimmed(), CORVANE_VERSION);
    // The path is handed to sh as $0, so it is never spliced into the script text.
    const QString changelog = output("sh", {"-c", "gzip -dc \"$0\"",
                                            root() + "/usr/share/doc/corvane-assistant/changelog.gz"});
    // The first changelog entry must name this package and this version.
    EXPECT_TRUE(changelog.startsWith("corvane-assistant (" CORVANE_VERSION ") ")) << changelog.toStdString();

    // Debug symbols live in their own package; what is shipped is stripped.
    const QString debs = s_dir->path() + "/out";
    // The debug package's file name is built from the version and from the Architecture field read
    // out of the main package.
    EXPECT_TRUE(QFile::exists(debs + "/corvane-assistant-dbgsym_" CORVANE_VERSION "_" +
                              output("dpkg-deb", {"-f", s_deb, "Architecture"}).trimmed() + ".ddeb"));
    for (const QString& binary : {QStringLiteral("/usr/bin/corvane-assistant"), QStringLiteral("/usr/bin/corvane-display-sim"),
                                  kPrivateLibDir + "/libshortcut_catalog.so"}) {
        // readelf -S -W lists section headers on full-width lines. A shipped binary must lack
        // .debug_info but keep a .gnu_debuglink section.
        const QString sections = output("readelf", {"-S", "-W", root() + binary});
        EXPECT_FALSE(sections.contains(".debug_info")) << binary.toStdString();
        EXPECT_TRUE(sections.contains(".gnu_debuglink")) << binary.toStdString();
    }

    const QString metainfo = root() + "/usr/share/metainfo/com.corvane.assistant.metainfo.xml";
    EXPECT_THAT(readTextFile(metainfo).toStdString(), testing::HasSubstr("<release version=\"" CORVANE_VERSION "\""));
    // Validation runs offline, and its result is checked only through output's exit-code
    // expectation.
    output("appstreamcli", {"validate", "--no-net", metainfo});
    // The manual pages open as manual pages, with this version.
    const QString page = output("sh", {"-c", "gzip -dc \"$0\"", root() + "/usr/share/man/man1/corvane-assistant.1.gz"});
    // The .TH header gives the page name, section 1 and a footer carrying this version.
    EXPECT_TRUE(page.contains(".TH CORVANE-ASSISTANT 1 \"\" \"Corvane assistant " CORVANE_VERSION "\""));
}

TEST_F(DebianPackage, InstalledProgramStartsWithItsOwnLibraries)
{
    ASSERT_FALSE(s_deb.isEmpty());
    // Fresh folders serve as the program's application, data, config, runtime and working
    // directories, so it touches nothing of the user's.
    QTemporaryDir world;
    for (const char* folder : {"app", "data", "config", "runtime", "cwd"})
        QDir().mkpath(world.path() + '/' + folder);
    // Loopback discovery and a serial port that cannot be opened.
    corvane::test::writeLoopbackSettings(world.path() + "/app");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVANE_APP_DIR", world.path() + "/app");
    env.insert("XDG_DATA_HOME", world.path() + "/data");
    env.insert("XDG_CONFIG_HOME", world.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", world.path() + "/runtime");
    // With LD_LIBRARY_PATH removed, the build tree cannot supply the libraries by way of the
    // environment.
    env.remove("LD_LIBRARY_PATH");
    const QString program = root() + "/usr/bin/corvane-assistant";
    // Returned through unique_ptr because QProcess cannot be copied or moved.
    auto start = [&] {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(world.path() + "/cwd");
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(program, QStringList());
        EXPECT_TRUE(process->waitForStarted(30000));
        return process;
    };

    auto first = start();
    // The libraries come from the unpacked private folder, not from the build tree.
    const QString maps = "/proc/" + QString::number(first->processId()) + "/maps";
    // The wait also ends if the process exits, and the next assertion tells the two outcomes
    // apart.
    ASSERT_TRUE(eventually([&] {
        return first->state() != QProcess::Running || readTextFile(maps).contains("libshortcut_catalog.so");
    }));
    ASSERT_EQ(first->state(), QProcess::Running) << "the installed program ended at start";
    ASSERT_TRUE(readTextFile(maps).contains("libshortcut_catalog.so")) << "the program did not load its catalogue library";
    EXPECT_THAT(readTextFile(maps).toStdString(),
                testing::HasSubstr((root() + kPrivateLibDir + "/libshortcut_catalog.so").toStdString()));
    // No mapping may come from the build tree's lib folder.
    EXPECT_THAT(readTextFile(maps).toStdString(), testing::Not(testing::HasSubstr(CORVANE_BUILD_DIR "/lib/")));

    // Libraries map at exec, long before the rendezvous is claimed: wait for the window instead.
    const QString operations = world.path() + "/data/Corvane assistant/Settings/zrx_log.txt";
    // The operations log lives under XDG_DATA_HOME, so it sits inside the temporary world.
    ASSERT_TRUE(eventually([&] {
        return first->state() != QProcess::Running || readTextFile(operations).contains("MainDialog Title:");
    }));
    ASSERT_EQ(first->state(), QProcess::Running) << "the installed program ended before showing its window";

    // Up and answering: a second start hands over to it and ends at once.
    const QString logger = world.path() + "/app/logger.txt";
    // The second process gets the same environment and working folder, so it finds the first one.
    // It must end normally with code 0 while the first keeps running.
    auto second = start();
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    // The hand-over is confirmed through logger.txt in the application folder.
    EXPECT_TRUE(readTextFile(logger).contains("An instance is running")) << readTextFile(logger).toStdString();

    // Ends the first copy so it does not outlive the test.
    corvane::test::stopProcess(*first);
}

TEST_F(DebianPackage, InstalledProgramReadsItsSettingsFromEtc)
{
    ASSERT_FALSE(s_deb.isEmpty());
    QTemporaryDir world;
    // There is no app folder this time: CORVANE_APP_DIR is removed below, so the program must find
    // its folder by itself.
    for (const char* folder : {"data", "config", "runtime", "cwd"})
        QDir().mkpath(world.path() + '/' + folder);
    // Loopback settings wherever the program might look, so no real port or address is reached.
    corvane::test::writeLoopbackSettings(root() + "/etc/corvane-assistant");
    corvane::test::writeLoopbackSettings(root() + "/usr/bin");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("CORVANE_APP_DIR");
    env.insert("XDG_DATA_HOME", world.path() + "/data");
    env.insert("XDG_CONFIG_HOME", world.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", world.path() + "/runtime");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(world.path() + "/cwd");
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(root() + "/usr/bin/corvane-assistant", QStringList());
    ASSERT_TRUE(process.waitForStarted(30000));

    // The diagnostic log goes to the application folder, which root may write.
    EXPECT_TRUE(eventually([&] { return QFile::exists(root() + "/etc/corvane-assistant/logger.txt"); }));
    // logger.txt must land beside the settings in etc, not beside the binary.
    EXPECT_FALSE(QFile::exists(root() + "/usr/bin/logger.txt"));
    corvane::test::stopProcess(process);
}

TEST_F(DebianPackage, RemovalAsksTheRunningCopiesToQuitAndAnUpgradeDoesNot)
{
    ASSERT_FALSE(s_deb.isEmpty());
    const QString control = s_dir->path() + "/control";
    // dpkg-deb -e extracts the control scripts into a folder of their own.
    const QString unpack = run("dpkg-deb", {"-e", s_deb, control});
    ASSERT_TRUE(unpack.isEmpty()) << unpack.toStdString();
    ASSERT_TRUE(QFileInfo(control + "/prerm").isExecutable());

    // The unpacked program, in a world of its own (a fake runtime folder among it).
    QTemporaryDir world;
    for (const char* folder : {"app", "data", "config", "runtime", "cwd", "other"})
        QDir().mkpath(world.path() + '/' + folder);
    corvane::test::writeLoopbackSettings(world.path() + "/app");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVANE_APP_DIR", world.path() + "/app");
    env.insert("XDG_DATA_HOME", world.path() + "/data");
    env.insert("XDG_CONFIG_HOME", world.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", world.path() + "/runtime");
    env.remove("LD_LIBRARY_PATH");
    QProcess copy;
    copy.setProcessEnvironment(env);
    copy.setWorkingDirectory(world.path() + "/cwd");
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    copy.start(root() + "/usr/bin/corvane-assistant", QStringList());
    ASSERT_TRUE(copy.waitForStarted(30000));
    const QString operations = world.path() + "/data/Corvane assistant/Settings/zrx_log.txt";
    // The test waits until the copy's window is shown, so the removal finds it fully running.
    ASSERT_TRUE(eventually([&] {
        return copy.state() != QProcess::Running || readTextFile(operations).contains("MainDialog Title:");
    }));
    ASSERT_EQ(copy.state(), QProcess::Running);
    // Another program of the same name elsewhere is not a copy.
    const QString namesake = world.path() + "/other/corvane-assistant";
    // A copy of sleep under the program's name, run for 600 seconds, which prerm must leave
    // running.
    ASSERT_TRUE(QFile::copy("/bin/sleep", namesake));
    QFile::setPermissions(namesake, QFile::ReadOwner | QFile::ExeOwner);
    QProcess other;
    other.start(namesake, {"600"});
    ASSERT_TRUE(other.waitForStarted(30000));

    // The package's root stands for / (dpkg's own variable for that).
    QProcessEnvironment scriptEnv = QProcessEnvironment::systemEnvironment();
    // canonicalFilePath resolves symlinks in the temporary path before it is passed as DPKG_ROOT.
    scriptEnv.insert("DPKG_ROOT", QFileInfo(root()).canonicalFilePath());
    // Runs prerm with the given arguments and returns its exit code; a time-out is recorded, but
    // the code is still returned.
    const auto prerm = [&](const QStringList& arguments) {
        QProcess script;
        script.setProcessEnvironment(scriptEnv);
        script.setProcessChannelMode(QProcess::ForwardedChannels);
        script.start(control + "/prerm", arguments);
        EXPECT_TRUE(script.waitForFinished(60000));
        return script.exitCode();
    };

    // An upgrade passes the new version, and the script must succeed and leave the copy running.
    EXPECT_EQ(prerm({"upgrade", "9.99.99.99"}), 0);
    EXPECT_EQ(copy.state(), QProcess::Running) << "an upgrade leaves the running copies alone";

    // Removal must succeed, and the copy must then end on its own, normally and with code 0.
    EXPECT_EQ(prerm({"remove"}), 0);
    ASSERT_TRUE(copy.waitForFinished(60000));
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy.exitCode(), 0);
    // Ended as Exit ends it, favourites saved.
    EXPECT_THAT(readTextFile(operations).toStdString(), testing::HasSubstr("quit signal"));
    EXPECT_TRUE(QFile::exists(world.path() + "/data/Corvane assistant/Settings/Records.txt"));
    EXPECT_EQ(other.state(), QProcess::Running);
    // stopProcess ends the namesake, which would otherwise go on sleeping.
    corvane::test::stopProcess(other);
}
