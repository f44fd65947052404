/*
 * Writes two logs. The operation log sits in the data folder, is opened once per process and stays
 * open. The diagnostic log is a file in the application folder, opened and appended to for each
 * message. Each log guards its writes with its own mutex, and dataFolderPath also creates the
 * folder the operation log uses.
 */
#include "Logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "paths.h"

namespace {
// Levels above this are dropped; a value of zero would turn the log off entirely.
constexpr int logThreshold = 8;

std::mutex& operationLogLock()
{
    static std::mutex lock;
    return lock;
}
FILE* g_logStream = nullptr;
} // namespace

QString dataFolderPath()
{
    const QString path = QString::fromStdString(platform::commonAppDataFolder()) + "/Corvane assistant/Settings";
    if (QDir(path).exists() || QDir().mkpath(path))
        return path;
    return QString();
}

int msecsOfDay()
{
    const QTime now = QTime::currentTime();
    // Example: 01:02:03.004 gives 4 + 3000 + 120000 + 3600000 = 3723004.
    return now.msec() + now.second() * 1000 + now.minute() * 60000 + now.hour() * 3600000;
}

void logPrintf(const char* tag, int level, const char* format, ...)
{
    if (!tag)
        return;
    if (logThreshold == 0 || level > logThreshold)
        return;

    QString folder = dataFolderPath();
    if (!folder.isNull() && !QDir(folder).exists())
        QDir().mkdir(folder);
    const QByteArray path = (folder + "/zrx_log.txt").toLocal8Bit();

    // Prefix, message and terminator are separate writes: one lock keeps each line whole
    // and makes the first open happen once.
    std::lock_guard lock(operationLogLock());
    if (!g_logStream) {
        // Mode "w" empties any log left by an earlier run on the first call, and the stream then
        // stays open for the whole process. If the file cannot be opened, this call writes nothing
        // and the next call tries again.
        g_logStream = std::fopen(path.constData(), "w");
        if (!g_logStream)
            return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The seven-wide field holds milliseconds since midnight, giving sub-second detail after the
    // clock time.
    std::fprintf(g_logStream, "[%02d-%02d-%02d %02d:%02d:%02d %7d][%s()]", local.tm_year + 1900, local.tm_mon + 1,
                 local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, msecsOfDay(), tag);
    va_list args;
    va_start(args, format);
    std::vfprintf(g_logStream, format, args);
    va_end(args);
    std::fputs("\n", g_logStream);
    std::fflush(g_logStream);
}

void fileMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    static std::mutex lock;
    std::lock_guard guard(lock);
    const char* label = "";
    switch (type) {
    case QtDebugMsg: label = "Debug:"; break;
    case QtWarningMsg: label = "Warning:"; break;
    case QtCriticalMsg: label = "Critical:"; break;
    case QtFatalMsg: label = "Fatal:"; break;
    default: break;
    }
    const QString line = QStringLiteral("%1 %2%3")
                             .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"), QLatin1String(label), message);
    QFile file(QString::fromStdString(platform::applicationFolder()) + "/logger.txt");
    // A failed open drops the message without any report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream out(&file);
    out << line << "\r\n";
    out.flush();
}
