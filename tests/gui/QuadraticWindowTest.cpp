// The quadratic equation window driven through its own controls and keys: its layout, the roots in
// the main display, the error box and what a fault leaves, Enter, focus, and hiding on close.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "errorbox/ErrorBox.h"
#include "forms/FontStandIn.h"
#include "tests/support/DataRow.h"
#include "ui_Unit1.h"
#include "ui_Unit4.h"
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

// Distinct values in every register, so that a computation that touched one would show.
void fillRegisters(Registers& registers)
{
    registers.FirstOperand = 7.25;
    registers.SecondOperand = -3.5;
    registers.LastResult = 1e-7;
    registers.PendingOp = '/';
}

bool registersUntouched(const Registers& registers)
{
    return registers.FirstOperand == 7.25 && registers.SecondOperand == -3.5 && registers.LastResult == 1e-7
        && registers.PendingOp == '/';
}

} // namespace

class QuadraticWindowTest : public QObject {
    Q_OBJECT

    Program project;
    BoxWatch boxes;

    Ui::TForm4& ui() { return Form4->ui(); }
    QString display() { return Form1->ui().Edit1->text(); }

    // Opens the window from the main menu, as the user does, and waits until it is active.
    bool openWindow()
    {
        Form1->ui().N5->trigger();
        return waitActive(Form4);
    }

    void typeCoefficients(const QString& a, const QString& b, const QString& c)
    {
        type(ui().Edit1, a);
        type(ui().Edit2, b);
        type(ui().Edit3, c);
    }

    // The part of the button that the field for A does not cover.
    QPoint visiblePartOfButton() { return QPoint(ui().Button1->width() - 12, ui().Button1->height() / 2); }

    void clickButton() { QTest::mouseClick(ui().Button1, Qt::LeftButton, {}, visiblePartOfButton()); }

private slots:
    void init()
    {
        project.start(","); // the test's own setting, whatever the machine's locale
        fillRegisters(Form1->registers());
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
        QWidget* widget = checkControlRow(ui().centralwidget);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(widget->font().family(), drawnFontFamily(QStringLiteral("MS Sans Serif")));
        if (auto* label = qobject_cast<QLabel*>(widget))
            QVERIFY(label->text().back().unicode() < 128); // the letters are Latin capitals
    }

    void the_window_is_aqua_and_its_controls_keep_their_places_when_resized()
    {
        const QImage picture = Form4->grab().toImage();
        const QPoint background = ui().centralwidget->mapTo(Form4, QPoint(400, 300));
        QCOMPARE(picture.pixelColor(background), QColor(0, 255, 255));
        Form4->resize(900, 700);
        QCoreApplication::processEvents();
        QCOMPARE(ui().Button1->geometry(), QRect(200, 80, 75, 25));
        QCOMPARE(ui().Edit3->geometry(), QRect(120, 160, 121, 21));
    }

    void the_field_for_A_lies_in_front_of_the_button()
    {
        QWidget* central = ui().centralwidget;
        // The field covers the button's left 41 pixels over its own height ...
        QCOMPARE(central->childAt(200, 80), ui().Edit1);
        QCOMPARE(central->childAt(240, 100), ui().Edit1);
        // ... and the rest of the button, and the strip below the field, show.
        QCOMPARE(central->childAt(241, 90), ui().Button1);
        QCOMPARE(central->childAt(220, 102), ui().Button1);
        QCOMPARE(central->childAt(ui().Button1->mapTo(central, visiblePartOfButton())), ui().Button1);
    }

