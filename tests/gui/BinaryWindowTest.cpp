// The decimal-to-binary window driven through its own controls and keys: its layout, the digits in
// its output field, the error box and what a fault leaves, Enter, focus, and hiding on close.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "errorbox/ErrorBox.h"
#include "tests/support/DataRow.h"
#include "windows/Unit3.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lorven;

// Drives the window Form3 with simulated clicks and keys and reads the results back from its
// widgets. Qt Test calls init before every test function and every data row, so each case begins
// with the program started, a known calculation pending in the main window and Form3 open; cleanup
// then ends that program. Widgets are looked up by object name at each use, so no widget pointer
// outlives a restart. Actions that may raise an error box run through the shared box watcher,
// which returns the boxes seen. Several tests finish by checking that the main window's pending
// calculation survived.
class BinaryWindowTest : public QObject {
    Q_OBJECT

    Program project;
    BoxWatch boxes;

    // Returns the outcome instead of checking it here, because a failed QVERIFY only leaves the
    // function it stands in; the calling test's own QVERIFY has to stop that test.
    bool openWindow()
    {
        named<QAction>(mainWindow(), "N16")->trigger();
        return waitActive(programWindow("Form3"));
    }

    // The part of the button below the input field's bottom row.
    void clickButton()
    {
        // The point is relative to the button, near the middle of its 75 by 25 area. The input
        // field ends at y = 100, which is only the button's row 0, so row 13 is sure to hit the
        // button.
        QTest::mouseClick(named<QPushButton>(programWindow("Form3"), "Button1"), Qt::LeftButton, {}, QPoint(37, 13));
    }

    // The main window's state, which this window never touches: the display, and the operands and the
    // operator that "=" applies (2,5 − 5).
    void checkMainWindowUntouched()
    {
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QStringLiteral("55"));
        // The result also tells which operand was used: 2,5 − 5 gives -2,5, while taking the 55
        // from the display would give -52,5. Callers make this check their last step, since
        // pressing "=" spends the prepared state.
        QCOMPARE(equalsOnEmptyDisplay(), QStringLiteral("-2,5"));
    }

