// What a screen reader hears: every control of the four windows has a name that says what it is, in
// Russian and in English (the sign button and the operators say what they do), and a text field that
// the focus comes into is announced first, its caret and selection after: by Tab, Shift+Tab, a click
// or its window becoming active. The events are recorded as the platform's bridge would get them,
// through an update handler installed before the program starts, with accessibility switched on as a
// screen reader switches it on.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "app/Translations.h"
#include "calculator/Unit1.h"
#include "tests/support/DataRow.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using namespace lorven;

namespace {

struct RecordedEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString announced; // an announcement's text, with "(polite)" or "(assertive)" after it
};

// Every accessibility event that reaches the end of the chain of update handlers, in order.
QList<RecordedEvent> recorded;

void recordEvent(QAccessibleEvent* event)
{
    QString announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        const bool polite = announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite;
        announced = announcement->message() + (polite ? QStringLiteral(" (polite)") : QStringLiteral(" (assertive)"));
    }
#endif
    recorded.append({event->type(), event->object(), announced});
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The announcements recorded, in order (Qt before 6.8 has no announcement event).
QStringList announcements()
{
    QStringList texts;
    for (const RecordedEvent& event : recorded)
        if (!event.announced.isEmpty())
            texts << event.announced;
    return texts;
}
#endif

QString eventName(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::Focus: return QStringLiteral("Focus");
    case QAccessible::TextCaretMoved: return QStringLiteral("Caret");
    case QAccessible::TextSelectionChanged: return QStringLiteral("Selection");
    default: return QStringLiteral("0x%1").arg(int(type), 0, 16);
    }
}

// The recorded events of one control, by name, in order.
QStringList eventsOf(const QObject* control)
{
    QStringList names;
    for (const RecordedEvent& event : recorded)
        if (event.object == control)
            names << eventName(event.type);
    return names;
}

TForm* formNamed(const QString& name)
{
    if (name == u"Form1")
        return mainWindow();
    if (name == u"Form2")
        return programWindow("Form2");
    if (name == u"Form3")
        return programWindow("Form3");
    return programWindow("Form4");
}

// The control that receives the keyboard focus: the guide's view, the text under its viewport.
QWidget* fieldNamed(TForm* form, const QString& name) { return form->findChild<QWidget*>(name); }

bool hasLetterOrDigit(const QString& text)
{
    static const QRegularExpression letterOrDigit(QStringLiteral("[\\p{L}\\p{N}]"));
    return text.contains(letterOrDigit);
}

bool hasLetter(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return text.contains(letter);
}

bool hasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

// Where an accessible object sits, for messages: its object's name, or its role.
QString describe(QAccessibleInterface* node)
{
    QObject* object = node->object();
    const QString name = object != nullptr ? object->objectName() : QString();
    return QStringLiteral("%1 (role %2)").arg(name.isEmpty() ? QStringLiteral("?") : name).arg(int(node->role()));
}

