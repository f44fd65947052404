#pragma once

#include <QString>
#include <optional>

// The three stored fields of one favourite.
struct RecordFields {
    QString fileName;
    QString filePath;
    QString fileTarget;

    bool operator==(const RecordFields&) const = default;
};

// One Records.txt line without its line end: "APP[i]=name#path#target#". Fields holding
// a separator ("=", "," or "#") or a line break are written percent-escaped after a
// "%=" marker, so they read back unchanged while plain entries keep the classic form.
QString formatRecordLine(int index, const RecordFields& fields);

// The fields of a stored line, or nothing for a line that holds no entry.
std::optional<RecordFields> parseRecordLine(const QString& line);
