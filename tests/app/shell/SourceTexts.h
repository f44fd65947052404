/*
 * Reads the listed interface texts from the source folder named in the environment, as context and
 * text pairs, so tests can check the extractor's findings and each catalogue against one list.
 */
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <gmock/gmock.h>
#include <utility>
#include <vector>

namespace corvane::test {

using SourceText = std::pair<QString, QString>; // context, source text

// The interface texts every catalogue must translate, as app/translations/source_texts.txt lists them.
inline std::vector<SourceText> listedSourceTexts()
{
    QFile file(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + "/app/translations/source_texts.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    // A line is a word-character context, whitespace, then the text in quotes up to the line's
    // end; the text is taken as written, and other lines are skipped.
    const QRegularExpression line(R"re(^(\w+)\s+"(.*)"$)re");
    std::vector<SourceText> texts;
    for (const QString& text : QString::fromUtf8(file.readAll()).split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            texts.emplace_back(match.captured(1), match.captured(2));
    }
    return texts;
}

} // namespace corvane::test