// The accessible objects of a window as a screen reader walks them, the window and the hidden controls
// included; plain containers (the central widget) are passed through, they are no control.
void collectControls(QAccessibleInterface* node, QList<QAccessibleInterface*>& controls)
{
    const QAccessible::Role role = node->role();
    // Parts of Qt's own that are never shown, the guide's scroll bars: a screen reader passes over them.
    const bool unnamedHiddenPart = node->state().invisible && node->object() != nullptr
        && node->object()->isWidgetType() && node->object()->objectName().isEmpty();
    if (role != QAccessible::Client && role != QAccessible::Pane && role != QAccessible::Grouping && !unnamedHiddenPart)
        controls << node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            collectControls(child, controls);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    Program project;
    BoxWatch boxes;

    // The program in the given interface language, with the given decimal separator.
    void start(const QStringList& uiLanguages, const std::string& separator = ",")
    {
        project.reset();
        installTranslations(uiLanguages);
        project.start(separator);
        showSeparatorInMainWindow();
        makeEveryWindow();
    }

    // The window shown and active, with the focus on the control of that name.
    bool showWithFocus(TForm* form, QWidget* control)
    {
        form->showForm();
        if (!waitActive(form))
            return false;
        control->setFocus(Qt::OtherFocusReason);
        return QApplication::focusWidget() == control;
    }

private slots:
    void initTestCase()
    {
        // The test runs where a screen reader has switched accessibility on (window_system.py
        // --screen-reader-session):
        // Qt's bridge to the accessibility bus turns it on once it has connected.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        // The recorder stands where the platform's bridge would: behind every handler the program installs.
        QAccessible::installUpdateHandler(&recordEvent);
    }
    void init() { start({QStringLiteral("ru-RU")}); }
    void cleanup()
    {
        project.reset();
        QCOMPARE(boxes.takeUnexpected(), QStringList());
    }
    void cleanupTestCase() { installTranslations({QStringLiteral("C")}); }

    void a_field_is_announced_before_its_caret_data()
    {
        // How the focus comes into the field: "Tab" and "Shift+Tab" from the control named in from,
        // "click" at the field's left end (its caret moves there) with the focus on from before,
        // "activation" of its window with the focus left on the field, "first activation" of its
        // window with no control focused (the first of the tab order takes the focus).
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("from");
        // Whether the caret or the selection must be announced after the focus: the field's text is
        // selected, or its caret moved.
        QTest::addColumn<bool>("caretAfter");
        auto row = [](const char* form, const char* field, const char* way, const char* from, bool caretAfter) {
            QTest::addRow("%s %s, %s", form, field, way)
                << QString::fromLatin1(form) << QString::fromLatin1(field) << QString::fromLatin1(way)
                << QString::fromLatin1(from) << caretAfter;
        };
        row("Form1", "Edit1", "Tab", "BitBtn20", true);
        row("Form1", "Edit1", "Shift+Tab", "BitBtn1", true);
        row("Form1", "Edit1", "click", "BitBtn5", true);
        row("Form1", "Edit1", "activation", "", false);
        row("Form1", "Edit1", "first activation", "", false);
        row("Form2", "RichEdit1", "click", "", true);
        row("Form2", "RichEdit1", "activation", "", false);
        row("Form2", "RichEdit1", "first activation", "", false);
        row("Form3", "Edit1", "Tab", "Button1", true);
        row("Form3", "Edit2", "Tab", "Edit1", true);
        row("Form3", "Edit1", "Shift+Tab", "Edit2", true);
        row("Form3", "Edit1", "click", "Button1", true);
        row("Form3", "Edit2", "click", "Edit1", true);
        row("Form3", "Edit2", "activation", "", false);
        row("Form4", "Edit1", "Tab", "Button1", true);
        row("Form4", "Edit2", "Tab", "Edit1", true);
        row("Form4", "Edit3", "Tab", "Edit2", true);
        row("Form4", "Edit2", "Shift+Tab", "Edit3", true);
        row("Form4", "Edit1", "click", "Button1", true);
        row("Form4", "Edit3", "click", "Edit1", true);
        row("Form4", "Edit3", "activation", "", false);
    }
    void a_field_is_announced_before_its_caret()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(QString, from);
        QFETCH(bool, caretAfter);
        TForm* window = formNamed(form);
        QWidget* target = fieldNamed(window, field);
        QVERIFY(target);
        // Text to select and a caret to move: the caret stands at the end.
        if (auto* line = qobject_cast<QLineEdit*>(target)) {
            line->setText(QStringLiteral("12345"));
            line->deselect();
            line->end(false);
        }
        QWidget* start = from.isEmpty() ? target : fieldNamed(window, from);
        QVERIFY(start);
        QVERIFY(showWithFocus(window, start));
        // The guide's view is the only control of its window that takes the focus: it has none before the click.
        if (way == u"click" && start == target) {
            target->clearFocus();
            QVERIFY(QApplication::focusWidget() == nullptr);
        }

        // Another window is active while the field's window is made active again.
        TForm* other
            = window == mainWindow() ? static_cast<TForm*>(programWindow("Form3")) : static_cast<TForm*>(mainWindow());
        if (way.contains(u"activation")) {
            other->showForm();
            QVERIFY(waitActive(other));
            if (way == u"first activation")
                target->clearFocus();
            QVERIFY(QApplication::focusWidget() != target);
        }

        recorded.clear();
        if (way == u"Tab")
            QTest::keyClick(start, Qt::Key_Tab);
        else if (way == u"Shift+Tab")
            QTest::keyClick(start, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (way == u"click") {
            auto* text = qobject_cast<QTextEdit*>(target);
            QWidget* clicked = text != nullptr ? text->viewport() : target;
            QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, clicked->height() / 2));
        } else {
            QVERIFY(waitActive(window));
        }
        // Whatever is held back goes out on the next turn of the event loop at the latest.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), target);

        // One focus event for one focus change: a screen reader takes a second one, queued behind the
        // first, as making the first obsolete, and then meets the caret before the focus.
        const QStringList events = eventsOf(target);
        QVERIFY2(events.count(QStringLiteral("Focus")) == 1, qPrintable(events.join(u' ')));
        const qsizetype focus = events.indexOf(QStringLiteral("Focus"));
        for (qsizetype i = 0; i < focus; ++i)
            QVERIFY2(events[i] != u"Caret" && events[i] != u"Selection", qPrintable(events.join(u' ')));
        if (caretAfter) {
            const bool announced = events.mid(focus).contains(QStringLiteral("Caret"))
                || events.mid(focus).contains(QStringLiteral("Selection"));
            QVERIFY2(announced, qPrintable(events.join(u' ')));
        }
    }

    void a_focus_in_alone_announces_the_field_before_its_selection()
    {
        // A focus-in that Qt's own focus event does not follow: the field is announced all the same,
        // and its selection still reaches the platform, after it.
        QLineEdit* field = named<QLineEdit>(programWindow("Form4"), "Edit2");
        field->setText(QStringLiteral("987"));
        field->deselect();
        QVERIFY(showWithFocus(programWindow("Form4"), named<QPushButton>(programWindow("Form4"), "Button1")));
        recorded.clear();
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &focusIn);
        QVERIFY(field->hasSelectedText());
        const QStringList events = eventsOf(field);
        QVERIFY2(!events.isEmpty() && events.first() == u"Focus", qPrintable(events.join(u' ')));
        QVERIFY2(events.count(QStringLiteral("Focus")) == 1, qPrintable(events.join(u' ')));
        QVERIFY2(events.contains(QStringLiteral("Selection")), qPrintable(events.join(u' ')));
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &focusOut);
        // The next focus change into the field is announced once, the focus-in alone left nothing behind.
        QVERIFY(showWithFocus(programWindow("Form4"), named<QLineEdit>(programWindow("Form4"), "Edit1")));
        recorded.clear();
        QTest::keyClick(named<QLineEdit>(programWindow("Form4"), "Edit1"), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(eventsOf(field).count(QStringLiteral("Focus")), 1);
    }

    void other_events_pass_at_once_and_in_order()
    {
        // Typing into a focused field: its text and caret events are not held back or reordered.
        QLineEdit* field = programWindow("Form3")->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QVERIFY(showWithFocus(programWindow("Form3"), field));
        QCoreApplication::processEvents();
        field->clear();
        recorded.clear();
        QTest::keyClicks(field, QStringLiteral("42"));
        const QStringList events = eventsOf(field);
        QVERIFY2(events.count(QStringLiteral("Caret")) == 2, qPrintable(events.join(u' ')));
        QVERIFY2(!events.contains(QStringLiteral("Focus")), qPrintable(events.join(u' ')));
    }

    void a_result_is_announced_once_data()
    {
        // The buttons clicked first, then the command by a click on the button named in command, or by
        // its key with the display focused; the announcements expected after the command.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("expected");
        const QStringList twoPlusThree{"BitBtn2", "BitBtn12", "BitBtn3"};
        dataRow("= clicked", twoPlusThree, "BitBtn16", QStringList{"5 (polite)"});
        // An operator empties the display for the next number: nothing to say.
        dataRow("+ clicked", twoPlusThree, "BitBtn12", QStringList{});
        dataRow("sign clicked", QStringList{"BitBtn7"}, "BitBtn20", QStringList{"-7 (polite)"});
        dataRow("digit clicked", QStringList{"BitBtn7"}, "BitBtn4", QStringList{"74 (polite)"});
        // The display focused: the result is told (Orca 48 does not read it), a typed digit is not (the
        // screen reader echoes the key).
        dataRow("Enter on the display", twoPlusThree, "Return", QStringList{"5 (polite)"});
        dataRow("digit typed on the display", twoPlusThree, "4", QStringList{});
        // Cleared by a click: nothing to say.
        dataRow("clear clicked", twoPlusThree, "BitBtn17", QStringList{});
    }
    void a_result_is_announced_once()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt before 6.8 has no announcement event");
