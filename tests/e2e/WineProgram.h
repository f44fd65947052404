#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>

// assistant.exe under Wine, started from a Linux test program that itself runs inside
// scripts/wine-sandbox (WINEPREFIX set, loopback only, the COM port of the test mapped to a pty).
namespace wine {

// The Windows name of a Linux path: Wine's drive Z: is the Linux root.
QString windowsPath(const QString& linuxPath);

// The Linux path of a Windows one, as `winepath -u` gives it; empty when it cannot be said.
QString linuxPath(const QString& windowsPath);

// The value of a variable as a Windows program started with env sees it (Wine sets some, such as
// APPDATA, itself), as `cmd /u /c echo` prints it; empty when it cannot be asked.
QString windowsVariable(const QProcessEnvironment& env, const QString& name);

// Runs `wine program arguments...` with env to its end; its exit code, or -1 when it did not end
// by itself within two minutes.
int run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env);

// Starts `wine program arguments...` with env; its output goes to outputFile (both channels).
std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                                const QString& workingFolder, const QString& outputFile);

// Ends every assistant.exe of the prefix (taskkill /F), for the end of a run.
void killAll(const QString& imageName);

} // namespace wine
