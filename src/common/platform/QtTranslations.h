#pragma once
// Qt's own texts (the standard buttons of message boxes, the context menu
// of a text box, the file and print dialogs) in the program's language,
// from the catalogues Qt ships (Debian package qt6-translations-l10n, in
// Qt's translations folder). Without them those texts stay in English.
//
// The programs call installQtTranslations once at start, after creating
// the application and before the first window, with the languages to try
// in order of preference, as ISO 639 codes ("es", "eu").

#include <QString>
#include <QStringList>

namespace platform {

// Installs Qt's catalogue of the first of `languages` that Qt ships one
// for, in place of the one this function installed before (asked again for
// the same languages, that one stays). Returns that language, or an empty
// text when Qt has none of them (Qt's texts are then its English
// originals).
QString installQtTranslations(const QStringList& languages);

// The same for a program language as both programs keep it in their
// settings: "E" (Euskera; blanks and case do not count) asks for "eu" and
// then "es", anything else for "es".
QString installQtTranslationsForLanguage(const QString& languageCode);

// Removes the catalogue installQtTranslations installed, if any.
void removeQtTranslations();

}  // namespace platform
