/*
 * Helpers that run Wine tools as child processes with a given environment: path conversion both
 * ways, reading a variable as a Windows program sees it, running a program to its end, starting
 * one in the background with output to a file, and killing by image name. Each blocks on its child
 * with a timeout, and failures come back as empty strings or -1 rather than test failures.
 */
#include "WineProgram.h"

namespace wine {
namespace {
// Returns the stdout of `wine arguments...` with stderr discarded. The result is empty unless the
// child finished within two minutes with exit code 0.
QByteArray runForOutput(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("wine", arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}
} // namespace

// A pure string change with no Wine call: /tmp/a becomes Z:\tmp\a. The input must be an absolute
// Linux path.
QString windowsPath(const QString& linuxPath)
{
    QString path = linuxPath;
    path.replace('/', '\\');
    return "Z:" + path;
}

QString linuxPath(const QString& windowsPath)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("winepath", {"-u", windowsPath});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    QString path = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // Strips trailing slashes but keeps a lone "/", so "/home/u/" becomes "/home/u".
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

QString windowsVariable(const QProcessEnvironment& env, const QString& name)
{
    // In UTF-16 (/u): cmd's own output is in the ANSI code page, which loses letters.
    const QByteArray bytes = runForOutput({"cmd", "/u", "/c", "echo", '%' + name + '%'}, env);
    // Reads the bytes as UTF-16 code units of two bytes each; an odd last byte is dropped.
    const QString value = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2).trimmed();
    // cmd echoes %NAME% back unchanged when the variable is unset, so that text means unset and
    // gives an empty string.
    return value == '%' + name + '%' ? QString() : value;
}

int run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("wine", QStringList{program} + arguments);
    // A crash or timeout gives -1; a normal end gives the exit code, even when it is nonzero.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                                const QString& workingFolder, const QString& outputFile)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(workingFolder);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps earlier output when the same file is reused.
    process->setStandardOutputFile(outputFile, QIODevice::Append);
    process->start("wine", QStringList{program} + arguments);
    // The start is not checked; a process that failed to start is still returned, and its state
    // shows the failure.
    process->waitForStarted(30000);
    return process;
}

void killAll(const QString& imageName)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // /F forces the end. The exit status is ignored, since there may be nothing left to kill.
    process.start("wine", {"taskkill", "/F", "/IM", imageName});
    process.waitForFinished(60000);
}

} // namespace wine
