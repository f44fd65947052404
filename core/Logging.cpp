#include "Logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <utility>

#include "localclock.h"
#include "paths.h"

namespace {
constexpr int logThreshold = 8;

std::mutex& operationLogLock()
{
    static std::mutex lock;
    return lock;
}
// Opened by Qt's file class: a UTF-16 path on Windows (a profile named in any script) and, on
// both systems, a handle that programs started by this one do not inherit.
QFile* g_logFile = nullptr;
std::atomic<bool> g_operationLogEnabled{true};
std::atomic<bool> g_fallbackReported{false};

// A folder of our own below the temporary folder: the shared temporary folder itself would let
// other users plant links where our files go.
QString privateTempFolder()
{
    const QString path = QString::fromStdString(platform::tempFolder()) +
                         QStringLiteral("/corvane-assistant-%1/Settings").arg(platform::currentUserId());
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(path))
        return QString();
    for (const QString& folder : {parent, path}) {
        const QFileInfo info(folder);
        if (info.isSymLink() || !info.isDir() || !platform::ownedByCurrentUser(folder.toStdString()))
            return QString();
    }
    QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// The diagnostic log is appended to for as long as the program runs, which may be weeks: past
// this size it becomes logger.txt.1 (replacing an older one) and a new file starts.
constexpr qint64 kDiagnosticLogLimit = 1024 * 1024;

// The caller holds the handler's lock and has the file open for appending.
void rotateWhenFull(QFile& file)
{
    if (file.size() <= kDiagnosticLogLimit)
        return;
    const QString path = file.fileName();
    file.close();
    const QString older = path + ".1";
    QFile::remove(older);
    QFile::rename(path, older);
    file.open(QIODevice::WriteOnly | QIODevice::Append);
}

int msecsOfDay(const platform::LocalTime& now)
{
    const std::tm& local = now.fields;
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + now.milliseconds;
}

// The C library's formatting into bytes (no file calls): what the caller gives is written as it
// is, so UTF-8 text stays UTF-8.
QByteArray vformatted(const char* format, va_list args)
{
    // Most lines fit the stack buffer and are formatted once; longer ones a second time, measured.
    char buffer[512];
    va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(buffer, sizeof buffer, format, args);
    QByteArray text;
    if (size > 0 && std::size_t(size) < sizeof buffer) {
        text = QByteArray(buffer, size);
    } else if (size > 0) {
        text = QByteArray(size, '\0');
        std::vsnprintf(text.data(), std::size_t(size) + 1, format, again);
    }
    va_end(again);
    return text;
}

QByteArray formatted(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
QByteArray formatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    QByteArray text = vformatted(format, args);
    va_end(args);
    return text;
}

// One whole line, stamped now.
QByteArray formatLine(const char* tag, const char* format, va_list args)
{
    const platform::LocalTime now = platform::localTimeNow();
    const std::tm& local = now.fields;
    QByteArray line = formatted("[%02d-%02d-%02d %02d:%02d:%02d %7d][%s()]", local.tm_year + 1900, local.tm_mon + 1,
                                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, msecsOfDay(now), tag);
    line += vformatted(format, args);
    line += '\n';
    return line;
}

// The caller holds the lock and has the log open.
void writeLines(const QByteArray& lines)
{
    g_logFile->write(lines);
    g_logFile->flush();
}

// Writes one whole line; the caller holds the lock.
void writeLine(const char* tag, const char* format, va_list args)
{
    writeLines(formatLine(tag, format, args));
}

// This thread's lines held by its OperationLogBatch, and how many batches are open.
thread_local QByteArray t_heldLines;
thread_local int t_batchDepth = 0;

void writeLine(const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeLine(tag, format, args);
    va_end(args);
}

// Finds (or makes) the data folder and opens the log there; the caller holds the lock. Once
// open, lines go straight to the file: no folder lookups on every line.
bool openOperationLog()
{
    const QString folder = dataFolderPath();
    // Never fall back to the file-system root.
    if (folder.isNull())
        return false;
    if (!QDir(folder).exists())
        QDir().mkdir(folder);
    auto file = std::make_unique<QFile>(folder + "/zrx_log.txt");
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    g_logFile = file.release();
    if (folder != preferredDataFolderPath() && !g_fallbackReported.exchange(true))
        writeLine("dataFolderPath", "data folder (%s) cannot be created, files go to (%s)",
                  preferredDataFolderPath().toUtf8().constData(), folder.toUtf8().constData());
    return true;
}
} // namespace

QString preferredDataFolderPath()
{
    return QString::fromStdString(platform::commonAppDataFolder()) + "/Corvane assistant/Settings";
}

QString dataFolderPath()
{
    const QString path = preferredDataFolderPath();
    if (QDir(path).exists() || QDir().mkpath(path))
        return path;
    return privateTempFolder();
}

int msecsOfDay()
{
    return msecsOfDay(platform::localTimeNow());
}

void setOperationLogEnabled(bool enabled)
{
    g_operationLogEnabled = enabled;
}

void logPrintf(const char* tag, int level, const char* format, ...)
{
    if (!tag || !g_operationLogEnabled)
        return;
    if (logThreshold == 0 || level > logThreshold)
        return;

    if (t_batchDepth > 0) {
        va_list args;
        va_start(args, format);
        t_heldLines += formatLine(tag, format, args);
        va_end(args);
        return;
    }
    // One lock keeps each line whole and makes the first open happen once.
    std::lock_guard lock(operationLogLock());
    if (!g_logFile && !openOperationLog())
        return;
    va_list args;
    va_start(args, format);
    writeLine(tag, format, args);
    va_end(args);
}

OperationLogBatch::OperationLogBatch()
{
    ++t_batchDepth;
}

OperationLogBatch::~OperationLogBatch()
{
    if (--t_batchDepth > 0 || t_heldLines.isEmpty())
        return;
    const QByteArray lines = std::exchange(t_heldLines, QByteArray());
    // Switched off meanwhile: nothing more is written.
    if (!g_operationLogEnabled)
        return;
    std::lock_guard lock(operationLogLock());
    if (g_logFile || openOperationLog())
        writeLines(lines);
}

void fileMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Anything the handler itself makes the toolkit say would otherwise deadlock on the lock.
    thread_local bool inHandler = false;
    if (inHandler)
        return;
    inHandler = true;
    static std::mutex lock;
    {
        std::lock_guard guard(lock);
        const char* label = "";
        switch (type) {
        case QtDebugMsg: label = "Debug:"; break;
        case QtWarningMsg: label = "Warning:"; break;
        case QtCriticalMsg: label = "Critical:"; break;
        case QtFatalMsg: label = "Fatal:"; break;
        default: break;
        }
        const QString line = QStringLiteral("%1 %2%3").arg(
            QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"), QLatin1String(label), message);
        const QString appFolder = QString::fromStdString(platform::applicationFolder());
        QFile file(appFolder + "/logger.txt");
        // An application folder we cannot write (an installed program) must not lose the log.
        if (appFolder.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            const QString dataFolder = dataFolderPath();
            if (!dataFolder.isNull()) {
                file.setFileName(dataFolder + "/logger.txt");
                file.open(QIODevice::WriteOnly | QIODevice::Append);
            }
        }
        if (file.isOpen())
            rotateWhenFull(file);
        if (file.isOpen()) {
            QTextStream out(&file);
            out.setCodec("UTF-8");
            out << line << "\r\n";
            out.flush();
        }
    }
    inHandler = false;
}