    void first_activation_focuses_the_button_and_tab_walks_the_fields()
    {
        QCOMPARE(QApplication::activeWindow(), Form4);
        QCOMPARE(QApplication::focusWidget(), ui().Button1);
        QStringList visited;
        for (int step = 0; step < 5; ++step) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, QStringList({"Button1", "Edit1", "Edit2", "Edit3", "Button1"}));
    }

    void the_button_writes_the_roots_into_the_main_display_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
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
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, shown);
        Form1->ui().Edit1->setText(QStringLiteral("12345"));
        typeCoefficients(a, b, c);
        QCOMPARE(QApplication::activeWindow(), Form4);
        clickButton();
        QCOMPARE(display(), shown);
        // The main window has come to the front; this window stays open behind it.
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QVERIFY(Form4->isVisible());
        // The fields keep their texts; no register has changed.
        QCOMPARE(ui().Edit1->text(), a);
        QCOMPARE(ui().Edit2->text(), b);
        QCOMPARE(ui().Edit3->text(), c);
        QVERIFY(registersUntouched(Form1->registers()));
    }

    void a_fault_leaves_the_display_the_fields_and_the_registers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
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
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, message);
        Form1->ui().Edit1->setText(QStringLiteral("777"));
        typeCoefficients(a, b, c);
        QCOMPARE(QApplication::activeWindow(), Form4);
        bool mainWindowInFront = false;
        const QList<SeenBox> seen
            = boxes.expectBoxes([this] { clickButton(); }, [&] { mainWindowInFront = Form1->isVisible(); });
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, message);
        QCOMPARE(seen[0].title, applicationTitle());
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QVERIFY(mainWindowInFront);
        QCOMPARE(display(), QStringLiteral("777"));
        QCOMPARE(ui().Edit1->text(), a);
        QCOMPARE(ui().Edit2->text(), b);
        QCOMPARE(ui().Edit3->text(), c);
        QVERIFY(registersUntouched(Form1->registers()));
        // The main window came to the front before the fault, so it is the active one afterwards.
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QVERIFY(Form4->isVisible());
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
        const QList<SeenBox> seen = pressKeyIn(boxes, Form4, control, Qt::Key(key));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("'' is not a valid floating point value."));
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
    }

    void enter_in_a_field_writes_the_roots()
    {
        typeCoefficients("1", "5", "6");
        QCOMPARE(QApplication::activeWindow(), Form4);
        QCOMPARE(QApplication::focusWidget(), ui().Edit3);
        QTest::keyClick(ui().Edit3, Qt::Key_Return);
        QCOMPARE(display(), QStringLiteral("-2 -3"));
        QCOMPARE(ui().Edit3->text(), QStringLiteral("6")); // Enter adds nothing to the field
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        // Back in the window, a changed coefficient and Enter again: the display is replaced whole.
        QVERIFY(waitActive(Form4));
        QCOMPARE(QApplication::focusWidget(), ui().Edit3); // the window's focus came back with it
        type(ui().Edit3, "4");
        QTest::keyClick(ui().Edit3, Qt::Key_Return);
        QCOMPARE(display(), QStringLiteral("-1 -4"));
        QVERIFY(registersUntouched(Form1->registers()));
    }

    void the_roots_are_shown_with_the_decimal_separator()
    {
        project.start(".");
        QVERIFY(openWindow());
        typeCoefficients("2", "-3", "1");
        clickButton();
        QCOMPARE(display(), QStringLiteral("1 0.5"));
        QVERIFY(waitActive(Form4));
        typeCoefficients("4", "4", "1");
        clickButton();
        QCOMPARE(display(), QStringLiteral("-0.5"));
    }

    void other_keys_only_do_their_ordinary_work_in_the_field()
    {
        ui().Edit2->setFocus(Qt::TabFocusReason);
        Form1->ui().Edit1->setText(QStringLiteral("42"));
        const QList<SeenBox> seen = boxes.expectBoxes([this] {
            QTest::keyClicks(ui().Edit2, QStringLiteral("12"));
            QTest::keyClick(ui().Edit2, Qt::Key_Escape);
            QTest::keyClick(ui().Edit2, Qt::Key_Backspace);
            QTest::keyClicks(ui().Edit2, QStringLiteral("z!="));
        });
        QCOMPARE(seen.size(), 0);
        QCOMPARE(ui().Edit2->text(), QStringLiteral("1z!="));
        QCOMPARE(display(), QStringLiteral("42"));
        QVERIFY(Form4->isVisible());
        QCOMPARE(QApplication::activeWindow(), Form4);
        QVERIFY(registersUntouched(Form1->registers()));
    }

    void closing_hides_the_window_and_keeps_its_fields()
    {
        typeCoefficients("1", "-3", "2");
        QVERIFY(Form4->close());
        QVERIFY(!Form4->isVisible());
        QVERIFY(Form1->isVisible());
        QVERIFY(openWindow());
        QCOMPARE(ui().Edit1->text(), QStringLiteral("1"));
        QCOMPARE(ui().Edit2->text(), QStringLiteral("-3"));
        QCOMPARE(ui().Edit3->text(), QStringLiteral("2"));
        clickButton();
        QCOMPARE(display(), QStringLiteral("2 1"));
    }

    void f3_in_the_window_shows_it_again_unchanged()
    {
        typeCoefficients("2", "5", "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QVERIFY(Form4->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Form4);
        QCOMPARE(ui().Edit1->text(), QStringLiteral("2"));
        QCOMPARE(ui().Edit2->text(), QStringLiteral("5"));
        QCOMPARE(ui().Edit3->text(), QStringLiteral("2"));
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
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        Registers& registers = Form1->registers();
        registers.PendingOp = 0;
        // "+" in the main window reads the display.
        const QList<SeenBox> seen = boxes.expectBoxes([] { QTest::mouseClick(Form1->ui().BitBtn12, Qt::LeftButton); });
        if (message.isEmpty()) {
            QCOMPARE(seen.size(), 0);
            QCOMPARE(registers.FirstOperand, 1.0);
            QTest::mouseClick(Form1->ui().BitBtn2, Qt::LeftButton);
            QTest::mouseClick(Form1->ui().BitBtn16, Qt::LeftButton); // =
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
