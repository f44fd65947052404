/*
 * Maps a numeric language code to a translation catalogue in the resources and loads it into a
 * translator.
 */
#include "LanguageTable.h"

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
    // Code 1 selects the first name, so the valid range is 1 to 32; 0, negative codes and larger
    // codes give a null string.
    if (languageCode < 1 || languageCode > int(catalogues.size()))
        return QString();
    return QStringLiteral(":/lang_%1.qm").arg(QLatin1String(catalogues[std::size_t(languageCode - 1)]));
}

bool loadLanguage(QTranslator& translator, int languageCode)
{
    const QString catalogue = languageCatalogue(languageCode);
    // A null catalogue is refused before load is called, so an unknown code returns false without
    // touching the translator.
    return !catalogue.isNull() && translator.load(catalogue);
}
