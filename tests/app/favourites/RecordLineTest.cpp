/*
 * Tests the single-line record format "APP[n]=name#path#target#" through parseRecordLine and
 * formatRecordLine. A classic line, "APP[n]=", keeps its fields verbatim, with "%" as plain text.
 * An escaped line, "APP[n]%=", percent-encodes "#", "=", ",", "%" and line breaks. The formatter
 * keeps the classic form for plain fields and must read back awkward ones unchanged.
 */
#include <gmock/gmock.h>

#include "RecordLine.h"

namespace {

struct ParseCase {
    const char* line;
    std::optional<RecordFields> expected;
};

TEST(RecordLine, ParsesStoredLines)
{
    // Parsing is case-sensitive on "APP" and accepts a missing final "#". It needs three fields,
    // so "APP[0]=A#p" gives nullopt.
    const ParseCase cases[] = {
        {"APP[0]=A#C:/x/A.exe#C:/x/A.exe#", RecordFields{"A", "C:/x/A.exe", "C:/x/A.exe"}},
        {"APP[1]=B#C:/y#dir#", RecordFields{"B", "C:/y", "dir"}},
        {"APP[12]=Editor#/home/u/Editor.desktop#/usr/bin/editor#", RecordFields{"Editor", "/home/u/Editor.desktop", "/usr/bin/editor"}},
        // Classic lines keep "=" and "," inside fields.
        {"APP[0]=a=b,c#/p,q#/t=u#", RecordFields{"a=b,c", "/p,q", "/t=u"}},
        // Escaped lines: separators, line breaks and "%" itself.
        {"APP[3]%=x%23y%3Dz%2Cw#/a%25b%0Ac#uwp#", RecordFields{"x#y=z,w", "/a%b\nc", "uwp"}},
        // "%" in a classic line is plain text.
        {"APP[0]=50%23off#/p%41#/t#", RecordFields{"50%23off", "/p%41", "/t"}},
        // A stray "%" in an escaped line stays as it is.
        {"APP[0]%=a%#b%4#c%zz#", RecordFields{"a%", "b%4", "c%zz"}},
        {"APP[0]=A#p#t", RecordFields{"A", "p", "t"}},
        {"APP[0]=##dir#", RecordFields{"", "", "dir"}},
        // Lines merely naming APP are split the classic way.
        {"xAPPy=n#p#t#", RecordFields{"n", "p", "t"}},
        {"", std::nullopt},
        {"hello=a#b#c#", std::nullopt},
        {"app[0]=a#b#c#", std::nullopt},
        {"APP[0]=A#p", std::nullopt},
        {"APP[0]", std::nullopt},
        {"APP=x", std::nullopt},
        {"APP[0]%=A#p", std::nullopt},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(parseRecordLine(QString::fromUtf8(c.line)), c.expected) << c.line;
}

TEST(RecordLine, PlainEntriesKeepTheClassicForm)
{
    EXPECT_EQ(formatRecordLine(1, {"Editor", "C:/Tools/Editor.lnk", "C:/Tools/bin/editor.exe"}),
              "APP[1]=Editor#C:/Tools/Editor.lnk#C:/Tools/bin/editor.exe#");
    // A "%" alone does not force the escaped form, since classic parsing reads "%" as plain text.
    EXPECT_EQ(formatRecordLine(0, {"50% off", "/a%20b", "dir"}), "APP[0]=50% off#/a%20b#dir#");
}

TEST(RecordLine, AwkwardFieldsReadBackUnchanged)
{
    const RecordFields awkward[] = {
        {"C# tools", "/home/u/C#/run.sh", "/home/u/C#/run.sh"},
        {"a=b", "/x/a=b,c", "dir"},
        {"100% #1, =", "/p/%23/%", "uwp"},
        {"two\nlines", "/q\r/r", "/t"},
        {"计算器#", "/应用/计算器.desktop", "uwp"},
    };
    for (const RecordFields& f : awkward) {
        const QString line = formatRecordLine(7, f);
        // Line breaks must be encoded so that each record stays on one line of the records file.
        EXPECT_FALSE(line.contains('\n') || line.contains('\r')) << line.toStdString();
        EXPECT_EQ(parseRecordLine(line), f) << line.toStdString();
    }
}

} // namespace
