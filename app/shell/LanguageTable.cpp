/*
 * Maps between language codes 1 to 32, translation catalogue resources and locales. A code is its
 * position in the catalogues array plus one. languageCodeForLocale searches a parallel array of
 * toolkit languages kept in the same order. systemLanguageCode tries the desktop's interface
 * languages through it and falls back to English.
 */
#include "LanguageTable.h"

#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <array>

namespace {
// The names are fixed by installed configurations, misspellings included.
constexpr std::array<const char*, 32> catalogues = {
    "en",       "Spanish",   "Itanlian",  "German",    "Finnish",   "Danish",   "Polish",
    "Russian",  "Dutch",     "French",    "Svenska",   "Eesti",     "Lietuviu", "Slovenian",
    "Cestina",  "Magyar",    "Romana",    "Bulgarian", "Ukrainian", "Norwegian", "Catalan",
    "Valencian", "Galician", "Basque",    "Kazakh",    "Latvian",   "Croatian", "Slovak",
    "Traditional-Chinese",   "Thai",      "Vietnam",   "Indonesia",
};
} // namespace

QString languageCatalogue(int languageCode)
{
    // Codes outside the table, 0 included, give a null string; code 2, for example, gives
    // ":/lang_Spanish.qm".
    if (languageCode < 1 || languageCode > int(catalogues.size()))
        return QString();
    return QStringLiteral(":/lang_%1.qm").arg(QLatin1String(catalogues[std::size_t(languageCode - 1)]));
}

bool loadLanguage(QTranslator& translator, int languageCode)
{
    const QString catalogue = languageCatalogue(languageCode);
    // The null check keeps load() from being called for codes without a catalogue, so false comes
    // back without touching translator.
    return !catalogue.isNull() && translator.load(catalogue);
}

int languageCodeForLocale(const QLocale& locale)
{
    // In the order of the catalogues above (the toolkit knows Valencian
    // only as Catalan, so its catalogue is never chosen this way).
    static constexpr std::array<QLocale::Language, 32> languages = {
        QLocale::English,    QLocale::Spanish,   QLocale::Italian,    QLocale::German,     QLocale::Finnish,
        QLocale::Danish,     QLocale::Polish,    QLocale::Russian,    QLocale::Dutch,      QLocale::French,
        QLocale::Swedish,    QLocale::Estonian,  QLocale::Lithuanian, QLocale::Slovenian,  QLocale::Czech,
        QLocale::Hungarian,  QLocale::Romanian,  QLocale::Bulgarian,  QLocale::Ukrainian,  QLocale::NorwegianBokmal,
        QLocale::Catalan,    QLocale::AnyLanguage, QLocale::Galician, QLocale::Basque,     QLocale::Kazakh,
        QLocale::Latvian,    QLocale::Croatian,  QLocale::Slovak,     QLocale::Chinese,    QLocale::Thai,
        QLocale::Vietnamese, QLocale::Indonesian,
    };
    // Nynorsk shares the Norwegian catalogue, so both give code 20.
    const QLocale::Language language =
        locale.language() == QLocale::NorwegianNynorsk ? QLocale::NorwegianBokmal : locale.language();
    if (language == QLocale::Chinese) {
        // A locale with no script counts as traditional only for Taiwan, Hong Kong or Macau.
        // Simplified Chinese returns 0 here rather than reaching code 29.
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript ||
                                 (locale.script() == QLocale::AnyScript &&
                                  (locale.country() == QLocale::Taiwan || locale.country() == QLocale::HongKong ||
                                   locale.country() == QLocale::Macau));
        if (!traditional)
            return 0;
    }
    // The AnyLanguage test keeps the Valencian slot from matching, so a locale without a language
    // never gets code 22.
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == language && language != QLocale::AnyLanguage)
            return int(i) + 1;
    return 0;
}

int systemLanguageCode()
{
    const QLocale system = QLocale::system();
    // Interface languages are tried in the user's order of preference, so a first choice without a
    // catalogue falls through to the next one.
    for (const QString& name : system.uiLanguages())
        if (const int code = languageCodeForLocale(QLocale(name)))
            return code;
    if (const int code = languageCodeForLocale(system))
        return code;
    return 1;
}
