// The quadratic equation window driven through its own controls and keys: its layout, the roots in
// the main display, the error box and what a fault leaves, Enter, focus, and hiding on close.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "errorbox/ErrorBox.h"
#include "forms/FontStandIn.h"
#include "tests/support/DataRow.h"
#include "windows/Unit4.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lorven;

namespace {

// 7,25 / 3,5 typed and computed: distinct operands and an operator, which "=" on an emptied display
// shows again (2,07142857142857) as long as a computation of this window touched none of them. (That
// it touches no register at all, the last result included, the calculator's own tests check: the roots
// reach the display through its command that shows a text and nothing more.)
const QString registersEntry = QStringLiteral("7,25/3,5=");
const QString registersShown = QStringLiteral("2,07142857142857");

} // namespace

class QuadraticWindowTest : public QObject {
    Q_OBJECT

    Program project;
    BoxWatch boxes;

    QString display() { return named<QLineEdit>(mainWindow(), "Edit1")->text(); }

    // Opens the window from the main menu, as the user does, and waits until it is active.
    bool openWindow()
    {
        named<QAction>(mainWindow(), "N5")->trigger();
        return waitActive(programWindow("Form4"));
    }

    void typeCoefficients(const QString& a, const QString& b, const QString& c)
    {
        type(named<QLineEdit>(programWindow("Form4"), "Edit1"), a);
        type(named<QLineEdit>(programWindow("Form4"), "Edit2"), b);
        type(named<QLineEdit>(programWindow("Form4"), "Edit3"), c);
    }

    // The part of the button that the field for A does not cover.
    QPoint visiblePartOfButton()
    {
        return QPoint(named<QPushButton>(programWindow("Form4"), "Button1")->width() - 12,
            named<QPushButton>(programWindow("Form4"), "Button1")->height() / 2);
    }

    // The three coefficients of a data row, typed as they stand.
    struct Coefficients {
        QString a;
        QString b;
        QString c;
    };
    static void addCoefficientColumns()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
    }
    static Coefficients fetchCoefficients()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        return {a, b, c};
    }

    struct Computation {
        QList<SeenBox> boxes;
        bool mainWindowInFrontInBox = false; // while a box was open
    };

    // The main display holding a text of its own, the coefficients typed, and the button clicked.
    Computation compute(const QString& displayBefore, const QString& a, const QString& b, const QString& c)
    {
        Computation computation;
        named<QLineEdit>(mainWindow(), "Edit1")->setText(displayBefore);
        typeCoefficients(a, b, c);
        [&] { QCOMPARE(QApplication::activeWindow(), programWindow("Form4")); }();
        computation.boxes = boxes.expectBoxes(
            [this] { clickButton(); }, [&] { computation.mainWindowInFrontInBox = mainWindow()->isVisible(); });
        return computation;
    }

    // What every computation leaves, whatever its outcome: the main window in front and active, this
    // window open behind it, the fields with their texts, and the registers as they were.
    void checkLeftAsItWas(const QString& a, const QString& b, const QString& c)
    {
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
        QVERIFY(programWindow("Form4")->isVisible());
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit1")->text(), a);
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit2")->text(), b);
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit3")->text(), c);
        QCOMPARE(equalsOnEmptyDisplay(), registersShown);
    }

    void clickButton()
    {
        QTest::mouseClick(
            named<QPushButton>(programWindow("Form4"), "Button1"), Qt::LeftButton, {}, visiblePartOfButton());
    }

