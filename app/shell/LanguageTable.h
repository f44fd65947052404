#pragma once

#include <QString>

class QLocale;
class QTranslator;

// The translation catalogue resource for a language code 1 to 32 (":/lang_en.qm" for 1), or a
// null string for any other code, which means the English source texts.
QString languageCatalogue(int languageCode);

// Loads the catalogue of the code into translator; false when there is none or it fails to load.
bool loadLanguage(QTranslator& translator, int languageCode);

// The code whose catalogue speaks the locale's language, or 0 when none does. Chinese counts only
// in its traditional script (or a region that writes it).
int languageCodeForLocale(const QLocale& locale);

// The code for the desktop's language: the first of the system's interface languages that has a
// catalogue, else 1 (English).
int systemLanguageCode();
