#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace lorven {

namespace {

// The program's translations, built into it: lorven_<language code>.qm.
const QString translationsFolder = QStringLiteral(":/i18n");
const QString translationPrefix = QStringLiteral("lorven_");

// The language of a name such as "ru", "uk-UA", "en-Latn-US" or "de_DE"; AnyLanguage when unknown.
QLocale::Language languageOfName(const QString& name)
{
    qsizetype end = 0;
    while (end < name.size() && name[end] != u'-' && name[end] != u'_' && name[end] != u'.' && name[end] != u'@')
        ++end;
    return QLocale::codeToLanguage(QStringView(name).left(end));
}

QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;

void removeTranslator(QPointer<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

QList<QLocale::Language> translatedLanguages()
{
    // The names are matched here rather than by the folder's name filters, which would compile a
    // regular expression at every start.
    QList<QLocale::Language> languages;
    const QString suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(translationsFolder).entryList(QDir::Files, QDir::Name)) {
        if (!file.startsWith(translationPrefix) || !file.endsWith(suffix))
            continue;
        const QLocale::Language language = languageOfName(
            file.mid(translationPrefix.size(), file.size() - translationPrefix.size() - suffix.size()));
        if (language != QLocale::AnyLanguage && language != QLocale::Russian)
            languages << language;
    }
    return languages;
}

QLocale::Language interfaceLanguage(const QStringList& uiLanguages, const QList<QLocale::Language>& translated)
{
    for (const QString& name : uiLanguages) {
        // The C (POSIX) locale: no language chosen, the texts as they are written.
        if (name == u"C" || name == u"POSIX")
            return QLocale::Russian;
        const QLocale::Language language = languageOfName(name);
        if (language == QLocale::Russian || translated.contains(language))
            return language;
    }
    return QLocale::English;
}

QLocale::Language installTranslations() { return installTranslations(QLocale::system().uiLanguages()); }

QLocale::Language installTranslations(const QStringList& uiLanguages)
{
    removeTranslator(programTranslator);
    removeTranslator(qtTranslator);

    const QLocale::Language language = interfaceLanguage(uiLanguages, translatedLanguages());
    QCoreApplication* application = QCoreApplication::instance();
    if (language != QLocale::Russian) {
        programTranslator = new QTranslator(application);
        const QString file = translationPrefix + QLocale::languageToCode(language);
        if (programTranslator->load(file, translationsFolder))
            QCoreApplication::installTranslator(programTranslator);
        else
            qWarning("The translation %s is missing from the program", qPrintable(file));
    }
    // Qt's own texts are English as written; for any other language they come from Qt's translations
    // (Debian: qt6-translations-l10n). Without them Qt's texts stay English.
    if (language != QLocale::English) {
        qtTranslator = new QTranslator(application);
        if (qtTranslator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTranslator);
    }
    return language;
}

} // namespace lorven
