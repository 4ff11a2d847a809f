#pragma once
// The interface language: Russian, the language of the texts in the forms and the code, or one we have a
// translation for (translations/lorven_*.ts, installed as lorven_<language>.qm files beside the program's
// other data). Qt's own texts (context menus, standard buttons) come from Qt's translations for the same
// language.
//
// A language is named as its catalogue is: "ru", "en", "de", "pt_BR" (a language code, and a territory
// where the translation is for one country's variant).

#include <QString>
#include <QStringList>

namespace lorven {

// The folder of the program's catalogues for a program in programDirectory: share/lorven/translations
// beside its bin folder where it is installed, translations/ beside it in the build tree. Only the
// catalogue of the interface language is read, and only the pages of it that a look-up touches.
QString translationsDirectory(const QString& programDirectory);

// The languages the program has a translation for, besides Russian (the catalogues in the folder of the
// running program's catalogues), by name.
QStringList translatedLanguages();

// The interface language for the user's languages, most wanted first (QLocale::uiLanguages()): the first
// that is Russian or one of translated wins; the C (POSIX) locale keeps the Russian texts too. When none
// of them is, English. A translation for one territory ("pt_BR") serves only names of that territory
// ("pt-BR", "pt_BR.UTF-8"), not "pt" or "pt-PT": newer Qt versions add the language alone to the user's
// names, and the choice must not change with Qt's version.
QString interfaceLanguage(const QStringList& uiLanguages, const QStringList& translated);

// Loads the program's and Qt's translations for the interface language of the system's settings (or of
// uiLanguages), replacing those loaded before, and returns that language. Called before the windows are
// made: a window shows the texts of the translations loaded when it was made.
QString installTranslations();
QString installTranslations(const QStringList& uiLanguages);

} // namespace lorven
