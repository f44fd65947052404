#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace corvane::test {
namespace {
QTemporaryDir* g_root = nullptr;

QString makeDir(const QString& relative)
{
    const QString path = g_root->path() + '/' + relative;
    QDir().mkpath(path);
    return path;
}
} // namespace

void isolateProcess()
{
    if (g_root)
        return;
    g_root = new QTemporaryDir(QDir::tempPath() + "/corvane-test-XXXXXX");
    setVariable("HOME", makeDir("home"));
    setVariable("XDG_DATA_HOME", makeDir("home/.local/share"));
    setVariable("XDG_CONFIG_HOME", makeDir("home/.config"));
    setVariable("XDG_CACHE_HOME", makeDir("home/.cache"));
    setVariable("APPDATA", makeDir("home/AppData/Roaming"));
    setVariable("LOCALAPPDATA", makeDir("home/AppData/Local"));
    const QString runtime = makeDir("runtime");
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setVariable("XDG_RUNTIME_DIR", runtime);
    setVariable("CORVANE_APP_DIR", makeDir("appdir"));
    // Start-menu scans must see only what a test writes.
    setVariable("XDG_DATA_DIRS", makeDir("system-share"));
    // No test asks the machine's own session manager about sessions: with no system bus there
    // every session counts as active.
    setVariable("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + g_root->path() + "/no-system-bus");
    writeLoopbackSettings(appDir());
    installStandIns();
}

QString appDir()
{
    return g_root->path() + "/appdir";
}

void writeLoopbackSettings(const QString& folder, const QString& serialPort, int broadcastPort)
{
    QFile file(folder + "/settings.ini");
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QStringLiteral("[server]\nbroadcast_ip=127.0.0.1\nbroadcast_port=%1\nbroadcast_subnets=false\n"
                              "[serial]\nport=%2\n")
                   .arg(broadcastPort)
                   .arg(serialPort.isEmpty() ? idleSerialPort() : serialPort)
                   .toUtf8());
}

QString unopenableSerialPort()
{
    // A path below a regular file fails to open even for root, so no test can reach a real port.
    return g_root->path() + "/appdir/settings.ini/no-serial-port";
}

QString standInLog(const QString& program)
{
    return g_root->path() + "/stand-ins/" + program + ".log";
}

void installStandIns()
{
    const QString bin = g_root->path() + "/stand-ins";
    QDir().mkpath(bin);
    for (const char* program : {"xdg-open", "systemctl", "flatpak", "snap", "gio", "kioclient5"}) {
        const QString path = bin + '/' + program;
        QFile script(path);
        script.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // One line per call: the arguments separated by tabs. A fifo <log>.hold keeps the call
        // running until a line is written to it; a file <log>.status holds its exit status.
        script.write(QStringLiteral("#!/bin/sh\n(IFS=\"$(printf '\\t')\"; echo \"$*\") >> '%1'\n"
                                    "if [ -p '%1.hold' ]; then read line < '%1.hold'; fi\n"
                                    "if [ -f '%1.status' ]; then exit \"$(cat '%1.status')\"; fi\nexit 0\n")
                         .arg(standInLog(program))
                         .toUtf8());
        script.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    setVariable("PATH", bin + QDir::listSeparator() + qEnvironmentVariable("PATH"));
}

QString isolatedRoot()
{
    return g_root ? g_root->path() : QString();
}

} // namespace corvane::test
