// The interface language: Russian texts exactly as written under Russian settings (and Qt's own texts in
// Russian), English everywhere under other settings, with the same computations, the same fault messages
// and the same error box; the English captions fit where the Russian ones do; and which settings give
// which language, checked in a second run of this program with the settings in its environment.
#include "tests/support/GuiFixture.h"
#include "tests/support/TextOverflow.h"

#include "app/Project1.h"
#include "app/Translations.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"
#include "ui_Unit4.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <clocale>
#include <cstdio>
#include <cstring>

using namespace lorven;

Q_DECLARE_METATYPE(QLocale::Language)

namespace {

// The program's four windows by name.
QList<std::pair<QString, TForm*>> allWindows()
{
    return {{QStringLiteral("Form1"), Form1}, {QStringLiteral("Form2"), Form2}, {QStringLiteral("Form3"), Form3},
        {QStringLiteral("Form4"), Form4}};
}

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
    for (const auto& [formName, form] : allWindows()) {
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

// The items of a control's standard context menu as the user reads them: without the mnemonic's "&"
// and the shortcut after the tab.
QStringList contextMenuItems(QWidget* control)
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
                items << action->text().section(u'\t', 0, 0).remove(u'&');
    }
    return items;
}

// What a line of the guide must keep in any language: its numbering, its tabs, the keys it names
// and the numbers in it.
QStringList guideLineSkeleton(const QString& line)
{
    static const QRegularExpression numbering(QStringLiteral("^(\\d+\\.\\t?)+(\\d+\\. )?"));
    static const QRegularExpression keysAndNumbers(QStringLiteral("(?i)(shift\\+)?f\\d+|escape|\\d+|[\\^=!%+*/]"));
    QStringList skeleton{line.isEmpty() ? QStringLiteral("empty") : QStringLiteral("text"),
        numbering.match(line).captured(0), QString::number(line.count(u'\t'))};
    for (const QRegularExpressionMatch& match : keysAndNumbers.globalMatch(line))
        skeleton << match.captured(0).toLower();
    return skeleton;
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
    for (TForm* form : std::initializer_list<TForm*>{Form3, Form2, Form4, Form1})
        form->showForm();
    QMap<QString, Overflow> overflows;
    for (const auto& [formName, form] : allWindows()) {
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

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Project1> project;
    BoxWatch boxes;
    QByteArray savedLocale;
    // The texts as the forms and the code write them, read before any translation is loaded.
    QMap<QString, QString> written;

    Ui::TForm1& ui() { return Form1->ui(); }

    // Starts the program as main() does: the translations for the given languages first, then the
    // windows, under the regional settings of localeName.
    void start(const QStringList& uiLanguages, const char* localeName)
    {
        project.reset();
        qputenv("LC_ALL", localeName);
        installTranslations(uiLanguages);
        project = startProgram();
    }

    void press(const QString& entry)
    {
        const QHash<QChar, QPushButton*> buttons{{u'0', ui().BitBtn10}, {u'1', ui().BitBtn1}, {u'5', ui().BitBtn5},
            {u'+', ui().BitBtn12}, {u'/', ui().BitBtn15}, {u'=', ui().BitBtn16}, {u'.', ui().BitBtn11},
            {u'C', ui().BitBtn17}};
        for (QChar key : entry)
            QTest::mouseClick(buttons.value(key), Qt::LeftButton);
    }

    // The display after the quadratic window solves x² + 1 = 0, which has no real roots.
    QString noRootsAnswer()
    {
        Form4->showForm();
        Form4->ui().Edit1->setText(QStringLiteral("1"));
        Form4->ui().Edit2->setText(QStringLiteral("0"));
        Form4->ui().Edit3->setText(QStringLiteral("1"));
        QTest::mouseClick(Form4->ui().Button1, Qt::LeftButton);
        return ui().Edit1->text();
    }

    // The error box of 1/0, pressed on the buttons, and the display after it.
    std::pair<SeenBox, QString> divisionByZero()
    {
        const QList<SeenBox> seen = boxes.expectBoxes([&] { press(QStringLiteral("C1/0=")); });
        return {seen.value(0), ui().Edit1->text()};
    }

private slots:
    void initTestCase()
    {
        savedLocale = qgetenv("LC_ALL");
        qputenv("LC_ALL", "ru_RU.UTF-8"); // the comma button shows the separator of these settings
        project = startProgram();
        written = windowTexts();
        QVERIFY(written.size() > 60);
        QCOMPARE(written.value(QStringLiteral("Form1/windowTitle")), QStringLiteral("Лорвен Beta 2.0.4"));
    }
    void cleanup() { QCOMPARE(boxes.takeUnexpected(), QStringList()); }
    void cleanupTestCase()
    {
        project.reset();
        installTranslations({QStringLiteral("C")});
        qputenv("LC_ALL", savedLocale);
    }

    void the_program_has_an_english_translation()
    {
        QCOMPARE(translatedLanguages(), QList<QLocale::Language>{QLocale::English});
    }

    void the_first_language_that_is_russian_or_translated_wins_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QLocale::Language>("expected");
        // Translated into English and German, say.
        QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << QLocale::German;
        QTest::newRow("Ukrainian, then Russian") << QStringList{"uk", "uk-Cyrl-UA", "ru", "ru-RU"} << QLocale::Russian;
        QTest::newRow("Ukrainian, then German") << QStringList{"uk", "de"} << QLocale::German;
        QTest::newRow("German before Russian") << QStringList{"de", "ru"} << QLocale::German;
        QTest::newRow("Russian before German") << QStringList{"ru_RU", "de"} << QLocale::Russian;
        QTest::newRow("Ukrainian only") << QStringList{"uk-UA"} << QLocale::English;
        QTest::newRow("French, then English") << QStringList{"fr-FR", "en-US"} << QLocale::English;
        QTest::newRow("an unknown code, then Russian") << QStringList{"xx-YY", "ru"} << QLocale::Russian;
        QTest::newRow("C") << QStringList{"C"} << QLocale::Russian;
        QTest::newRow("POSIX") << QStringList{"POSIX"} << QLocale::Russian;
        QTest::newRow("none") << QStringList{} << QLocale::English;
    }
    void the_first_language_that_is_russian_or_translated_wins()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QLocale::Language, expected);
        QCOMPARE(interfaceLanguage(uiLanguages, {QLocale::English, QLocale::German}), expected);
    }

    void the_settings_choose_the_language_data()
    {
        // Each row: the settings of a program started with them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG;
        // empty for unset), and the language it chooses.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("language");
        auto row = [](const char* name, QStringList settings, const char* language) {
            QTest::newRow(name) << settings << QString::fromLatin1(language);
        };
        row("nothing set", {"", "", "", ""}, "ru");
        row("LANG=C", {"", "", "", "C"}, "ru");
        row("LANG=C.UTF-8", {"", "", "", "C.UTF-8"}, "ru");
        row("LC_ALL=POSIX", {"", "POSIX", "", "en_US.UTF-8"}, "ru");
        row("LANG=ru_RU.UTF-8", {"", "", "", "ru_RU.UTF-8"}, "ru");
        row("LANG=en_US.UTF-8", {"", "", "", "en_US.UTF-8"}, "en");
        row("LANG=en_GB.UTF-8", {"", "", "", "en_GB.UTF-8"}, "en");
        row("LANG=de_DE.UTF-8", {"", "", "", "de_DE.UTF-8"}, "en");
        row("LANG=uk_UA.UTF-8", {"", "", "", "uk_UA.UTF-8"}, "en");
        row("LANGUAGE=uk:ru", {"uk:ru", "", "", "uk_UA.UTF-8"}, "ru");
        row("LANGUAGE=uk:ru, LANG=en_US", {"uk:ru", "", "", "en_US.UTF-8"}, "ru");
        row("LANGUAGE=de:en, LANG=de_DE", {"de:en", "", "", "de_DE.UTF-8"}, "en");
        row("LANGUAGE=en:ru", {"en:ru", "", "", "ru_RU.UTF-8"}, "en");
        row("LANGUAGE=fr:ru_RU, LANG=fr_FR", {"fr:ru_RU", "", "", "fr_FR.UTF-8"}, "ru");
        row("LANGUAGE=uk, LANG=ru_RU", {"uk", "", "", "ru_RU.UTF-8"}, "en");
        row("LC_ALL=en_US over LANG=ru_RU", {"", "en_US.UTF-8", "", "ru_RU.UTF-8"}, "en");
        row("LC_ALL=ru_RU over LANG=en_US", {"", "ru_RU.UTF-8", "", "en_US.UTF-8"}, "ru");
        row("LC_ALL=C over LANG=en_US", {"", "C", "", "en_US.UTF-8"}, "ru");
        row("LC_MESSAGES=ru_RU over LANG=en_US", {"", "", "ru_RU.UTF-8", "en_US.UTF-8"}, "ru");
        row("LC_MESSAGES=en_US over LANG=ru_RU", {"", "", "en_US.UTF-8", "ru_RU.UTF-8"}, "en");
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
            QCOMPARE(lines.value(1), QStringLiteral("Clear"));
            QCOMPARE(lines.value(2), QStringLiteral("&Copy"));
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
        const QStringList display = contextMenuItems(ui().Edit1);
        QVERIFY2(display.contains(QStringLiteral("Копировать")), qPrintable(display.join(u'|')));
        QVERIFY2(display.contains(QStringLiteral("Выделить всё")), qPrintable(display.join(u'|')));
        // No English word in the context menus of the display, a memory cell, the fields and the guide.
        for (QWidget* control : std::initializer_list<QWidget*>{ui().Edit1, ui().Edit2,
                 Form3->findChild<QLineEdit*>(QStringLiteral("Edit1")), Form4->ui().Edit1, Form2->ui().RichEdit1}) {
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
        const QStringList display = contextMenuItems(ui().Edit1);
        QVERIFY2(display.contains(QStringLiteral("Copy")) && display.contains(QStringLiteral("Select All")),
            qPrintable(display.join(u'|')));
    }

    void under_english_settings_the_guide_keeps_its_structure()
    {
        start({QStringLiteral("en-US")}, "en_US.UTF-8");
        const QStringList russian = written.value(QStringLiteral("Form2/RichEdit1/plainText")).split(u'\n');
        const QStringList english = Form2->ui().RichEdit1->toPlainText().split(u'\n');
        QCOMPARE(russian.size(), 61);
        QCOMPARE(english.size(), 61);
        for (int i = 0; i < 61; ++i) {
            QVERIFY2(!hasCyrillic(english[i]), qPrintable(english[i]));
            QCOMPARE(guideLineSkeleton(english[i]), guideLineSkeleton(russian[i]));
            // Lines that the Russian guide ends with a space end so in English too.
            QCOMPARE(english[i].endsWith(u' '), russian[i].endsWith(u' '));
        }
        QCOMPARE(english[1], QStringLiteral("Help for the program “Mirvalon”."));
        QCOMPARE(english[60], QStringLiteral("lorven-feedback@example.org"));
    }

    void the_language_changes_no_result_and_no_fault_message()
    {
        if (!localeInstalled("ru_RU.UTF-8") || !localeInstalled("en_US.UTF-8"))
            QSKIP("needs the locales ru_RU.UTF-8 and en_US.UTF-8");
        start({QStringLiteral("ru-RU")}, "ru_RU.UTF-8");
        QCOMPARE(ui().BitBtn11->text(), QStringLiteral(","));
        press(QStringLiteral("1.5+1="));
        QCOMPARE(ui().Edit1->text(), QStringLiteral("2,5"));
        const auto [russian, russianDisplay] = divisionByZero();

        start({QStringLiteral("en-US")}, "en_US.UTF-8");
        QCOMPARE(ui().BitBtn11->text(), QStringLiteral(".")); // the separator follows the numeric settings
        press(QStringLiteral("1.5+1="));
        QCOMPARE(ui().Edit1->text(), QStringLiteral("2.5"));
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
        for (const auto& uiLanguages : {QStringList{"ru-RU"}, QStringList{"en-US"}}) {
            start(uiLanguages, "C");
            QMap<QString, QString> here;
            for (QAction* action : Form1->findChildren<QAction*>())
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
        ui().Edit1->setText(QStringLiteral("625"));
        QVERIFY(waitActive(Form1));
        QTest::keyClick(Form1, Qt::Key_F2);
        QCOMPARE(ui().Edit1->text(), QStringLiteral("25"));
    }

    void every_language_keeps_the_colours_and_fonts_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("ru-RU") << QStringList{QStringLiteral("ru-RU")};
        QTest::newRow("en-US") << QStringList{QStringLiteral("en-US")};
        QTest::newRow("C") << QStringList{QStringLiteral("C")};
    }
    void every_language_keeps_the_colours_and_fonts()
    {
        QFETCH(QStringList, languages);
        start(languages, "ru_RU.UTF-8");
        // Loading a translation tells every window that the language changed; the look outlasts that.
        QCoreApplication::processEvents();
        const QImage main = Form1->grab().toImage();
        QCOMPARE(main.pixelColor(ui().centralwidget->mapTo(Form1, QPoint(500, 150))), QColor(0, 0, 255));
        QCOMPARE(main.pixelColor(ui().Edit1->mapTo(Form1, QPoint(ui().Edit1->width() / 2, 20))), QColor(0, 128, 0));
        QCOMPARE(ui().Edit1->font().pixelSize(), 27);
        QCOMPARE(ui().BitBtn7->font().pixelSize(), 32);
        QCOMPARE(ui().BitBtn17->font().pixelSize(), 11);
        const QImage seven = ui().BitBtn7->grab().toImage();
        int red = 0;
        for (int y = 0; y < seven.height(); ++y)
            for (int x = 0; x < seven.width(); ++x)
                red += seven.pixelColor(x, y) == QColor(255, 0, 0);
        QVERIFY2(red > 20, "the digit is drawn in red");

        Form4->showForm();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        const QImage quadratic = Form4->grab().toImage();
        QCOMPARE(quadratic.pixelColor(quadratic.width() - 5, quadratic.height() - 5), QColor(0, 255, 255));
        QCOMPARE(Form4->ui().Label1->font().pixelSize(), 11);
        QCOMPARE(Form2->ui().RichEdit1->font().pixelSize(), 11);
    }

    void english_captions_fit_where_russian_ones_do()
    {
        start({QStringLiteral("ru-RU")}, "C");
        const QMap<QString, Overflow> russian = captionOverflows();
        start({QStringLiteral("en-US")}, "C");
        const QMap<QString, Overflow> english = captionOverflows();
        QVERIFY(russian.contains(QStringLiteral("Form4/Button1")));
        QCOMPARE(english.keys(), russian.keys());
        for (auto it = russian.begin(); it != russian.end(); ++it) {
            const Overflow there = english.value(it.key());
            const QString detail = QStringLiteral("%1: beyond the control by %2 x %3 in English, %4 x %5 in Russian")
                                       .arg(it.key())
                                       .arg(there.x)
                                       .arg(there.y)
                                       .arg(it.value().x)
                                       .arg(it.value().y);
            QVERIFY2(there.x <= it.value().x && there.y <= it.value().y, qPrintable(detail));
        }
    }
};

int main(int argc, char* argv[])
{
    // A second run of this program: chooses the language from its environment as the program does,
    // and prints it with a text of the program's and one of Qt's, translated.
    if (argc == 2 && std::strcmp(argv[1], "--interface-language") == 0) {
        QApplication application(argc, argv);
        const QLocale::Language language = installTranslations();
        std::printf("%s\n%s\n%s\n", qPrintable(QLocale::languageToCode(language)),
            qPrintable(QCoreApplication::translate("TForm1", "Очистить")),
            qPrintable(QCoreApplication::translate("QLineEdit", "&Copy")));
        return 0;
    }
    QApplication application(argc, argv);
    TranslationTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TranslationTest.moc"
