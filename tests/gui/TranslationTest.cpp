// The interface language: Russian texts exactly as written under Russian settings (and Qt's own texts in
// Russian); under each translated language every text the windows show or give a screen reader is the
// catalogue's, and Qt's own texts are in that language too; English under other settings, with the same
// computations, the same fault messages and the same error box; every language's captions fit where
// the Russian ones do; and which settings give which language, checked in a second run of this program
// with the settings in its environment.
#include "tests/support/GuiFixture.h"
#include "tests/support/TextOverflow.h"

#include "app/Project1.h"
#include "app/Translations.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "tests/support/DataRow.h"
#include "tests/support/InterfaceLanguages.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>

#include <clocale>
#include <cstdio>
#include <cstring>

using namespace lorven;

namespace {

// The program's four windows by name.
// Every text the four windows show or give a screen reader, by window, control and property: the
// windows' titles, the controls' captions, contents, accessible names and tips, the menus' titles and
// the menu items.
QMap<QString, QString> windowTexts()
{
    QMap<QString, QString> texts;
    auto add = [&texts](const QString& key, const QString& text) {
        if (!text.isEmpty())
            texts[key] = text;
    };
    for (const auto& [formName, form] : programWindows()) {
        add(formName + QStringLiteral("/windowTitle"), form->windowTitle());
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            const QString key = formName + u'/' + widget->objectName() + u'/';
            add(key + QStringLiteral("accessibleName"), widget->accessibleName());
            add(key + QStringLiteral("accessibleDescription"), widget->accessibleDescription());
            add(key + QStringLiteral("toolTip"), widget->toolTip());
            add(key + QStringLiteral("whatsThis"), widget->whatsThis());
            add(key + QStringLiteral("windowTitle"), widget->isWindow() ? QString() : widget->windowTitle());
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(key + QStringLiteral("text"), button->text());
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(key + QStringLiteral("text"), label->text());
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                add(key + QStringLiteral("text"), edit->text());
                add(key + QStringLiteral("placeholderText"), edit->placeholderText());
            }
            if (auto* text = qobject_cast<QTextEdit*>(widget))
                add(key + QStringLiteral("plainText"), text->toPlainText());
            if (auto* menu = qobject_cast<QMenu*>(widget))
                add(key + QStringLiteral("title"), menu->title());
        }
        for (QAction* action : form->findChildren<QAction*>()) {
            if (action->isSeparator())
                continue;
            const QString key = formName + u'/' + action->objectName() + u'/';
            add(key + QStringLiteral("text"), action->text());
            add(key + QStringLiteral("toolTip"), action->toolTip());
            add(key + QStringLiteral("statusTip"), action->statusTip());
        }
    }
    return texts;
}

bool hasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

bool hasLatin(const QString& text)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return text.contains(latin);
}

// The translated languages, by the name of their catalogue, with a user's language name for each.
const QList<support::InterfaceLanguage> translatedLanguageNames = support::translatedInterfaceLanguages();

// Letters that Russian writes and Ukrainian does not: a Ukrainian text with one has Russian left in it.
bool hasRussianOnlyLetter(const QString& text)
{
    static const QRegularExpression russianOnly(QStringLiteral("[ЫыЭэЪъЁё]"));
    return text.contains(russianOnly);
}

// A language's catalogues, read apart from the ones the program installs: the program's and Qt's.
struct Catalogues {
    QTranslator program;
    QTranslator qt;
    bool load(const QString& language)
    {
        return program.load(
                   QStringLiteral("lorven_") + language, translationsDirectory(QCoreApplication::applicationDirPath()))
            && (language == u"en"
                || qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
    // The program's translation of a text of the forms or the code; empty when it has none.
    QString translate(const QString& text) const
    {
        for (const char* context : {"TForm1", "TForm2", "TForm3", "TForm4", "lorven::TForm1", "lorven::TForm4"}) {
            const QString translation = program.translate(context, text.toUtf8().constData());
            if (!translation.isEmpty())
                return translation;
        }
        return {};
    }
};

// The names and descriptions a screen reader reads in the four windows, by where it finds them: the
// windows (their titles), the controls, the menu bar's titles and the menus' items.
void collectAccessibleTexts(QAccessibleInterface* node, const QString& key, QMap<QString, QString>& texts)
{
    const QString name = node->text(QAccessible::Name);
    const QString description = node->text(QAccessible::Description);
    if (!name.isEmpty())
        texts[key + QStringLiteral("/name")] = name;
    if (!description.isEmpty())
        texts[key + QStringLiteral("/description")] = description;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr)
            continue;
        const QString objectName = child->object() != nullptr ? child->object()->objectName() : QString();
        collectAccessibleTexts(child,
            key + u'/' + (objectName.isEmpty() ? QStringLiteral("#%1").arg(i) : objectName) + u':'
                + QString::number(int(child->role())),
            texts);
    }
}

// What a screen reader finds in each window once the window is shown, which is when it meets it: Qt 6.11
// names a window only once it has a native window (Qt 6.4 and 6.8 named it by its title even before).
QMap<QString, QString> accessibleTexts()
{
    QMap<QString, QString> texts;
    for (const auto& [formName, form] : programWindows()) {
        const bool hidden = !form->isVisible();
        if (hidden)
            form->show();
        collectAccessibleTexts(QAccessible::queryAccessibleInterface(form), formName, texts);
        if (hidden)
            form->hide();
    }
    return texts;
}