#else
        QFETCH(QStringList, before);
        QFETCH(QString, command);
        QFETCH(QStringList, expected);
        QVERIFY(showWithFocus(mainWindow(), named<QLineEdit>(mainWindow(), "Edit1")));
        for (const QString& name : before)
            QTest::mouseClick(mainWindow()->findChild<QPushButton*>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
        recorded.clear();
        if (command == u"Return" || command == u"4") {
            named<QLineEdit>(mainWindow(), "Edit1")->setFocus(Qt::OtherFocusReason);
            if (command == u"4")
                QTest::keyClicks(named<QLineEdit>(mainWindow(), "Edit1"), command);
            else
                QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::Key_Return);
            QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(),
                command == u"4" ? QStringLiteral("34") : QStringLiteral("5"));
        } else {
            auto* button = mainWindow()->findChild<QPushButton*>(command);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), button);
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(announcements(), expected);
#endif
    }

    void every_control_has_a_name_that_says_what_it_is_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("form");
        for (const char* language : {"ru-RU", "en-US"})
            for (const char* form : {"Form1", "Form2", "Form3", "Form4"})
                QTest::addRow("%s %s", language, form)
                    << QStringList{QString::fromLatin1(language)} << QString::fromLatin1(form);
    }
    void every_control_has_a_name_that_says_what_it_is()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, form);
        start(uiLanguages);
        const bool english = uiLanguages.first().startsWith(u"en");
        TForm* window = formNamed(form);
        // Shown, as a screen reader meets it: Qt 6.11 names a window only once it has a native window.
        window->show();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        QVERIFY(root);
        QList<QAccessibleInterface*> controls;
        collectControls(root, controls);
        QVERIFY(controls.size() > 1);
        for (QAccessibleInterface* control : controls) {
            const QString name = control->text(QAccessible::Name);
            const QString description = control->text(QAccessible::Description);
            const QString where
                = describe(control) + QStringLiteral(": \"") + name + QStringLiteral("\", \"") + description + u'"';
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where));
            // A lone sign is read out as punctuation: a name without a letter or digit says what it
            // does in its description.
            QVERIFY2(hasLetterOrDigit(name) || hasLetter(description), qPrintable(where));
            if (english)
                QVERIFY2(!hasCyrillic(name) && !hasCyrillic(description), qPrintable(where));
        }
        // Every control that takes the focus is among them.
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus || widget->objectName().startsWith(u"qt_")
                || widget->objectName().isEmpty())
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(controls.contains(accessible), qPrintable(widget->objectName()));
        }
    }

    void the_sign_button_and_the_operators_say_what_they_do_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        struct Row {
            const char* control;
            const char* caption;
            const char* russianName;
            const char* englishName;
            const char* russianDescription;
            const char* englishDescription;
        };
        const Row rows[] = {
            {"BitBtn20", "+\\-", "Сменить знак", "Change sign", "", ""},
            {"BitBtn15", "/", "/", "/", "Разделить", "Divide"},
            {"BitBtn14", "*", "*", "*", "Умножить", "Multiply"},
            {"BitBtn13", "-", "-", "-", "Вычесть", "Subtract"},
            {"BitBtn12", "+", "+", "+", "Сложить", "Add"},
            {"BitBtn18", "^", "^", "^", "Возвести в степень", "Raise to a power"},
            {"BitBtn19", "%", "%", "%", "Процент", "Percent"},
            {"BitBtn16", "=", "=", "=", "Вычислить", "Calculate"},
            {"BitBtn17", "Очистить", "Очистить", "Clear", "", ""},
            {"Edit1", "", "Дисплей", "Display", "", ""},
            {"Edit2", "", "Ячейка памяти 1", "Memory cell 1", "", ""},
        };
        for (const Row& row : rows) {
            QTest::addRow("ru-RU %s", row.control)
                << QStringList{"ru-RU"} << "," << row.control << QString::fromUtf8(row.caption)
                << QString::fromUtf8(row.russianName) << QString::fromUtf8(row.russianDescription);
            QTest::addRow("en-US %s", row.control)
                << QStringList{"en-US"} << "," << row.control
                << QString::fromUtf8(row.control == QByteArray("BitBtn17") ? "Clear" : row.caption)
                << QString::fromUtf8(row.englishName) << QString::fromUtf8(row.englishDescription);
        }
        // The separator button shows the separator and is named for it.
        dataRow("ru-RU BitBtn11 ,", QStringList{"ru-RU"}, ",", "BitBtn11", ",", "Десятичная запятая", "");
        dataRow("ru-RU BitBtn11 .", QStringList{"ru-RU"}, ".", "BitBtn11", ".", "Десятичная точка", "");
        dataRow("en-US BitBtn11 ,", QStringList{"en-US"}, ",", "BitBtn11", ",", "Decimal comma", "");
        dataRow("en-US BitBtn11 .", QStringList{"en-US"}, ".", "BitBtn11", ".", "Decimal point", "");
        dataRow("en-US BitBtn11 other", QStringList{"en-US"}, "'", "BitBtn11", "'", "Decimal separator", "");
    }
    void the_sign_button_and_the_operators_say_what_they_do()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, separator);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, description);
        start(uiLanguages, separator.toStdString());
        auto* widget = mainWindow()->findChild<QWidget*>(control);
        QVERIFY(widget);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), caption);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    void the_guide_and_its_hidden_close_button_are_named()
    {
        start({QStringLiteral("en-US")});
        QAccessibleInterface* guide
            = QAccessible::queryAccessibleInterface(named<QTextEdit>(programWindow("Form2"), "RichEdit1"));
        QCOMPARE(guide->text(QAccessible::Name), QStringLiteral("User's guide"));
        QAccessibleInterface* close
            = QAccessible::queryAccessibleInterface(named<QPushButton>(programWindow("Form2"), "Button1"));
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Close"));
        QCOMPARE(named<QPushButton>(programWindow("Form2"), "Button1")->text(), QStringLiteral("Button1"));
        start({QStringLiteral("ru-RU")});
        close = QAccessible::queryAccessibleInterface(named<QPushButton>(programWindow("Form2"), "Button1"));
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Закрыть"));
    }

    void a_field_is_labelled_by_its_label_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        dataRow("decimal", "Form3", "Label1", "Edit1");
        dataRow("binary", "Form3", "Label2", "Edit2");
        dataRow("A", "Form4", "Label1", "Edit1");
        dataRow("B", "Form4", "Label2", "Edit2");
        dataRow("C", "Form4", "Label3", "Edit3");
    }
    void a_field_is_labelled_by_its_label()
    {
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(QString, field);
        TForm* window = formNamed(form);
        QAccessibleInterface* fieldAccessible = QAccessible::queryAccessibleInterface(fieldNamed(window, field));
        QAccessibleInterface* labelAccessible = QAccessible::queryAccessibleInterface(fieldNamed(window, label));
        QVERIFY(fieldAccessible && labelAccessible);
        // Its name is its label's text, and the screen reader learns which label it is.
        QCOMPARE(fieldAccessible->text(QAccessible::Name), labelAccessible->text(QAccessible::Name));
        const auto relations = fieldAccessible->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), labelAccessible->object());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
