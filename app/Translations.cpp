#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <utility>

namespace lorven {

namespace {

// The program's translations: lorven_<language>.qm in the folder of its catalogues.
const QString translationPrefix = QStringLiteral("lorven_");

// The language and territory of a name such as "ru", "uk-UA", "en-Latn-US", "de_DE.UTF-8" or "pt_BR";
// AnyLanguage when unknown, AnyTerritory when the name gives none.
struct NamedLanguage {
    QLocale::Language language = QLocale::AnyLanguage;
    QLocale::Territory territory = QLocale::AnyTerritory;
};

NamedLanguage languageOfName(const QString& name)
{
    const QString locale = name.section(u'.', 0, 0).section(u'@', 0, 0);
    QString separated = locale;
    separated.replace(u'_', u'-');
    const QStringList parts = separated.split(u'-');
    NamedLanguage named;
    named.language = QLocale::codeToLanguage(parts.value(0));
    for (const QString& part : parts.sliced(1)) {
        // A script ("Latn", four letters) is skipped; a territory is two letters or three digits.
        if (part.size() == 2 || (part.size() == 3 && part.front().isDigit())) {
            named.territory = QLocale::codeToTerritory(part);
            break;
        }
    }
    return named;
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

QString programTranslationsDirectory() { return translationsDirectory(QCoreApplication::applicationDirPath()); }

QStringList translatedLanguagesIn(const QString& folder);

} // namespace

QString translationsDirectory(const QString& programDirectory)
{
    const QDir program(programDirectory);
    const QString installed = QDir::cleanPath(program.filePath(QStringLiteral(LORVEN_TRANSLATIONS_DIR)));
    const QString buildTree = program.filePath(QStringLiteral("translations"));
    return QFileInfo(installed).isDir() || !QFileInfo(buildTree).isDir() ? installed : buildTree;
}

QStringList translatedLanguages() { return translatedLanguagesIn(programTranslationsDirectory()); }

namespace {

QStringList translatedLanguagesIn(const QString& folder)
{
    // The names are matched here rather than by the folder's name filters, which would compile a
    // regular expression at every start.
    QStringList languages;
    const QString suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (!file.startsWith(translationPrefix) || !file.endsWith(suffix))
            continue;
        const QString name = file.mid(translationPrefix.size(), file.size() - translationPrefix.size() - suffix.size());
        const QLocale::Language language = languageOfName(name).language;
        if (language != QLocale::AnyLanguage && language != QLocale::Russian)
            languages << name;
    }
    return languages;
}

} // namespace

QString interfaceLanguage(const QStringList& uiLanguages, const QStringList& translated)
{
    const QString russian = QStringLiteral("ru");
    QList<std::pair<QString, NamedLanguage>> offered;
    for (const QString& translation : translated)
        offered.append({translation, languageOfName(translation)});
    for (const QString& name : uiLanguages) {
        // The C (POSIX) locale: no language chosen, the texts as they are written.
        if (name == u"C" || name == u"POSIX")
            return russian;
        const NamedLanguage wanted = languageOfName(name);
        if (wanted.language == QLocale::Russian)
            return russian;
        if (wanted.language == QLocale::AnyLanguage)
            continue;
        for (const auto& [translation, language] : offered) {
            if (language.language == wanted.language
                && (language.territory == QLocale::AnyTerritory || language.territory == wanted.territory))
                return translation;
        }
    }
    return QStringLiteral("en");
}

QString installTranslations() { return installTranslations(QLocale::system().uiLanguages()); }

QString installTranslations(const QStringList& uiLanguages)
{
    removeTranslator(programTranslator);
    removeTranslator(qtTranslator);

    // The folder is looked up once: the languages on offer and the catalogue read come from it.
    const QString folder = programTranslationsDirectory();
    const QString language = interfaceLanguage(uiLanguages, translatedLanguagesIn(folder));
    QCoreApplication* application = QCoreApplication::instance();
    // Qt's own texts are English as written; for any other language they come from Qt's translations
    // (Debian: qt6-translations-l10n). Without them Qt's texts stay English.
    if (language != u"en") {
        qtTranslator = new QTranslator(application);
        if (qtTranslator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTranslator);
    }
    // The program's catalogue, installed last so that it is searched first: besides the program's texts
    // it carries those of Qt's that Qt's catalogue lacks (app/QtTexts.cpp); the Russian one has only those.
    programTranslator = new QTranslator(application);
    // The file is mapped, not read: only the pages that the look-ups touch become resident.
    const QString file = translationPrefix + language;
    if (programTranslator->load(file, folder))
        QCoreApplication::installTranslator(programTranslator);
    else
        qWarning(
            "The translation %s is missing from %s", qPrintable(file), qPrintable(QDir::toNativeSeparators(folder)));
    return language;
}

} // namespace lorven
