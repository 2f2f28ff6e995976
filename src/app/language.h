#pragma once
// The program in the user's language: its own words from the catalogues built into it, and Qt's own
// (the standard buttons, the file dialog) from those the system has installed.
#include <QLocale>

namespace trevalo {

// Replaces any language put in place before; a language without a catalogue, and C, leave every
// text in English.
void UseLanguage(const QLocale& locale = QLocale());

// The languages that the program's catalogues cover, besides English ("de", "fr").
QStringList CatalogueLanguages();

}  // namespace trevalo