private slots:
    void init()
    {
        project.start(",");
        // 1 − 5 = −4, then 2,5 as the first operand of a new subtraction, and 55 in the display.
        typeIntoMainDisplay(QStringLiteral("1-5=C2,5-55"));
        // Guards the starting state. When init fails, Qt Test does not run the test function, so a
        // typing problem shows up here and not as a false report about Form3.
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QStringLiteral("55"));
        QVERIFY(openWindow());
    }
    void cleanup() { endProgram(project, boxes); }

    void controls_stand_where_the_form_puts_them_data()
    {
        addControlColumns();
        addControlRow("Label1", {100, 80, 93, 13}, "Десятичное число", "Десятичное число");
        addControlRow("Label2", {100, 110, 82, 13}, "Двоичное число", "Двоичное число");
        addControlRow("Button1", {312, 100, 75, 25}, "перевести", "перевести");
        addControlRow("Edit1", {288, 80, 121, 21}, "", "Десятичное число");
        // Rows 120 to 122 are shared with Label2, which starts at 110 and is 13 high. Edit1 and
        // Button1 likewise share row 100. The stacking test below depends on these overlaps.
        addControlRow("Edit2", {100, 120, 121, 21}, "", "Двоичное число");
    }
    void controls_stand_where_the_form_puts_them()
    {
        checkControlRow(named<QWidget>(programWindow("Form3"), "centralwidget")); // the output field is editable too
    }

    void the_fields_lie_in_front_of_their_neighbours()
    {
        QWidget* central = named<QWidget>(programWindow("Form3"), "centralwidget");
        // The input field's bottom row covers the button's top row ...
        QCOMPARE(central->childAt(350, 100), named<QLineEdit>(programWindow("Form3"), "Edit1"));
        // One row lower only the button is left: the field starts at 80 and is 21 high, so its
        // last row is 100.
        QCOMPARE(central->childAt(350, 101), named<QPushButton>(programWindow("Form3"), "Button1"));
        // ... and the output field the bottom rows of its label.
        QCOMPARE(central->childAt(110, 121), named<QLineEdit>(programWindow("Form3"), "Edit2"));
        QCOMPARE(central->childAt(110, 115), named<QLabel>(programWindow("Form3"), "Label2"));
        // The window's surface has the system's colour for windows (on Windows, that of button faces).
        const QImage picture = programWindow("Form3")->grab().toImage();
        // The point (600, 400) lies clear of the controls, which end at x = 408 and y = 140. It is
        // mapped to the window because the grabbed picture starts at the window's corner, not at
        // the central widget's.
        QCOMPARE(picture.pixelColor(central->mapTo(programWindow("Form3"), QPoint(600, 400))),
            QApplication::palette().color(QPalette::Window));
    }

    void first_activation_focuses_the_button_and_tab_walks_the_fields()
    {
        QCOMPARE(QApplication::focusWidget(), named<QPushButton>(programWindow("Form3"), "Button1"));
        QStringList visited;
        // The name is noted before Tab is pressed, so four rounds record the three controls and
        // the return to the first one.
        for (int step = 0; step < 4; ++step) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, QStringList({"Button1", "Edit1", "Edit2", "Button1"}));
    }

    void the_button_writes_the_binary_digits_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("digits");
        dataRow("0", "0", "0");
        dataRow("1", "1", "1");
        dataRow("2", "2", "10");
        dataRow("5", "5", "101");
        dataRow("10", "10", "1010");
        dataRow("100", "100", "1100100");
        dataRow("255", "255", "11111111");
        dataRow("1024", "1024", "10000000000");
        dataRow("largest", "2147483647", "1111111111111111111111111111111");
        // A negative number is written as a minus sign and the digits of its magnitude, not as
        // two's complement: 5 is 101, so -5 is -101.
        dataRow("-5", "-5", "-101");
        // The magnitude, 2147483648, is one more than a 32-bit int can hold, so a conversion that
        // simply negates the int first would overflow on this row.
        dataRow("smallest", "-2147483648", "-10000000000000000000000000000000");
        dataRow("$FF", "$FF", "11111111");
        // Both prefixes mean hexadecimal: 0x10 is 16, hence 10000, and $FF is 255, hence eight
        // ones.
        dataRow("0x10", "0x10", "10000");
        dataRow("leading spaces", "  6", "110");
    }
    void the_button_writes_the_binary_digits()
    {
        QFETCH(QString, number);
        QFETCH(QString, digits);
        // Old text in the output makes a result that was appended, or never written, differ from
        // the expected digits.
        type(named<QLineEdit>(programWindow("Form3"), "Edit2"), QStringLiteral("typed by the user"));
        type(named<QLineEdit>(programWindow("Form3"), "Edit1"), number);
        clickButton();
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit2")->text(), digits); // replaced whole
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit1")->text(), number);
        QCOMPARE(QApplication::activeWindow(), programWindow("Form3")); // the window stays in front
        // Pressed again, the same result.
        clickButton();
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit2")->text(), digits);
        checkMainWindowUntouched();
    }

    void a_text_that_is_not_a_whole_number_leaves_the_output_data()
    {
        // The second column is either "click" or the object name of the control that receives
        // Enter, so the rows vary the fault and the way of starting the conversion together.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("how");
        dataRow("empty, button", "", "click");
        dataRow("fraction, Enter in the input", "2,5", "Edit1");
        // One above the largest accepted value, 2147483647; the next row is one below the
        // smallest.
        dataRow("beyond the range, Enter in the output", "2147483648", "Edit2");
        dataRow("below the range, button", "-2147483649", "click");
        // Spaces are accepted only in front: "  6" converts in the table above, while "5 " is
        // refused.
        dataRow("trailing space, Enter in the input", "5 ", "Edit1");
        dataRow("a word, Enter on the button", "five", "Button1");
    }
    void a_text_that_is_not_a_whole_number_leaves_the_output()
    {
        QFETCH(QString, number);
        QFETCH(QString, how);
        // A good conversion first puts 101 in the output, so that a fault which cleared or rewrote
        // the field would be noticed.
        type(named<QLineEdit>(programWindow("Form3"), "Edit1"), QStringLiteral("5"));
        clickButton();
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit2")->text(), QStringLiteral("101"));
        type(named<QLineEdit>(programWindow("Form3"), "Edit1"), number);
        const QList<SeenBox> seen = how == "click" ? boxes.expectBoxes([this] { clickButton(); })
                                                   : pressKeyIn(boxes, programWindow("Form3"), how, Qt::Key_Return);
        QCOMPARE(seen.size(), 1);
        // The message quotes the input exactly as typed, including the trailing space of "5 ".
        QCOMPARE(seen[0].text, QStringLiteral("'%1' is not a valid integer value.").arg(number));
        QCOMPARE(seen[0].title, applicationTitle());
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit2")->text(), QStringLiteral("101"));
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit1")->text(), number);
        // This window is active again, with the focus where it was.
        QTRY_COMPARE(QApplication::activeWindow(), programWindow("Form3"));
        // Clicking moves the focus to the button, whereas a key leaves it in the control that
        // received it, whose name is already in the row.
        const QString expectedFocus = how == "click" ? QStringLiteral("Button1") : how;
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), expectedFocus);
        checkMainWindowUntouched();
    }

    void enter_in_any_control_converts_once_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        dataRow("Enter on the button", "Button1", int(Qt::Key_Return));
        dataRow("Enter in the input", "Edit1", int(Qt::Key_Return));
        dataRow("Enter in the output", "Edit2", int(Qt::Key_Return));
        dataRow("keypad Enter in the input", "Edit1", int(Qt::Key_Enter));
        dataRow("Space on the button", "Button1", int(Qt::Key_Space));
    }
    void enter_in_any_control_converts_once()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        // The input is empty: each conversion shows one box, so the boxes count the conversions.
        const QList<SeenBox> seen = pressKeyIn(boxes, programWindow("Form3"), control, Qt::Key(key));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("'' is not a valid integer value."));
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit2")->text(), QString());
    }

    void enter_in_the_input_writes_the_digits()
    {
        type(named<QLineEdit>(programWindow("Form3"), "Edit1"), QStringLiteral("-5"));
        QCOMPARE(QApplication::activeWindow(), programWindow("Form3"));
        QTest::keyClick(named<QLineEdit>(programWindow("Form3"), "Edit1"), Qt::Key_Return);
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit2")->text(), QStringLiteral("-101"));
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit1")->text(), QStringLiteral("-5"));
    }

    void other_keys_only_do_their_ordinary_work_in_the_field()
    {
        type(named<QLineEdit>(programWindow("Form3"), "Edit1"), QStringLiteral("12"));
        // Run under the box watcher so that an unwanted conversion is caught: "1z=" is no whole
        // number and would raise a box.
        const QList<SeenBox> seen = boxes.expectBoxes([this] {
            QTest::keyClick(named<QLineEdit>(programWindow("Form3"), "Edit1"), Qt::Key_Escape);
            QTest::keyClick(named<QLineEdit>(programWindow("Form3"), "Edit1"), Qt::Key_Backspace);
            QTest::keyClicks(named<QLineEdit>(programWindow("Form3"), "Edit1"), QStringLiteral("z="));
        });
        QCOMPARE(seen.size(), 0);
        // Escape changes nothing, Backspace shortens 12 to 1, and "z=" is then added as plain
        // text.
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit1")->text(), QStringLiteral("1z="));
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit2")->text(), QString());
        QVERIFY(programWindow("Form3")->isVisible());
        checkMainWindowUntouched();
    }

    void closing_hides_the_window_and_keeps_its_fields()
    {
        type(named<QLineEdit>(programWindow("Form3"), "Edit1"), QStringLiteral("10"));
        clickButton();
        QVERIFY(programWindow("Form3")->close());
        QVERIFY(!programWindow("Form3")->isVisible());
        // Reopened through the same menu action as in init, with the program still running, so the
        // texts compared next must have survived the hiding.
        QVERIFY(openWindow());
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit1")->text(), QStringLiteral("10"));
        QCOMPARE(named<QLineEdit>(programWindow("Form3"), "Edit2")->text(), QStringLiteral("1010"));
    }
};

// Supplies a main with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BinaryWindowTest)
#include "BinaryWindowTest.moc"
