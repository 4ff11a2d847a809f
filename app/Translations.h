#pragma once
// The interface language: Russian, the language of the texts in the forms and the code, or one we have a
// translation for (translations/lorven_*.ts, built into the program). Qt's own texts (context menus,
// standard buttons) come from Qt's translations for the same language.

#include <QList>
#include <QLocale>
#include <QStringList>

namespace lorven {

// The languages the program has a translation for, besides Russian (read from its resources).
QList<QLocale::Language> translatedLanguages();

// The interface language for the user's languages, most wanted first (QLocale::uiLanguages()): the first
// that is Russian or one of translated wins; the C (POSIX) locale keeps the Russian texts too. When none
// of them is, English.
QLocale::Language interfaceLanguage(const QStringList& uiLanguages, const QList<QLocale::Language>& translated);

// Loads the program's and Qt's translations for the interface language of the system's settings (or of
// uiLanguages), replacing those loaded before, and returns that language. Called before the windows are
// made: a window shows the texts of the translations loaded when it was made.
QLocale::Language installTranslations();
QLocale::Language installTranslations(const QStringList& uiLanguages);

} // namespace lorven
