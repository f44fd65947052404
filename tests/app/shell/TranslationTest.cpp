/*
 * Checks the language table and the catalogues it points to. Codes 1 to 32 name compiled-in
 * catalogue resources, desktop locales pick a code or 0 for none, and each catalogue must
 * translate every text in the source list. The English catalogue carries its own rewordings.
 */
#include <QLocale>
#include <QTranslator>
#include <gmock/gmock.h>
#include <utility>
#include <vector>

#include "LanguageTable.h"
#include "SourceTexts.h"


TEST(LanguageTable, MapsEachCodeToItsCatalogue)
{
    const char* names[] = {
        "en",       "Spanish",  "Itanlian",  "German",    "Finnish",   "Danish",    "Polish",  "Russian",
        "Dutch",    "French",   "Svenska",   "Eesti",     "Lietuviu",  "Slovenian", "Cestina", "Magyar",
        "Romana",   "Bulgarian", "Ukrainian", "Norwegian", "Catalan",  "Valencian", "Galician", "Basque",
        "Kazakh",   "Latvian",  "Croatian",  "Slovak",    "Traditional-Chinese",   "Thai",    "Vietnam", "Indonesia",
    };
    // Code n maps to names[n - 1], so the table starts at 1, and the path is ":/lang_" followed by
    // that name and ".qm".
    for (int code = 1; code <= 32; ++code)
        EXPECT_EQ(languageCatalogue(code), QStringLiteral(":/lang_%1.qm").arg(names[code - 1])) << code;
    // Outside 1 to 32 the path is a null string, not merely an empty one.
    for (int code : {0, 33, -1, 1000})
        EXPECT_TRUE(languageCatalogue(code).isNull()) << code;
}

TEST(LanguageTable, CodesOutsideTheTableLoadNothing)
{
    // Such codes make loadLanguage fail and leave the translator with no messages.
    for (int code : {0, 33, -5}) {
        QTranslator translator;
        EXPECT_FALSE(loadLanguage(translator, code)) << code;
        EXPECT_TRUE(translator.isEmpty()) << code;
    }
}

TEST(LanguageTable, DesktopLocalesFindTheirCatalogue)
{
    struct Case {
        const char* locale;
        int code;
    };
    // Several locales share a code: both Norwegian forms give 20 and the Traditional Chinese
    // regions or script give 29, while Simplified Chinese gives 0.
    const Case cases[] = {
        {"en_GB", 1},  {"en_US", 1},  {"es_MX", 2},  {"it_IT", 3},  {"de_DE", 4},  {"de_AT", 4},  {"fi_FI", 5},
        {"da_DK", 6},  {"pl_PL", 7},  {"ru_RU", 8},  {"nl_BE", 9},  {"fr_CA", 10}, {"sv_SE", 11}, {"et_EE", 12},
        {"lt_LT", 13}, {"sl_SI", 14}, {"cs_CZ", 15}, {"hu_HU", 16}, {"ro_RO", 17}, {"bg_BG", 18}, {"uk_UA", 19},
        {"nb_NO", 20}, {"nn_NO", 20}, {"ca_ES", 21}, {"gl_ES", 23}, {"eu_ES", 24}, {"kk_KZ", 25}, {"lv_LV", 26},
        {"hr_HR", 27}, {"sk_SK", 28}, {"zh_TW", 29}, {"zh_HK", 29}, {"zh_Hant_CN", 29}, {"th_TH", 30},
        {"vi_VN", 31}, {"id_ID", 32},
        // No catalogue: the caller falls back to English.
        {"zh_CN", 0},  {"ja_JP", 0},  {"pt_BR", 0},  {"C", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageCodeForLocale(QLocale(c.locale)), c.code) << c.locale;
}

TEST(Catalogues, EveryCatalogueTranslatesEveryInterfaceText)
{
    const auto texts = corvane::test::listedSourceTexts();
    ASSERT_FALSE(texts.empty());
    // Each catalogue must load and give a non-empty rendering of every listed text; QTranslator
    // returns an empty string where a catalogue has no entry.
    for (int code = 1; code <= 32; ++code) {
        QTranslator translator;
        ASSERT_TRUE(loadLanguage(translator, code)) << languageCatalogue(code).toStdString();
        int different = 0;
        for (const auto& [context, source] : texts) {
            const QString shown = translator.translate(context.toUtf8().constData(), source.toUtf8().constData());
            EXPECT_FALSE(shown.isEmpty()) << languageCatalogue(code).toStdString() << " " << context.toStdString()
                                          << " \"" << source.toStdString() << "\"";
            // The comparison adds 1 for each text that comes out changed.
            different += shown != source;
        }
        // Only the English catalogue keeps most texts as they are.
        if (code != 1) {
            // Integer halving: with 41 listed texts more than 20 must change, so a catalogue that
            // copies its sources fails here.
            EXPECT_GT(different, int(texts.size()) / 2) << languageCatalogue(code).toStdString();
        }
    }
}

TEST(Catalogues, EnglishCatalogueHasItsOwnRenderings)
{
    struct Case {
        const char* context;
        const char* source;
        const char* shown;
    };
    // The same source in different contexts needs an entry in each; English renderings may change
    // spacing, wording or trailing spaces, or keep the text as it is.
    const Case cases[] = {
        {"AboutDialog", "Corvane assistant", "Corvane  Assistant"},
        {"HintDialog", "Corvane assistant", "Corvane  Assistant"},
        {"MainDialog", "Corvane assistant", "Corvane  Assistant"},
        {"AboutDialog", "Corvane Assistant", "Corvane  Assistant"},
        {"MainDialog", " Corvane Assistant", " Corvane  Assistant"},
        {"MainDialog", "File name is too long,can not drag!", "The file name is too long to drag in ."},
        {"MainDialog", "Format not supported. You can add .exe and file folder only .",
         "Format not supported. You can add .exe and .lnk files only . "},
        {"MainDialog", "Format not supported. You can add .exe and file folder only . ",
         "Format not supported. You can add .exe and .lnk files only . "},
        {"MainDialog", "Delete app and sync with smart system failed . ", "Delete app and sync with smart system failed ."},
        {"MainDialog", "Sync", "Sync"},
        {"UploadWidget", "%1", "%1"},
    };
    QTranslator english;
    ASSERT_TRUE(loadLanguage(english, 1));
    for (const Case& c : cases)
        EXPECT_EQ(english.translate(c.context, c.source), QString(c.shown)) << c.context << " \"" << c.source << "\"";
}