// The items of a control's standard context menu as Qt writes them, mnemonic and shortcut included.
QStringList rawContextMenuItems(QWidget* control)
{
    std::unique_ptr<QMenu> menu;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        menu.reset(edit->createStandardContextMenu());
    else if (auto* text = qobject_cast<QTextEdit*>(control))
        menu.reset(text->createStandardContextMenu());
    QStringList items;
    if (menu) {
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                items << action->text();
    }
    return items;
}

// The items of a control's standard context menu as the user reads them: without the mnemonic's "&"
// and the shortcut after the tab.
QStringList contextMenuItems(QWidget* control)
{
    QStringList items = rawContextMenuItems(control);
    for (QString& item : items)
        item = item.section(u'\t', 0, 0).remove(u'&');
    return items;
}

// A key the Russian guide names ("shift+F5", "f1", "Escape", "энтер") as the menus name it in the language
// whose catalogues are installed now: Qt's catalogue translates the keys' names ("Umschalt+F5" in German,
// "Échap" in French, "Mayúsculas+F5" in Spanish). "энтер" is the key Qt calls Enter, whose name follows
// the keyboards' label ("Entrée", "Intro").
QString nativeKeyName(const QString& russianKey)
{
    static const QRegularExpression functionKey(QStringLiteral("^(?i)(shift\\+)?f(\\d+)$"));
    QKeyCombination key(Qt::Key_Enter);
    if (const QRegularExpressionMatch match = functionKey.match(russianKey); match.hasMatch())
        key = QKeyCombination(match.capturedLength(1) > 0 ? Qt::ShiftModifier : Qt::NoModifier,
            Qt::Key(Qt::Key_F1 + match.captured(2).toInt() - 1));
    else if (russianKey.compare(QLatin1String("escape"), Qt::CaseInsensitive) == 0)
        key = QKeyCombination(Qt::Key_Escape);
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// What a line of the guide must keep in any language: its numbering, its tabs, the keys it names and the
// numbers in it. The keys of a Russian line are given as the menus of the installed language name them;
// a translated line must name them so, letter for letter (keyNames: every name it may use).
QStringList guideLineSkeleton(const QString& line, const QStringList& keyNames = {})
{
    static const QRegularExpression numbering(QStringLiteral("^(\\d+\\.\\t?)+(\\d+\\. )?"));
    static const QRegularExpression russianKeysAndNumbers(
        QStringLiteral("(?i)(?<key>(shift\\+)?f\\d+|escape|энтер)|\\d+|[\\^=!%+*/]"));
    QStringList names = keyNames;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString& name : names)
        name = QRegularExpression::escape(name);
    const QRegularExpression translatedKeysAndNumbers(
        QStringLiteral("(?<key>(?<![\\p{L}\\d])(%1)(?![\\p{L}\\d]))|\\d+|[\\^=!%+*/]").arg(names.join(u'|')));
    QStringList skeleton{line.isEmpty() ? QStringLiteral("empty") : QStringLiteral("text"),
        numbering.match(line).captured(0), QString::number(line.count(u'\t'))};
    for (const QRegularExpressionMatch& match :
        (keyNames.isEmpty() ? russianKeysAndNumbers : translatedKeysAndNumbers).globalMatch(line)) {
        const QString key = match.captured(QStringLiteral("key"));
        if (key.isEmpty())
            skeleton << match.captured(0);
        else
            skeleton << QStringLiteral("key ") + (keyNames.isEmpty() ? nativeKeyName(key) : key);
    }
    return skeleton;
}

// Every key name the Russian guide's lines give, as the installed language names them.
QStringList guideKeyNames(const QStringList& russianLines)
{
    QStringList names;
    for (const QString& line : russianLines)
        for (const QString& part : guideLineSkeleton(line))
            if (part.startsWith(QLatin1String("key ")) && !names.contains(part.mid(4)))
                names << part.mid(4);
    return names;
}

bool localeInstalled(const char* name)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const QByteArray saved(previous ? previous : "C");
    const bool installed = std::setlocale(LC_NUMERIC, name) != nullptr;
    std::setlocale(LC_NUMERIC, saved.constData());
    return installed;
}

// Every measured control's caption overflow, by window and control; the windows are shown first.
QMap<QString, Overflow> captionOverflows()
{
    for (TForm* form : std::initializer_list<TForm*>{
             programWindow("Form3"), programWindow("Form2"), programWindow("Form4"), mainWindow()})
        form->showForm();
    QMap<QString, Overflow> overflows;
    for (const auto& [formName, form] : programWindows()) {
        if (!QTest::qWaitForWindowExposed(form))
            return {};
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))
                || !widget->isVisibleTo(form))
                continue;
            if (qobject_cast<QPushButton*>(widget) || qobject_cast<QLabel*>(widget) || qobject_cast<QMenuBar*>(widget)
                || qobject_cast<QTextEdit*>(widget)) {
                widget->ensurePolished();
                overflows[formName + u'/' + widget->objectName()] = textOverflow(widget);
            }
        }
    }
    return overflows;
}

