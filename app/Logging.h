#pragma once

#include <QString>
#include <QtGlobal>

// Operation log zrx_log.txt in the data folder: truncated per run, one flushed line per call.
// Messages above the fixed threshold (8) are not written; a null tag writes nothing.
void logPrintf(const char* tag, int level, const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);

// Diagnostic log: appends "yyyy-MM-dd hh:mm:ss Label:message" to logger.txt in the application folder.
void fileMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The data folder with forward slashes, created when missing; a null string when it cannot be made.
QString dataFolderPath();

// Milliseconds since local midnight.
int msecsOfDay();
