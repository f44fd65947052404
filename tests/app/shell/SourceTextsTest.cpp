#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gmock/gmock.h>

#include "SourceTexts.h"

// The toolkit's own extractor reads the sources as the translators' tools do: tr() takes its
// class as context, and literals split over lines count as one text.
namespace {
using corvane::test::SourceText;

std::vector<SourceText> textsPassedToTr(const QString& sourceFolder, const QString& scratch)
{
    const QString catalogue = scratch + "/found.ts";
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(CORVANE_LUPDATE_PATH,
                  {"-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h", sourceFolder, "-ts", catalogue});
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    QFile file(catalogue);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << catalogue.toStdString();
    std::vector<SourceText> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            texts.emplace_back(context, xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}
} // namespace

TEST(SourceTexts, EveryTextTheProgramTranslatesIsListed)
{
    QSet<QString> listed;
    for (const auto& [context, text] : corvane::test::listedSourceTexts())
        listed.insert(context + '\t' + text);
    QTemporaryDir scratch;
    const auto found = textsPassedToTr(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") + "/app", scratch.path());
    // The extractor really read the program: the window's own texts are among what it found.
    ASSERT_THAT(found, testing::Contains(SourceText("MainDialog", "Sync")));
    ASSERT_THAT(found, testing::Contains(SourceText("MainDialog", "Looking for the display…")));
    for (const auto& [context, text] : found)
        EXPECT_TRUE(listed.contains(context + '\t' + text))
            << context.toStdString() << " \"" << text.toStdString()
            << "\" is passed to tr() or translate() but missing from app/translations/source_texts.txt";
}
