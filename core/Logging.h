#pragma once

#include <QString>
#include <QtGlobal>

// Operation log zrx_log.txt in the data folder: truncated per run, one flushed line per call.
// Messages above the fixed threshold (8) are not written; a null tag writes nothing.
void logPrintf(const char* tag, int level, const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);

// While one lives on a thread, that thread's logPrintf lines are kept, each with the time it was
// logged, and written together when the outermost one ends: publishing many favourites costs
// one write instead of two flushed writes per favourite.
class OperationLogBatch {
public:
    OperationLogBatch();
    ~OperationLogBatch();
    OperationLogBatch(const OperationLogBatch&) = delete;
    OperationLogBatch& operator=(const OperationLogBatch&) = delete;
};

// Off: logPrintf writes nothing, and zrx_log.txt stays as the last run of the program left it
// (the self-check is no run of its own). On by default.
void setOperationLogEnabled(bool enabled);

// Diagnostic log: appends "yyyy-MM-dd hh:mm:ss Label:message" to logger.txt in the application
// folder, or in the data folder when the application folder cannot be written. Past 1 MiB the
// file becomes logger.txt.1, replacing an older one, and a new logger.txt starts.
void fileMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The data folder with forward slashes, created when missing. When it cannot be created the
// program's files go to a private folder below the temporary folder instead of the file-system
// root; a null string only when neither can be made.
QString dataFolderPath();

// Where the data folder should be, whether or not it exists.
QString preferredDataFolderPath();

// Milliseconds since local midnight.
int msecsOfDay();
