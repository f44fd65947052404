#pragma once

#include <QString>

class QTranslator;

// The translation catalogue resource for a language code 1 to 32 (":/lang_en.qm" for 1), or a
// null string for any other code, which means the English source texts.
QString languageCatalogue(int languageCode);

// Loads the catalogue of the code into translator; false when there is none or it fails to load.
bool loadLanguage(QTranslator& translator, int languageCode);