private slots:
    void init()
    {
        project.start(","); // the test's own setting, whatever the machine's locale
        typeIntoMainDisplay(registersEntry);
        QCOMPARE(display(), registersShown);
        typeIntoMainDisplay(QStringLiteral("C")); // the display empty again, the registers as they are
        QVERIFY(openWindow());
    }
    void cleanup() { endProgram(project, boxes); }

    void controls_stand_where_the_form_puts_them_data()
    {
        addControlColumns();
        addControlRow("Label1", {30, 80, 80, 13}, "Коэффициент A", "Коэффициент A");
        addControlRow("Label2", {30, 120, 80, 13}, "Коэффициент B", "Коэффициент B");
        addControlRow("Label3", {30, 160, 80, 13}, "Коэффициент C", "Коэффициент C");
        addControlRow("Button1", {200, 80, 75, 25}, "Вычислить корни", "Вычислить корни");
        addControlRow("Edit1", {120, 80, 121, 21}, "", "Коэффициент A");
        addControlRow("Edit2", {120, 120, 121, 21}, "", "Коэффициент B");
        addControlRow("Edit3", {120, 160, 121, 21}, "", "Коэффициент C");
    }
    void controls_stand_where_the_form_puts_them()
    {
        QWidget* widget = checkControlRow(named<QWidget>(programWindow("Form4"), "centralwidget"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(widget->font().family(), drawnFontFamily(QStringLiteral("MS Sans Serif")));
        if (auto* label = qobject_cast<QLabel*>(widget))
            QVERIFY(label->text().back().unicode() < 128); // the letters are Latin capitals
    }

    void the_window_is_aqua_and_its_controls_keep_their_places_when_resized()
    {
        const QImage picture = programWindow("Form4")->grab().toImage();
        const QPoint background
            = named<QWidget>(programWindow("Form4"), "centralwidget")->mapTo(programWindow("Form4"), QPoint(400, 300));
        QCOMPARE(picture.pixelColor(background), QColor(0, 255, 255));
        programWindow("Form4")->resize(900, 700);
        QCoreApplication::processEvents();
        QCOMPARE(named<QPushButton>(programWindow("Form4"), "Button1")->geometry(), QRect(200, 80, 75, 25));
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit3")->geometry(), QRect(120, 160, 121, 21));
    }

    void the_field_for_A_lies_in_front_of_the_button()
    {
        QWidget* central = named<QWidget>(programWindow("Form4"), "centralwidget");
        // The field covers the button's left 41 pixels over its own height ...
        QCOMPARE(central->childAt(200, 80), named<QLineEdit>(programWindow("Form4"), "Edit1"));
        QCOMPARE(central->childAt(240, 100), named<QLineEdit>(programWindow("Form4"), "Edit1"));
        // ... and the rest of the button, and the strip below the field, show.
        QCOMPARE(central->childAt(241, 90), named<QPushButton>(programWindow("Form4"), "Button1"));
        QCOMPARE(central->childAt(220, 102), named<QPushButton>(programWindow("Form4"), "Button1"));
        QCOMPARE(central->childAt(
                     named<QPushButton>(programWindow("Form4"), "Button1")->mapTo(central, visiblePartOfButton())),
            named<QPushButton>(programWindow("Form4"), "Button1"));
    }

    void first_activation_focuses_the_button_and_tab_walks_the_fields()
    {
        QCOMPARE(QApplication::activeWindow(), programWindow("Form4"));
        QCOMPARE(QApplication::focusWidget(), named<QPushButton>(programWindow("Form4"), "Button1"));
        QStringList visited;
        for (int step = 0; step < 5; ++step) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, QStringList({"Button1", "Edit1", "Edit2", "Edit3", "Button1"}));
    }

    void the_button_writes_the_roots_into_the_main_display_data()
    {
        addCoefficientColumns();
        QTest::addColumn<QString>("shown");
        dataRow("1 5 6", "1", "5", "6", "-2 -3");
        dataRow("1 -3 2", "1", "-3", "2", "2 1");
        dataRow("2 -3 1", "2", "-3", "1", "1 0,5");
        dataRow("2 5 2", "2", "5", "2", "-0,5 -2");
        dataRow("-1 -5 -6", "-1", "-5", "-6", "-3 -2");
        dataRow("3 -7 2", "3", "-7", "2", "2 0,333333333333333");
        dataRow("1 0 -2", "1", "0", "-2", "1,4142135623731 -1,4142135623731");
        dataRow("0,5 -1,5 1", "0,5", "-1,5", "1", "2 1");
        dataRow("1 1 0", "1", "1", "0", "0 -1");
        dataRow("1 -2 1", "1", "-2", "1", "1");
        dataRow("4 4 1", "4", "4", "1", "-0,5");
        dataRow("1 0 0", "1", "0", "0", "0");
        dataRow("1 0 1", "1", "0", "1", "Данное уравнение не имеет решения");
        // Roots right to 15 digits where −B ± √D cancels.
        dataRow("1 1E8 1", "1", "1E8", "1", "-1E-8 -100000000");
        // The roots of the typed coefficients: 0,1² = 4 × 0,0025 exactly, one root.
        dataRow("1 0,1 0,0025", "1", "0,1", "0,0025", "-0,05");
        dataRow("1 -0,3 0,02", "1", "-0,3", "0,02", "0,2 0,1");
    }
    void the_button_writes_the_roots_into_the_main_display()
    {
        const auto [a, b, c] = fetchCoefficients();
        QFETCH(QString, shown);
        const Computation computation = compute(QStringLiteral("12345"), a, b, c);
        QCOMPARE(computation.boxes.size(), 0);
        QCOMPARE(display(), shown);
        checkLeftAsItWas(a, b, c);
    }

    void a_fault_leaves_the_display_the_fields_and_the_registers_data()
    {
        addCoefficientColumns();
        QTest::addColumn<QString>("message");
        dataRow("empty fields", "", "", "", "'' is not a valid floating point value.");
        dataRow("B empty, C not read", "1", "", "zzz", "'' is not a valid floating point value.");
        dataRow("A a word", "Edit1", "5", "6", "'Edit1' is not a valid floating point value.");
        dataRow("C with a point", "1", "5", "6.5", "'6.5' is not a valid floating point value.");
        dataRow("A beyond the double range", "1E400", "x", "y", "Floating point overflow.");
        dataRow("D beyond the double range", "1", "1E200", "1", "Floating point overflow.");
        dataRow("a root beyond the double range", "1E-310", "1", "0", "Floating point overflow.");
        dataRow("A 0, dividend 0", "0", "5", "6", "Invalid floating point operation.");
        dataRow("A 0, B 0", "0", "0", "6", "Invalid floating point operation.");
        dataRow("A 0, dividend 10", "0", "-5", "6", "Floating point division by zero.");
    }
    void a_fault_leaves_the_display_the_fields_and_the_registers()
    {
        const auto [a, b, c] = fetchCoefficients();
        QFETCH(QString, message);
        const Computation computation = compute(QStringLiteral("777"), a, b, c);
        const QList<SeenBox>& seen = computation.boxes;
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, message);
        QCOMPARE(seen[0].title, applicationTitle());
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QVERIFY(computation.mainWindowInFrontInBox);
        QCOMPARE(display(), QStringLiteral("777"));
        // The main window came to the front before the fault, so it is the active one afterwards.
        checkLeftAsItWas(a, b, c);
    }

    void enter_in_any_control_computes_once_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        dataRow("Enter on the button", "Button1", int(Qt::Key_Return));
        dataRow("Enter in A", "Edit1", int(Qt::Key_Return));
        dataRow("Enter in B", "Edit2", int(Qt::Key_Return));
        dataRow("Enter in C", "Edit3", int(Qt::Key_Return));
        dataRow("keypad Enter in C", "Edit3", int(Qt::Key_Enter));
        dataRow("Space on the button", "Button1", int(Qt::Key_Space));
    }
    void enter_in_any_control_computes_once()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        // Empty fields: every computation shows exactly one box, so the boxes count the computations.
        const QList<SeenBox> seen = pressKeyIn(boxes, programWindow("Form4"), control, Qt::Key(key));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("'' is not a valid floating point value."));
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
    }

    void enter_in_a_field_writes_the_roots()
    {
        typeCoefficients("1", "5", "6");
        QCOMPARE(QApplication::activeWindow(), programWindow("Form4"));
        QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(programWindow("Form4"), "Edit3"));
        QTest::keyClick(named<QLineEdit>(programWindow("Form4"), "Edit3"), Qt::Key_Return);
        QCOMPARE(display(), QStringLiteral("-2 -3"));
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit3")->text(),
            QStringLiteral("6")); // Enter adds nothing to the field
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
        // Back in the window, a changed coefficient and Enter again: the display is replaced whole.
        QVERIFY(waitActive(programWindow("Form4")));
        QCOMPARE(QApplication::focusWidget(),
            named<QLineEdit>(programWindow("Form4"), "Edit3")); // the window's focus came back with it
        type(named<QLineEdit>(programWindow("Form4"), "Edit3"), "4");
        QTest::keyClick(named<QLineEdit>(programWindow("Form4"), "Edit3"), Qt::Key_Return);
        QCOMPARE(display(), QStringLiteral("-1 -4"));
        QCOMPARE(equalsOnEmptyDisplay(), registersShown);
    }

    void the_roots_are_shown_with_the_decimal_separator()
    {
        project.start(".");
        QVERIFY(openWindow());
        typeCoefficients("2", "-3", "1");
        clickButton();
        QCOMPARE(display(), QStringLiteral("1 0.5"));
        QVERIFY(waitActive(programWindow("Form4")));
        typeCoefficients("4", "4", "1");
        clickButton();
        QCOMPARE(display(), QStringLiteral("-0.5"));
    }

    void other_keys_only_do_their_ordinary_work_in_the_field()
    {
        named<QLineEdit>(programWindow("Form4"), "Edit2")->setFocus(Qt::TabFocusReason);
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("42"));
        const QList<SeenBox> seen = boxes.expectBoxes([this] {
            QTest::keyClicks(named<QLineEdit>(programWindow("Form4"), "Edit2"), QStringLiteral("12"));
            QTest::keyClick(named<QLineEdit>(programWindow("Form4"), "Edit2"), Qt::Key_Escape);
            QTest::keyClick(named<QLineEdit>(programWindow("Form4"), "Edit2"), Qt::Key_Backspace);
            QTest::keyClicks(named<QLineEdit>(programWindow("Form4"), "Edit2"), QStringLiteral("z!="));
        });
        QCOMPARE(seen.size(), 0);
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit2")->text(), QStringLiteral("1z!="));
        QCOMPARE(display(), QStringLiteral("42"));
        QVERIFY(programWindow("Form4")->isVisible());
        QCOMPARE(QApplication::activeWindow(), programWindow("Form4"));
        QCOMPARE(equalsOnEmptyDisplay(), registersShown);
    }

    void closing_hides_the_window_and_keeps_its_fields()
    {
        typeCoefficients("1", "-3", "2");
        QVERIFY(programWindow("Form4")->close());
        QVERIFY(!programWindow("Form4")->isVisible());
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(openWindow());
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit1")->text(), QStringLiteral("1"));
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit2")->text(), QStringLiteral("-3"));
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit3")->text(), QStringLiteral("2"));
        clickButton();
        QCOMPARE(display(), QStringLiteral("2 1"));
    }

    void f3_in_the_window_shows_it_again_unchanged()
    {
        typeCoefficients("2", "5", "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QVERIFY(programWindow("Form4")->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), programWindow("Form4"));
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit1")->text(), QStringLiteral("2"));
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit2")->text(), QStringLiteral("5"));
        QCOMPARE(named<QLineEdit>(programWindow("Form4"), "Edit3")->text(), QStringLiteral("2"));
        QCOMPARE(display(), QString()); // F3 computes nothing
    }

    void the_main_window_reads_a_single_root_as_a_number_and_two_roots_as_text_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        dataRow("one root", "1", "1", "");
        dataRow("two roots", "0", "2 0", "'2 0' is not a valid floating point value.");
    }
    void the_main_window_reads_a_single_root_as_a_number_and_two_roots_as_text()
    {
        QFETCH(QString, c);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        typeCoefficients("1", "-2", c); // roots 1, or 2 and 0
        clickButton();
        QCOMPARE(display(), shown);
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
        // "+" in the main window reads the display.
        const QList<SeenBox> seen = boxes.expectBoxes(
            [] { QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn12"), Qt::LeftButton); });
        if (message.isEmpty()) {
            QCOMPARE(seen.size(), 0);
            QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn2"), Qt::LeftButton);
            QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn16"), Qt::LeftButton); // =
            QCOMPARE(display(), QStringLiteral("3"));
        } else {
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].text, message);
            QCOMPARE(display(), shown);
        }
    }
};

QTEST_MAIN(QuadraticWindowTest)
#include "QuadraticWindowTest.moc"