// How many rows each line of the guide takes on its page (the windows shown).
QList<int> guideRows()
{
    QList<int> rows;
    for (QTextBlock block = named<QTextEdit>(programWindow("Form2"), "RichEdit1")->document()->begin(); block.isValid();
         block = block.next())
        rows << (block.layout() != nullptr ? block.layout()->lineCount() : 0);
    return rows;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Project1> project;
    BoxWatch boxes;
    QByteArray savedLocale;
    // The texts as the forms and the code write them, read before any translation is loaded, and as a
    // screen reader reads them then.
    QMap<QString, QString> written;
    QMap<QString, QString> writtenAccessible;

    // Starts the program as main() does: the translations for the given languages first, then the
    // windows, under the regional settings of localeName.
    void start(const QStringList& uiLanguages, const char* localeName)
    {
        project.reset();
        qputenv("LC_ALL", localeName);
        installTranslations(uiLanguages);
        project = startProgram();
        makeEveryWindow();
    }

    void press(const QString& entry)
    {
        const QHash<QChar, QPushButton*> buttons{{u'0', named<QPushButton>(mainWindow(), "BitBtn10")},
            {u'1', named<QPushButton>(mainWindow(), "BitBtn1")}, {u'5', named<QPushButton>(mainWindow(), "BitBtn5")},
            {u'+', named<QPushButton>(mainWindow(), "BitBtn12")}, {u'/', named<QPushButton>(mainWindow(), "BitBtn15")},
            {u'=', named<QPushButton>(mainWindow(), "BitBtn16")}, {u'.', named<QPushButton>(mainWindow(), "BitBtn11")},
            {u'C', named<QPushButton>(mainWindow(), "BitBtn17")}};
        for (QChar key : entry)
            QTest::mouseClick(buttons.value(key), Qt::LeftButton);
    }

    // The display after the quadratic window solves x² + 1 = 0, which has no real roots.
    QString noRootsAnswer()
    {
        programWindow("Form4")->showForm();
        named<QLineEdit>(programWindow("Form4"), "Edit1")->setText(QStringLiteral("1"));
        named<QLineEdit>(programWindow("Form4"), "Edit2")->setText(QStringLiteral("0"));
        named<QLineEdit>(programWindow("Form4"), "Edit3")->setText(QStringLiteral("1"));
        QTest::mouseClick(named<QPushButton>(programWindow("Form4"), "Button1"), Qt::LeftButton);
        return named<QLineEdit>(mainWindow(), "Edit1")->text();
    }

    // The error box of 1/0, pressed on the buttons, and the display after it.
    std::pair<SeenBox, QString> divisionByZero()
    {
        const QList<SeenBox> seen = boxes.expectBoxes([&] { press(QStringLiteral("C1/0=")); });
        return {seen.value(0), named<QLineEdit>(mainWindow(), "Edit1")->text()};
    }

private slots:
    void initTestCase()
    {
        savedLocale = qgetenv("LC_ALL");
        qputenv("LC_ALL", "ru_RU.UTF-8"); // the comma button shows the separator of these settings
        project = startProgram();
        makeEveryWindow();
        written = windowTexts();
        QVERIFY(written.size() > 60);
        writtenAccessible = accessibleTexts();
        QVERIFY(writtenAccessible.size() > 60);
        QCOMPARE(written.value(QStringLiteral("Form1/windowTitle")), QStringLiteral("Лорвен Beta 2.0.4"));
    }
    void cleanup() { QCOMPARE(boxes.takeUnexpected(), QStringList()); }
    void cleanupTestCase()
    {
        project.reset();
        installTranslations({QStringLiteral("C")});
        qputenv("LC_ALL", savedLocale);
    }

    // Installed, the catalogues are in share/lorven/translations beside the bin folder, and that folder
    // wins; in the build tree, translations/ beside the program.
    void the_catalogues_are_the_installed_ones_else_the_ones_beside_the_program()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir top(root.path());
        QVERIFY(top.mkpath("bin/translations"));
        QCOMPARE(QDir::cleanPath(translationsDirectory(top.filePath("bin"))), top.filePath("bin/translations"));
        QVERIFY(top.mkpath("share/lorven/translations"));
        QCOMPARE(
            QDir::cleanPath(translationsDirectory(top.filePath("bin"))), top.filePath("share/lorven/translations"));
        // Neither: the installed place, where every catalogue is then missing.
        QTemporaryDir empty;
        QCOMPARE(QDir::cleanPath(translationsDirectory(QDir(empty.path()).filePath("bin"))),
            QDir(empty.path()).filePath("share/lorven/translations"));
    }

    void the_program_has_its_translations()
    {
        QStringList listed;
        for (const auto& [language, userLanguage] : translatedLanguageNames)
            listed << language;
        listed.sort();
        QVERIFY(listed.contains(QStringLiteral("en")));
        QCOMPARE(translatedLanguages(), listed);
    }

    void the_first_language_that_is_russian_or_translated_wins_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        // Translated into English, German and Brazilian Portuguese, say.
        dataRow("German", QStringList{"de-DE", "de-Latn-DE", "de"}, "de");
        dataRow("Ukrainian, then Russian", QStringList{"uk", "uk-Cyrl-UA", "ru", "ru-RU"}, "ru");
        dataRow("Ukrainian, then German", QStringList{"uk", "de"}, "de");
        dataRow("German before Russian", QStringList{"de", "ru"}, "de");
        dataRow("Russian before German", QStringList{"ru_RU", "de"}, "ru");
        dataRow("Ukrainian only", QStringList{"uk-UA"}, "en");
        dataRow("French, then English", QStringList{"fr-FR", "en-US"}, "en");
        dataRow("an unknown code, then Russian", QStringList{"xx-YY", "ru"}, "ru");
        dataRow("Brazilian Portuguese", QStringList{"pt-BR", "pt"}, "pt_BR");
        dataRow("Brazilian Portuguese, POSIX name", QStringList{"pt_BR.UTF-8"}, "pt_BR");
        dataRow("Brazilian Portuguese with its script", QStringList{"pt-Latn-BR"}, "pt_BR");
        dataRow("European Portuguese", QStringList{"pt-PT", "pt"}, "en");
        dataRow("European Portuguese, then German", QStringList{"pt-PT", "pt", "de"}, "de");
        dataRow("C", QStringList{"C"}, "ru");
        dataRow("POSIX", QStringList{"POSIX"}, "ru");
        dataRow("none", QStringList{}, "en");
    }
    void the_first_language_that_is_russian_or_translated_wins()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        QCOMPARE(interfaceLanguage(uiLanguages, {"en", "de", "pt_BR"}), expected);
    }

    void the_settings_choose_the_language_data()
    {
        // Each row: the settings of a program started with them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG;
        // empty for unset), and the language it chooses.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("language");
        auto row = [](const char* name, QStringList settings, const char* language) {
            dataRow(name, settings, QString::fromLatin1(language));
        };
        row("nothing set", {"", "", "", ""}, "ru");
        row("LANG=C", {"", "", "", "C"}, "ru");
        row("LANG=C.UTF-8", {"", "", "", "C.UTF-8"}, "ru");
        row("LC_ALL=POSIX", {"", "POSIX", "", "en_US.UTF-8"}, "ru");
        row("LANG=ru_RU.UTF-8", {"", "", "", "ru_RU.UTF-8"}, "ru");
        row("LANG=en_US.UTF-8", {"", "", "", "en_US.UTF-8"}, "en");
        row("LANG=en_GB.UTF-8", {"", "", "", "en_GB.UTF-8"}, "en");
        row("LANG=de_DE.UTF-8", {"", "", "", "de_DE.UTF-8"}, "de");
        row("LANG=de_AT.UTF-8", {"", "", "", "de_AT.UTF-8"}, "de");
        row("LANG=uk_UA.UTF-8", {"", "", "", "uk_UA.UTF-8"}, "uk");
        row("LANG=fr_CA.UTF-8", {"", "", "", "fr_CA.UTF-8"}, "fr");
        row("LANG=es_MX.UTF-8", {"", "", "", "es_MX.UTF-8"}, "es");
        row("LANG=pl_PL.UTF-8", {"", "", "", "pl_PL.UTF-8"}, "pl");
        row("LANG=pt_BR.UTF-8", {"", "", "", "pt_BR.UTF-8"}, "pt_BR");
        row("LANG=pt_PT.UTF-8", {"", "", "", "pt_PT.UTF-8"}, "en");
        row("LANG=it_IT.UTF-8", {"", "", "", "it_IT.UTF-8"}, "en");
        row("LANGUAGE=uk:ru", {"uk:ru", "", "", "uk_UA.UTF-8"}, "uk");
        row("LANGUAGE=uk:ru, LANG=en_US", {"uk:ru", "", "", "en_US.UTF-8"}, "uk");
        row("LANGUAGE=be:ru, LANG=en_US", {"be:ru", "", "", "en_US.UTF-8"}, "ru");
        row("LANGUAGE=de:en, LANG=de_DE", {"de:en", "", "", "de_DE.UTF-8"}, "de");
        row("LANGUAGE=it:fr, LANG=it_IT", {"it:fr", "", "", "it_IT.UTF-8"}, "fr");
        row("LANGUAGE=en:ru", {"en:ru", "", "", "ru_RU.UTF-8"}, "en");
        row("LANGUAGE=fr:ru_RU, LANG=fr_FR", {"fr:ru_RU", "", "", "fr_FR.UTF-8"}, "fr");
        row("LANGUAGE=uk, LANG=ru_RU", {"uk", "", "", "ru_RU.UTF-8"}, "uk");
        row("LC_ALL=en_US over LANG=ru_RU", {"", "en_US.UTF-8", "", "ru_RU.UTF-8"}, "en");
        row("LC_ALL=ru_RU over LANG=en_US", {"", "ru_RU.UTF-8", "", "en_US.UTF-8"}, "ru");
        row("LC_ALL=C over LANG=en_US", {"", "C", "", "en_US.UTF-8"}, "ru");
        row("LC_MESSAGES=ru_RU over LANG=en_US", {"", "", "ru_RU.UTF-8", "en_US.UTF-8"}, "ru");
        row("LC_MESSAGES=en_US over LANG=ru_RU", {"", "", "en_US.UTF-8", "ru_RU.UTF-8"}, "en");
        row("LC_MESSAGES=pl_PL over LANG=ru_RU", {"", "", "pl_PL.UTF-8", "ru_RU.UTF-8"}, "pl");
        row("LC_ALL=en_US over LC_MESSAGES=ru_RU", {"", "en_US.UTF-8", "ru_RU.UTF-8", ""}, "en");
    }
    void the_settings_choose_the_language()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, language);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QStringList names{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        for (int i = 0; i < names.size(); ++i)
            if (!settings[i].isEmpty())
                environment.insert(names[i], settings[i]);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--interface-language")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        QCOMPARE(lines.value(0), language);
        // The translations loaded there: the program's own, and Qt's.
        if (language == u"ru") {
            QCOMPARE(lines.value(1), QStringLiteral("Очистить"));
            QCOMPARE(lines.value(2), QStringLiteral("&Копировать"));
        } else {
            Catalogues catalogues;
            QVERIFY(catalogues.load(language));
            QCOMPARE(lines.value(1), catalogues.translate(QStringLiteral("Очистить")));
            QCOMPARE(lines.value(2),
                language == u"en" ? QStringLiteral("&Copy") : catalogues.qt.translate("QLineEdit", "&Copy"));
        }
        QVERIFY(!lines.value(2).isEmpty());
    }

    void every_text_is_the_catalogues_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("userLanguage");
        for (const auto& [language, userLanguage] : translatedLanguageNames)
            dataRow(qPrintable(language), language, userLanguage);
    }
    void every_text_is_the_catalogues()
    {
        QFETCH(QString, language);
        QFETCH(QString, userLanguage);
        Catalogues catalogues;
        QVERIFY(catalogues.load(language));
        // The regional settings the texts were read under: the separator button's name follows them.
        start({userLanguage}, "ru_RU.UTF-8");
        // What the windows show: the catalogue's translation of each text as written; a text the
        // catalogue does not know (a digit, an operator) stays as it is.
        const auto expected = [&](const QString& russian) {
            const QString translation = catalogues.translate(russian);
            return translation.isEmpty() ? russian : translation;
        };
        const QMap<QString, QString> shown = windowTexts();
        QCOMPARE(shown.keys(), written.keys());
        int translated = 0;
        for (auto it = written.begin(); it != written.end(); ++it) {
            const QString there = shown.value(it.key());
            // A text document gives its no-break spaces back as plain ones.
            const QString wanted = it.key().endsWith(QLatin1String("/plainText"))
                ? expected(it.value()).replace(QChar(0xa0), u' ')
                : expected(it.value());
            QVERIFY2(there == wanted, qPrintable(it.key() + QStringLiteral(": ") + there));
            translated += !catalogues.translate(it.value()).isEmpty();
            if (language != u"uk")
                QVERIFY2(!hasCyrillic(there), qPrintable(it.key() + QStringLiteral(": ") + there));
            else
                QVERIFY2(!hasRussianOnlyLetter(there), qPrintable(it.key() + QStringLiteral(": ") + there));
        }
        QVERIFY2(translated > 60, qPrintable(QString::number(translated)));
        // What a screen reader reads: the windows' titles, the controls' names and descriptions, the
        // menus' titles and items.
        const QMap<QString, QString> heard = accessibleTexts();
        QCOMPARE(heard.keys(), writtenAccessible.keys());
        for (auto it = writtenAccessible.begin(); it != writtenAccessible.end(); ++it) {
            const QString there = heard.value(it.key());
            // A menu item's name may carry its shortcut after a tab, which is not translated.
            const QString text = it.value().section(u'\t', 0, 0);
            const QString rest = it.value().mid(text.size());
            QVERIFY2(there == expected(text) + rest, qPrintable(it.key() + QStringLiteral(": ") + there));
        }
        // Every window is heard by its title in the language.
        for (const auto& [formName, form] : programWindows())
            QCOMPARE(heard.value(formName + QStringLiteral("/name")), form->windowTitle());
        QCOMPARE(heard.value(QStringLiteral("Form4/name")),
            catalogues.translate(QStringLiteral("Решение квадратных уравнений")));
        QCOMPARE(noRootsAnswer(), catalogues.translate(QStringLiteral("Данное уравнение не имеет решения")));
    }

    void qt_speaks_the_interface_language_data() { every_text_is_the_catalogues_data(); }
    void qt_speaks_the_interface_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, userLanguage);
        if (language == u"en")
            QSKIP("Qt's texts are English as written");
        Catalogues catalogues;
        QVERIFY(catalogues.load(language));
        const auto controls = [] {
            return QList<QWidget*>{named<QLineEdit>(mainWindow(), "Edit1"), named<QLineEdit>(mainWindow(), "Edit2"),
                programWindow("Form3")->findChild<QLineEdit*>(QStringLiteral("Edit1")),
                named<QLineEdit>(programWindow("Form4"), "Edit1"),
                named<QTextEdit>(programWindow("Form2"), "RichEdit1")};
        };
        // The context menus as Qt writes them, then in the language: every item is Qt's catalogue's.
        start({QStringLiteral("en-US")}, "C");
        QList<QStringList> english;
        for (QWidget* control : controls())
            english << rawContextMenuItems(control);
        start({userLanguage}, "C");
        int i = 0;
        for (QWidget* control : controls()) {
            const QStringList items = rawContextMenuItems(control);
            QCOMPARE(items.size(), english[i].size());
            QVERIFY(!items.isEmpty());
            for (int j = 0; j < items.size(); ++j) {
                const QByteArray source = english[i][j].section(u'\t', 0, 0).toUtf8();
                QString translation;
                for (const char* context : {"QLineEdit", "QWidgetTextControl"})
                    if (translation.isEmpty())
                        translation = catalogues.qt.translate(context, source.constData());
                const QString detail = control->objectName() + QStringLiteral(": ") + items[j];
                QVERIFY2(!translation.isEmpty(), qPrintable(detail + QStringLiteral(" (Qt's catalogue lacks it)")));
                QCOMPARE(items[j].section(u'\t', 0, 0), translation);
                if (language == u"uk")
                    QVERIFY2(hasCyrillic(items[j]), qPrintable(detail));
            }
            ++i;
        }
    }

    void under_russian_settings_every_text_is_as_written()
    {
        start({QStringLiteral("ru-RU"), QStringLiteral("ru")}, "ru_RU.UTF-8");
        const QMap<QString, QString> shown = windowTexts();
        QCOMPARE(shown.keys(), written.keys());
        for (auto it = written.begin(); it != written.end(); ++it)
            QCOMPARE(shown.value(it.key()), it.value());
        QCOMPARE(noRootsAnswer(), QStringLiteral("Данное уравнение не имеет решения"));
    }

    void under_russian_settings_qt_speaks_russian()
    {
        start({QStringLiteral("ru-RU")}, "ru_RU.UTF-8");
        const QStringList display = contextMenuItems(named<QLineEdit>(mainWindow(), "Edit1"));
        QVERIFY2(display.contains(QStringLiteral("Копировать")), qPrintable(display.join(u'|')));
        QVERIFY2(display.contains(QStringLiteral("Выделить всё")), qPrintable(display.join(u'|')));
        // No English word in the context menus of the display, a memory cell, the fields and the guide.
        for (QWidget* control : std::initializer_list<QWidget*>{named<QLineEdit>(mainWindow(), "Edit1"),
                 named<QLineEdit>(mainWindow(), "Edit2"),
                 programWindow("Form3")->findChild<QLineEdit*>(QStringLiteral("Edit1")),
                 named<QLineEdit>(programWindow("Form4"), "Edit1"),
                 named<QTextEdit>(programWindow("Form2"), "RichEdit1")}) {
            const QStringList items = contextMenuItems(control);
            QVERIFY(!items.isEmpty());
            for (const QString& item : items)
                QVERIFY2(!hasLatin(item), qPrintable(control->objectName() + QStringLiteral(": ") + item));
        }
    }

    void under_english_settings_no_text_is_russian()
    {
        start({QStringLiteral("en-US"), QStringLiteral("en")}, "en_US.UTF-8");
        const QMap<QString, QString> shown = windowTexts();
        QCOMPARE(shown.keys(), written.keys());
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QVERIFY2(!hasCyrillic(it.value()), qPrintable(it.key() + QStringLiteral(": ") + it.value()));
        QCOMPARE(shown.value(QStringLiteral("Form1/windowTitle")), QStringLiteral("Lorven Beta 2.0.4"));
        QCOMPARE(shown.value(QStringLiteral("Form1/BitBtn17/text")), QStringLiteral("Clear"));
        QCOMPARE(shown.value(QStringLiteral("Form1/N21/text")), QStringLiteral("User's guide"));
        QCOMPARE(noRootsAnswer(), QStringLiteral("This equation has no solution"));
        const QStringList display = contextMenuItems(named<QLineEdit>(mainWindow(), "Edit1"));
        QVERIFY2(display.contains(QStringLiteral("Copy")) && display.contains(QStringLiteral("Select All")),
            qPrintable(display.join(u'|')));
    }

    void every_guide_keeps_its_structure_data() { every_text_is_the_catalogues_data(); }
    void every_guide_keeps_its_structure()
    {
        QFETCH(QString, language);
        QFETCH(QString, userLanguage);
        start({userLanguage}, "C");
        const QStringList russian = written.value(QStringLiteral("Form2/RichEdit1/plainText")).split(u'\n');
        const QStringList translated
            = named<QTextEdit>(programWindow("Form2"), "RichEdit1")->toPlainText().split(u'\n');
        QCOMPARE(russian.size(), 61);
        QCOMPARE(translated.size(), 61);
        // The keys as this language's menus show them: Qt's catalogue of the language is installed now.
        const QStringList keyNames = guideKeyNames(russian);
        QCOMPARE(keyNames.size(), 18); // F1 to F3, F5 to F7, F9 to F12, Shift with six of them, Esc, Enter
        const QString arcsineKey = named<QAction>(mainWindow(), "N12")->shortcut().toString(QKeySequence::NativeText);
        QVERIFY2(keyNames.contains(arcsineKey),
            qPrintable(arcsineKey + QStringLiteral(" is not among ") + keyNames.join(u' ')));
        for (int i = 0; i < 61; ++i) {
            if (language != u"uk")
                QVERIFY2(!hasCyrillic(translated[i]), qPrintable(translated[i]));
            const QStringList skeleton = guideLineSkeleton(translated[i], keyNames);
            const QStringList expected = guideLineSkeleton(russian[i]);
            QVERIFY2(skeleton == expected,
                qPrintable(QStringLiteral("line %1: %2\n   keeps   %3\n   instead of %4")
                               .arg(QString::number(i + 1), translated[i], skeleton.join(u'|'), expected.join(u'|'))));
            // Lines that the Russian guide ends with a space end so in every language.
            QCOMPARE(translated[i].endsWith(u' '), russian[i].endsWith(u' '));
        }
        QVERIFY(translated[1] != russian[1]);
        QCOMPARE(translated[60], QStringLiteral("lorven-feedback@example.org"));
        if (language == u"en")
            QCOMPARE(translated[1], QStringLiteral("Help for the program “Mirvalon”."));
        // The names are the language's, not English ones read through an absent catalogue.
        const QMap<QString, QString> shiftOf{{QStringLiteral("de"), QStringLiteral("Umschalt+F5")},
            {QStringLiteral("fr"), QStringLiteral("Maj+F5")}, {QStringLiteral("es"), QStringLiteral("Mayúsculas+F5")}};
        QCOMPARE(nativeKeyName(QStringLiteral("shift+F5")), shiftOf.value(language, QStringLiteral("Shift+F5")));
        QVERIFY2(translated[31].contains(nativeKeyName(QStringLiteral("shift+F5"))), qPrintable(translated[31]));
        QVERIFY2(translated[26].contains(nativeKeyName(QStringLiteral("Escape"))), qPrintable(translated[26]));
    }

    // One thing, one word: where the guide speaks of a command, a control or a menu, it uses the word the
    // menus and the controls show in that language ("store" and "recall", not "put into" and "take out").
    void the_guide_names_the_commands_as_the_menus_do_data() { every_text_is_the_catalogues_data(); }
    void the_guide_names_the_commands_as_the_menus_do()
    {
        QFETCH(QString, language);
        QFETCH(QString, userLanguage);
        Catalogues catalogues;
        QVERIFY(catalogues.load(language));
        start({userLanguage}, "C");
        const QStringList guide = named<QTextEdit>(programWindow("Form2"), "RichEdit1")->toPlainText().split(u'\n');
        QCOMPARE(guide.size(), 61);
        // Each row: a line of the guide (from 1) and the Russian text of what it names.
        const std::pair<int, const char*> rows[]{{22, "Справка"}, {23, "Извлечь корень квадратный"}, {27, "Очистить"},
            {27, "Дисплей"}, {29, "занести"}, {30, "занести"}, {31, "занести"}, {32, "Извлечь"}, {33, "Извлечь"},
            {34, "Извлечь"}, {35, "Извлечь"}};
        for (const auto& [line, russian] : rows) {
            const QString word = catalogues.translate(QString::fromUtf8(russian));
            QVERIFY2(!word.isEmpty(), russian);
            QVERIFY2(guide[line - 1].contains(word, Qt::CaseInsensitive),
                qPrintable(QStringLiteral("line %1 does not say \"%2\": %3").arg(line).arg(word, guide[line - 1])));
        }
    }

    void the_language_changes_no_result_and_no_fault_message()
    {
        if (!localeInstalled("ru_RU.UTF-8") || !localeInstalled("en_US.UTF-8"))
            QSKIP("needs the locales ru_RU.UTF-8 and en_US.UTF-8");
        start({QStringLiteral("ru-RU")}, "ru_RU.UTF-8");
        QCOMPARE(named<QPushButton>(mainWindow(), "BitBtn11")->text(), QStringLiteral(","));
        press(QStringLiteral("1.5+1="));
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QStringLiteral("2,5"));
        const auto [russian, russianDisplay] = divisionByZero();

        start({QStringLiteral("en-US")}, "en_US.UTF-8");
        QCOMPARE(named<QPushButton>(mainWindow(), "BitBtn11")->text(),
            QStringLiteral(".")); // the separator follows the numeric settings
        press(QStringLiteral("1.5+1="));
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QStringLiteral("2.5"));
        const auto [english, englishDisplay] = divisionByZero();

        QCOMPARE(russian.text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(english.text, russian.text);
        QCOMPARE(english.title, russian.title);
        QCOMPARE(english.buttons, russian.buttons);
        QCOMPARE(english.icon, QMessageBox::Critical);
        QCOMPARE(englishDisplay, russianDisplay);
    }

    void the_shortcut_keys_are_the_same_in_every_language()
    {
        QMap<QString, QString> keys;
        QList<QStringList> languages{{QStringLiteral("ru-RU")}};
        for (const auto& [language, userLanguage] : translatedLanguageNames)
            languages << QStringList{userLanguage};
        for (const QStringList& uiLanguages : languages) {
            start(uiLanguages, "C");
            QMap<QString, QString> here;
            for (QAction* action : mainWindow()->findChildren<QAction*>())
                if (!action->shortcut().isEmpty())
                    here[action->objectName()] = action->shortcut().toString(QKeySequence::PortableText);
            if (keys.isEmpty())
                keys = here;
            else
                QCOMPARE(here, keys);
        }
        QCOMPARE(keys.value(QStringLiteral("N4")), QStringLiteral("F2"));
        QCOMPARE(keys.value(QStringLiteral("N12")), QStringLiteral("Shift+F9"));
        // F2 takes the square root under English settings too.
        press(QStringLiteral("C"));
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("625"));
        QVERIFY(waitActive(mainWindow()));
        QTest::keyClick(mainWindow(), Qt::Key_F2);
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QStringLiteral("25"));
    }

    void every_language_keeps_the_colours_and_fonts_data()
    {
        QTest::addColumn<QStringList>("languages");
        dataRow("ru-RU", QStringList{QStringLiteral("ru-RU")});
        dataRow("en-US", QStringList{QStringLiteral("en-US")});
        dataRow("C", QStringList{QStringLiteral("C")});
    }
    void every_language_keeps_the_colours_and_fonts()
    {
        QFETCH(QStringList, languages);
        start(languages, "ru_RU.UTF-8");
        // Loading a translation tells every window that the language changed; the look outlasts that.
        QCoreApplication::processEvents();
        const QImage main = mainWindow()->grab().toImage();
        QCOMPARE(main.pixelColor(named<QWidget>(mainWindow(), "centralwidget")->mapTo(mainWindow(), QPoint(500, 150))),
            QColor(0, 0, 255));
        QCOMPARE(main.pixelColor(
                     named<QLineEdit>(mainWindow(), "Edit1")
                         ->mapTo(mainWindow(), QPoint(named<QLineEdit>(mainWindow(), "Edit1")->width() / 2, 20))),
            QColor(0, 128, 0));
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->font().pixelSize(), 27);
        QCOMPARE(named<QPushButton>(mainWindow(), "BitBtn7")->font().pixelSize(), 32);
        QCOMPARE(named<QPushButton>(mainWindow(), "BitBtn17")->font().pixelSize(), 11);
        const QImage seven = named<QPushButton>(mainWindow(), "BitBtn7")->grab().toImage();
        int red = 0;
        for (int y = 0; y < seven.height(); ++y)
            for (int x = 0; x < seven.width(); ++x)
                red += seven.pixelColor(x, y) == QColor(255, 0, 0);
        QVERIFY2(red > 20, "the digit is drawn in red");

        programWindow("Form4")->showForm();
        QVERIFY(QTest::qWaitForWindowExposed(programWindow("Form4")));
        const QImage quadratic = programWindow("Form4")->grab().toImage();
        QCOMPARE(quadratic.pixelColor(quadratic.width() - 5, quadratic.height() - 5), QColor(0, 255, 255));
        QCOMPARE(named<QLabel>(programWindow("Form4"), "Label1")->font().pixelSize(), 11);
        QCOMPARE(named<QTextEdit>(programWindow("Form2"), "RichEdit1")->font().pixelSize(), 11);
    }

    void captions_fit_where_russian_ones_do_data() { every_text_is_the_catalogues_data(); }
    void captions_fit_where_russian_ones_do()
    {
        QFETCH(QString, language);
        QFETCH(QString, userLanguage);
        start({QStringLiteral("ru-RU")}, "C");
        const QMap<QString, Overflow> russian = captionOverflows();
        const QList<int> russianRows = guideRows();
        const QMap<QString, qreal> russianCovered = coveredCaptions(programWindows());
        start({userLanguage}, "C");
        const QMap<QString, Overflow> english = captionOverflows();
        const QMap<QString, qreal> covered = coveredCaptions(programWindows());
        // The guide's lines that take more rows on its page than the Russian ones, for the message.
        const QList<int> rows = guideRows();
        QStringList longer;
        for (int i = 0; i < std::min(rows.size(), russianRows.size()); ++i)
            if (rows[i] > russianRows[i])
                longer << QStringLiteral("%1 (%2 rows, %3 in Russian)").arg(i).arg(rows[i]).arg(russianRows[i]);
        QVERIFY(russian.contains(QStringLiteral("Form4/Button1")));
        QCOMPARE(english.keys(), russian.keys());
        for (auto it = russian.begin(); it != russian.end(); ++it) {
            const Overflow there = english.value(it.key());
            const QString detail = QStringLiteral("%1: beyond the control by %2 x %3 in %6, %4 x %5 in Russian")
                                       .arg(it.key())
                                       .arg(there.x)
                                       .arg(there.y)
                                       .arg(it.value().x)
                                       .arg(it.value().y)
                                       .arg(language)
                + (it.key() == u"Form2/RichEdit1" ? QStringLiteral("; the guide's longer lines: ") + longer.join(u", ")
                                                  : QString());
            QVERIFY2(there.x <= it.value().x && there.y <= it.value().y, qPrintable(detail));
        }
        // Nor is more of a caption covered by the controls over it (the quadratic window's button lies
        // under a field, the main window's sign button over the 9 and the clear button), by a pixel's
        // fraction aside: a caption one narrow letter wider reaches a third of a pixel further under
        // its neighbour ("Очистити" beside "Очистить"), which no eye sees.
        constexpr qreal subpixel = 0.5;
        QVERIFY(russianCovered.value(QStringLiteral("Form4/Button1")) > 10);
        QCOMPARE(covered.keys(), russianCovered.keys());
        for (auto it = russianCovered.begin(); it != russianCovered.end(); ++it)
            QVERIFY2(covered.value(it.key()) <= it.value() + subpixel,
                qPrintable(QStringLiteral("%1: %2 of the caption covered in %3, %4 in Russian")
                               .arg(it.key())
                               .arg(covered.value(it.key()))
                               .arg(language)
                               .arg(it.value())));
    }
};

int main(int argc, char* argv[])
{
    // A second run of this program: chooses the language from its environment as the program does,
    // and prints it with a text of the program's and one of Qt's, translated.
    if (argc == 2 && std::strcmp(argv[1], "--interface-language") == 0) {
        QApplication application(argc, argv);
        const QString language = installTranslations();
        std::printf("%s\n%s\n%s\n", qPrintable(language), qPrintable(QCoreApplication::translate("TForm1", "Очистить")),
            qPrintable(QCoreApplication::translate("QLineEdit", "&Copy")));
        return 0;
    }
    QApplication application(argc, argv);
    TranslationTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TranslationTest.moc"
