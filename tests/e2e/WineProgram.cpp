#include "WineProgram.h"

namespace wine {
namespace {
QString runForOutput(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("wine", arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}
} // namespace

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
    QString path = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

QString windowsVariable(const QProcessEnvironment& env, const QString& name)
{
    const QString value = runForOutput({"cmd", "/c", "echo", '%' + name + '%'}, env);
    return value == '%' + name + '%' ? QString() : value;
}

std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                                const QString& workingFolder, const QString& outputFile)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(workingFolder);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardOutputFile(outputFile, QIODevice::Append);
    process->start("wine", QStringList{program} + arguments);
    process->waitForStarted(30000);
    return process;
}

void killAll(const QString& imageName)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("wine", {"taskkill", "/F", "/IM", imageName});
    process.waitForFinished(60000);
}

} // namespace wine
