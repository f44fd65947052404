/*
 * Writes and reads one favourite's record line. Plain fields are written as they are; if any field
 * holds a separator or a line break, all three fields are percent-escaped behind a "%=" marker.
 * Reading accepts both forms, and falls back to splitting at every separator for any other line
 * containing APP.
 */
#include "RecordLine.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
const QString kSeparators = QStringLiteral("=,#\r\n");

bool needsEscaping(const QString& field)
{
    for (const QChar c : field)
        if (kSeparators.contains(c))
            return true;
    return false;
}

QString escaped(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (const QChar c : field) {
        if (c == '%' || kSeparators.contains(c))
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QChar('0')).toUpper();
        else
            out += c;
    }
    return out;
}

bool isHexDigit(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

QString unescaped(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // A "%" without two hex digits after it is kept as it is.
        if (field[i] == '%' && i + 2 < field.size() && isHexDigit(field[i + 1]) && isHexDigit(field[i + 2])) {
            out += QChar(field.mid(i + 1, 2).toUShort(nullptr, 16));
            i += 2;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::optional<RecordFields> fieldsOf(const QStringList& parts, int first)
{
    // Fields start at first; fewer than three from there yields nothing, and any extra parts are
    // ignored.
    if (parts.size() < first + 3)
        return std::nullopt;
    return RecordFields{parts[first], parts[first + 1], parts[first + 2]};
}
} // namespace

QString formatRecordLine(int index, const RecordFields& fields)
{
    if (!needsEscaping(fields.fileName) && !needsEscaping(fields.filePath) && !needsEscaping(fields.fileTarget))
        return QStringLiteral("APP[%1]=%2#%3#%4#").arg(index).arg(fields.fileName, fields.filePath, fields.fileTarget);
    // For example, name "a#b" at index 3 gives "APP[3]%=a%23b#path#target#".
    return QStringLiteral("APP[%1]%=%2#%3#%4#")
        .arg(index)
        .arg(escaped(fields.fileName), escaped(fields.filePath), escaped(fields.fileTarget));
}

std::optional<RecordFields> parseRecordLine(const QString& line)
{
    if (!line.contains(QLatin1String("APP")))
        return std::nullopt;

    static const QRegularExpression entry(QStringLiteral("^APP\\[\\d+\\](%?)=(.*)$"));
    const QRegularExpressionMatch m = entry.match(line);
    if (m.hasMatch()) {
        // Fields end at "#"; "=" and "," inside them are kept.
        const QStringList parts = m.captured(2).split('#');
        if (parts.size() < 3)
            return std::nullopt;
        // An empty first group means there is no marker, so the fields are taken raw.
        if (m.captured(1).isEmpty())
            return fieldsOf(parts, 0);
        return RecordFields{unescaped(parts[0]), unescaped(parts[1]), unescaped(parts[2])};
    }
    // Any other line naming APP is read the classic way: split at every separator.
    static const QRegularExpression separators(QStringLiteral("[=,#]"));
    const QStringList parts = line.split(separators);
    // The text before the first separator is the label, so fields start at part 1; fewer than four
    // parts yields nothing.
    if (parts.size() < 4)
        return std::nullopt;
    return fieldsOf(parts, 1);
}
