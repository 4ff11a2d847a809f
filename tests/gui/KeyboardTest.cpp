// The main window worked from the keyboard: the key map typed into the display, where the focus must
// be for it to work, the menu's shortcut keys whichever control has the focus, held keys, and the error
// box of a command that faults from a key.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "tests/support/DataRow.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cmath>

using namespace lorven;

namespace {

// The key that produces a character on a keyboard, for the key event that carries it.
Qt::Key keyFor(QChar character)
{
    // These four characters get their named keys before the general ASCII branch below can see
    // them; '\r' becomes Key_Return, the main Enter key, and not the keypad's Key_Enter.
    switch (character.unicode()) {
    case u'\r': return Qt::Key_Return;
    case u'\x1b': return Qt::Key_Escape;
    case u'\b': return Qt::Key_Backspace;
    case u' ': return Qt::Key_Space;
    default: break;
    }
    // asciiToKey takes a plain char, so only code units below 0x80 go to it and the cast loses
    // nothing.
    if (character.unicode() < 0x80)
        return QTest::asciiToKey(char(character.unicode()));
    // Qt's key code for a letter is the code point of its capital, so 'ж' and 'Ж' both give 0x416.
    // Upper and lower case differ only in the text that the key event carries.
    return Qt::Key(character.toUpper().unicode());
}

// Counts the key presses that reach a control marked as repeated by a held key.
class AutoRepeatCounter final : public QObject {
public:
    // Starts at 0 with a new counter object, so one counter serves one held key.
    int repeated = 0;

protected:
    // As an installed filter this runs before the watched control handles the event, so it sees
    // the presses whatever the control then does with them.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested first because paint, focus and other events pass through the same
        // filter, and the cast holds only for key events.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat())
            ++repeated;
        // False passes the event on to the control. True would swallow it, and the command under
        // test would not run.
        return false;
    }
};

} // namespace

// Qt Test calls init and cleanup around each test function and each data row, so a row begins with
// a newly started program and an empty display. A function ending in _data fills the table, and
// its partner reads one row by column name with QFETCH. A failed QVERIFY or QCOMPARE normally
// returns only from the function it stands in: after a failure inside type, hold or chooseFromMenu
// the calling test runs on, with the failure already recorded.
class KeyboardTest : public QObject {
    Q_OBJECT

    Program project;
    // Shared by the rows of the whole run. cleanup empties it after each row, so a box that no
    // test asked for fails the row in which it appeared.
    BoxWatch boxes;

    // The display is looked up at each call instead of being kept in a member, since the program
    // is started and reset around each row.
    QString display() { return named<QLineEdit>(mainWindow(), "Edit1")->text(); }

    // The pending operator and the first operand as the user reads them: Esc, 2 and Enter apply the
    // operator to the first operand and 2; with no operator typed yet, Enter shows the last result (0).
    static QString shownAfterEscTwoEnter(const QString& pending, double first)
    {
        // The typed 2 is the second operand throughout. A first operand of 12 gives 14, 10, 24 and
        // 6 for the four basic operators; "^" squares the first operand, and "%" takes 2 percent
        // of it, so 120 gives 2.4.
        const QHash<QString, double> results{{"", 0}, {"+", first + 2}, {"-", first - 2}, {"*", first * 2},
            {"/", first / 2}, {"^", first * first}, {"%", first / 100 * 2}};
        // Fifteen significant digits hide binary rounding, and the point becomes the separator in
        // force at the moment of the call: 2.4 reads "2,4" under a comma. An operator that is not
        // in the table gives 0, the same as no operator.
        return QString::number(results.value(pending), 'g', 15)
            .replace(u'.', QString::fromStdString(DecimalSeparator()));
    }

    // Types each character as a key press and release on the control that has the focus, as a
    // keyboard does.
    void type(const QString& characters)
    {
        for (QChar character : characters) {
            // The focus is asked for again before each character, because a command may move it. A
            // pointer taken before the loop could send keys where a real keyboard would not.
            QWidget* focused = QApplication::focusWidget();
            // Null when no widget of the program has the focus, for instance while its window is
            // not active.
            QVERIFY(focused);
            // The event carries the character as its text and no modifier, even for a capital or a
            // sign typed with Shift. "z" and "Z" therefore arrive with the same key code and
            // differ only in the text.
            QTest::sendKeyEvent(QTest::Click, focused, keyFor(character), QString(character), Qt::NoModifier);
        }
    }

    // A key held down: one press, then presses marked as auto-repeated, then the release.
    void hold(QChar character, int repeats)
    {
        // The target is taken once for the whole hold, unlike in type, so the press, the repeats
        // and the release reach the same control.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        const Qt::Key key = keyFor(character);
        QTest::simulateEvent(focused, true, key, Qt::NoModifier, QString(character), false);
        // repeats counts only the presses after the first, so the command runs repeats + 1 times:
        // "5" held with 3 repeats enters 5555.
        for (int i = 0; i < repeats; ++i)
            QTest::simulateEvent(focused, true, key, Qt::NoModifier, QString(character), true);
        // One release ends the hold; there are no releases between the repeats.
        QTest::simulateEvent(focused, false, key, Qt::NoModifier, QString(character), false);
    }

    // A click as the window system delivers it: press and release go to the window under the pointer,
    // which hands them to its widget (a press sent to a menu directly, past its window, closes the menu
    // on Qt 6.8). No hover first: the click itself must open a submenu.
    static void clickAt(QWidget* widget, QPoint point)
    {
        // A top-level widget has a window handle only once its native window exists, so the widget
        // must have been shown before it is clicked.
        QWindow* window = widget->window()->windowHandle();
        QVERIFY(window);
        // The point is given in the widget's own coordinates. For the menu bar it is shifted into
        // the main window; an open menu is a window of its own, so there the point stays as it is.
        QTest::mouseClick(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), point));
    }

    // Chooses a menu item with the mouse: the menu bar's title, each submenu, then the item.
    void chooseFromMenu(const QStringList& path)
    {
        QMenuBar* bar = mainWindow()->menuBar();
        // The path holds object names, not captions, and its first name is that of a menu standing
        // in the menu bar.
        auto* menu = mainWindow()->findChild<QMenu*>(path.first());
        QVERIFY(menu);
        // The title's rectangle comes from the bar, in the bar's coordinates, so its centre can go
        // to clickAt unchanged.
        clickAt(bar, bar->actionGeometry(menu->menuAction()).center());
        // The menu opens through the event loop. The next click needs its window, so wait until it
        // is there.
        QTRY_VERIFY(menu->isVisible());
        // Starts at 1 because the first menu is already open. For N3, N6, N7 the loop opens N6 at
        // 1 and clicks N7 at 2.
        for (qsizetype i = 1; i < path.size(); ++i) {
            // All names but the last are submenus and are looked up as QMenu, since the name
            // belongs to the menu object; the last one is a plain QAction.
            if (i + 1 < path.size()) {
                auto* submenu = mainWindow()->findChild<QMenu*>(path[i]);
                QVERIFY(submenu);
                clickAt(menu, menu->actionGeometry(submenu->menuAction()).center());
                QTRY_VERIFY(submenu->isVisible());
                // The next item's rectangle has to be asked of the submenu just opened, as its
                // parent knows nothing of it.
                menu = submenu;
            } else {
                auto* item = mainWindow()->findChild<QAction*>(path[i]);
                QVERIFY(item);
                clickAt(menu, menu->actionGeometry(item).center());
            }
        }
        // Waits until the menus have closed, so that the caller does not check the display or the
        // focus while a popup is still open. A path of one name would leave its menu open and fail
        // here.
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // Changes the separator in a running program. The setting comes first, because the second call
    // takes no argument and has the window show the separator then in force.
    void useSeparator(const QString& separator)
    {
        SetDecimalSeparator(separator.toStdString());
        showSeparatorInMainWindow();
    }

    // Keys go to the main window's display: check that, or a test could pass without testing.
    void expectKeysGoToTheDisplay()
    {
        // The window system grants activation in its own time, and until then the program has no
        // focus widget to compare.
        QVERIFY(waitActive(mainWindow()));
        // An error box or another window left in front would take the keys instead.
        QCOMPARE(QApplication::activeWindow(), mainWindow());
        QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(mainWindow(), "Edit1"));
    }

private slots:
    void init()
    {
        project.start(","); // the test's own setting, whatever the machine's locale
        showSeparatorInMainWindow();
        // This chooses the display within its window; it becomes the program's focus widget once
        // the window is active, which expectKeysGoToTheDisplay waits for.
        named<QLineEdit>(mainWindow(), "Edit1")->setFocus(Qt::OtherFocusReason);
    }
    // Runs after a failed row too. The program is reset before the boxes are read, so a box that
    // appears while it shuts down is counted as well.
    void cleanup()
    {
        project.reset();
        QCOMPARE(boxes.takeUnexpected(), QStringList());
    }

    // start is put into the display directly, keys are typed after it, and shown is the display
    // that results. pending and firstOperand describe what the calculator must hold besides; where
    // pending is empty, firstOperand has no effect on the expected text.
    void the_key_map_runs_the_command_of_each_character_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("pending"); // empty: no operator yet
        QTest::addColumn<double>("firstOperand");

        // The thirteen rows of the map, in order.
        dataRow("z changes the sign", ",", "5", "z", "-5", "", 0.0);
        // The first z reads 2,50 as a number and writes -2,5, so the second gives 2,5 and not the
        // text it began with.
        dataRow("z twice gives the number back", ",", "2,50", "zz", "2,5", "", 0.0);
        dataRow("! takes the factorial", ",", "5", "!", "120", "", 0.0);
        dataRow("digits 1 to 9", ",", "", "123456789", "123456789", "", 0.0);
        // Digits are appended as text, so leading zeros stay.
        dataRow("digit 0", ",", "", "007", "007", "", 0.0);
        dataRow("a digit extends a result", ",", "15", "3", "153", "", 0.0);
        dataRow("comma enters the comma", ",", "", "1,5", "1,5", "", 0.0);
        dataRow("plus keeps the operand", ",", "12", "+", "", "+", 12.0);
        dataRow("minus keeps the operand", ",", "12", "-", "", "-", 12.0);
        dataRow("star keeps the operand", ",", "12", "*", "", "*", 12.0);
        dataRow("slash keeps the operand", ",", "12", "/", "", "/", 12.0);
        // Enter leaves the operator and the first operand in place: after 12+3 gives 15, Esc, 2
        // and Enter give 14.
        dataRow("Enter evaluates", ",", "", "12+3\r", "15", "+", 12.0);
        dataRow("Esc clears", ",", "123", "\x1b", "", "", 0.0);
        dataRow("caret keeps the operand", ",", "2", "^", "", "^", 2.0);
        dataRow("percent keeps the operand", ",", "120", "%", "", "%", 120.0);

        // Whole calculations typed.
        dataRow("7/2 Enter", ",", "", "7/2\r", "3,5", "/", 7.0);
        dataRow("6*7 Enter", ",", "", "6*7\r", "42", "*", 6.0);
        dataRow("9-4 Enter", ",", "", "9-4\r", "5", "-", 9.0);
        dataRow("2^10 Enter", ",", "", "2^10\r", "1024", "^", 2.0);
        dataRow("120%15 Enter", ",", "", "120%15\r", "18", "%", 120.0);
        // The star takes the displayed 5 as its first operand, so 4 and Enter give 20 and the
        // later check with 2 gives 10.
        dataRow("a result chained", ",", "", "2+3\r*4\r", "20", "*", 5.0);
        // The string is written in two pieces because a hex escape takes in the hex digits that
        // follow it: "\x1b3" would be one character. Esc removes only the 7, so the 3 completes
        // 5+3.
        dataRow("Esc keeps the pending operator", ",", "",
            "5+7\x1b"
            "3\r",
            "8", "+", 5.0);
        dataRow("z on the second operand", ",", "", "12+3z\r", "9", "+", 12.0);
        // The factorial acts on the 3 alone, giving 6, and 2+6 is 8; the pending sum is not
        // touched.
        dataRow("! on the second operand", ",", "", "2+3!\r", "8", "+", 2.0);

        // The point key follows the decimal separator.
        dataRow("point does nothing under a comma", ",", "", "1.5", "15", "", 0.0);
        dataRow("point enters the point under a point", ".", "", "1.5", "1.5", "", 0.0);
        dataRow("comma enters the point under a point", ".", "", "1,5", "1.5", "", 0.0);
        dataRow("a sum typed under a point", ".", "", "1.5+1\r", "2.5", "+", 1.5);

        // Every other character does nothing.
        dataRow("capital Z", ",", "5", "Z", "5", "", 0.0);
        // The equals sign runs nothing as a key, so the 3 stays on the display and 12+ is still
        // waiting.
        dataRow("equals sign", ",", "", "12+3=", "3", "+", 12.0);
        dataRow("Backspace", ",", "123", "\b", "123", "", 0.0);
        dataRow("space", ",", "12", " ", "12", "", 0.0);
        dataRow("Latin letters", ",", "12", "aAeExXqQ", "12", "", 0.0);
        // These characters take the last branch of keyFor, being outside ASCII.
        dataRow("Cyrillic letters", ",", "12", "жЖяЯёЁ", "12", "", 0.0);
        dataRow("other punctuation", ",", "12", "()[]#&'\"<>?;:_~|@$", "12", "", 0.0);
    }
    void the_key_map_runs_the_command_of_each_character()
    {
        QFETCH(QString, separator);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, pending);
        QFETCH(double, firstOperand);
        useSeparator(separator);
        // The display is read-only, which stops the user's editing but not setText.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(start);
        expectKeysGoToTheDisplay();
        type(keys);
        QCOMPARE(display(), shown);
        QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(mainWindow(), "Edit1")); // no key moved the focus
        // The operator and first operand are not on the display, so they are checked by what they
        // do: clear, enter 2, evaluate. For 120%15 this shows 2,4.
        typeIntoMainDisplay(QStringLiteral("C2="));
        // Compared before the comma is put back, since the expected text is written with the
        // current separator: the row 1.5+1 expects "3.5" here.
        QCOMPARE(display(), shownAfterEscTwoEnter(pending, firstOperand));
        // A failed comparison above returns before this line; init sets the comma again for the
        // next row in any case.
        useSeparator(",");
    }

    void keys_reach_the_key_map_when_the_window_itself_has_the_focus()
    {
        QVERIFY(waitActive(mainWindow()));
        // Leaves the window active with no focused control, which is why type, needing a focus
        // widget, cannot be used below.
        named<QLineEdit>(mainWindow(), "Edit1")->clearFocus();
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(QApplication::activeWindow(), mainWindow());
        // The keys go straight to the window. If a character were handled twice on its way, the
        // first operand would read 1122 instead of 12.
        for (QChar character : QStringLiteral("12+3\r"))
            QTest::sendKeyEvent(QTest::Click, mainWindow(), keyFor(character), QString(character), Qt::NoModifier);
        QCOMPARE(display(), QStringLiteral("15")); // each character ran once
    }

    // The expected texts build on one another, each column starting from the display left by the
    // one before. For the sign change 5 becomes -5, 5, -5 and, with the typed digit, -52.
    void after_a_click_on_a_button_the_keys_go_to_that_button_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("afterClick");
        QTest::addColumn<QString>("afterEnter");
        QTest::addColumn<QString>("afterSpace");
        QTest::addColumn<QString>("wayBack");
        QTest::addColumn<QString>("afterTyping2");
        dataRow("5, back by a click on the display", "BitBtn5", "", "5", "55", "555", "click", "5552");
        // BitBtn20 is the last button in the Tab order, so one Tab leads round to the display;
        // from BitBtn1, the first, one Shift+Tab does.
        dataRow("sign change, back by Tab", "BitBtn20", "5", "-5", "5", "-5", "tab", "-52");
        dataRow("1, back by Shift+Tab", "BitBtn1", "", "1", "11", "111", "backtab", "1112");
        dataRow("clear, back by a click on the display", "BitBtn17", "7", "", "", "", "click", "2");
    }
    void after_a_click_on_a_button_the_keys_go_to_that_button()
    {
        QFETCH(QString, button);
        QFETCH(QString, start);
        QFETCH(QString, afterClick);
        QFETCH(QString, afterEnter);
        QFETCH(QString, afterSpace);
        QFETCH(QString, wayBack);
        QFETCH(QString, afterTyping2);
        auto* pushButton = mainWindow()->findChild<QPushButton*>(button);
        QVERIFY(pushButton);
        named<QLineEdit>(mainWindow(), "Edit1")->setText(start);
        // Confirms that the display has the focus beforehand, so the check after the click shows
        // that the click moved it.
        expectKeysGoToTheDisplay();

        QTest::mouseClick(pushButton, Qt::LeftButton);
        QCOMPARE(display(), afterClick);
        QCOMPARE(QApplication::focusWidget(), pushButton);
        QCOMPARE(QApplication::activeWindow(), mainWindow());

        // The key map is silent: digits, operators, Esc and the rest change nothing.
        type(QStringLiteral("12+z!,\x1b"));
        // The typed characters included Esc, which would have emptied the display had the key map
        // been listening.
        QCOMPARE(display(), afterClick);
        // No operator was kept: "=" on the emptied display shows the last result, 0.
        QCOMPARE(equalsOnEmptyDisplay(), QStringLiteral("0"));
        // Enter and the space bar press the focused button again.
        QTest::keyClick(pushButton, Qt::Key_Return);
        // The step goes on from the text after the click, so the check of "=" just before has to
        // leave the display as it found it.
        QCOMPARE(display(), afterEnter);
        QTest::keyClick(pushButton, Qt::Key_Space);
        QCOMPARE(display(), afterSpace);

        if (wayBack == "click")
            QTest::mouseClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::LeftButton);
        else if (wayBack == "tab")
            QTest::keyClick(pushButton, Qt::Key_Tab);
        else
            QTest::keyClick(pushButton, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(mainWindow(), "Edit1"));
        // Qt selects a line edit's text when Tab brings the focus, yet the digit must be added at
        // the end and not replace the selection.
        type(QStringLiteral("2"));
        QCOMPARE(display(), afterTyping2);
    }

    void shortcut_keys_work_whichever_control_has_the_focus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("shown");
        // Angles are in degrees in both directions: F9 on 30 gives 0,5 and Shift+F9 on 1 gives 90.
        // The results use the comma that init sets.
        const struct {
            const char* shortcut;
            const char* start;
            const char* shown;
        } rows[] = {
            {"F2", "625", "25"},
            {"F9", "30", "0,5"},
            {"F10", "60", "0,5"},
            {"F11", "45", "1"},
            {"F12", "45", "1"},
            {"Shift+F9", "1", "90"},
            {"Shift+F10", "-1", "180"},
            {"Shift+F11", "1", "45"},
        };
        // Crosses the eight shortcuts with two focus places, the display and a button, for sixteen
        // rows. The control is part of the row's name, which keeps the names distinct.
        for (const char* focus : {"Edit1", "BitBtn16"})
            for (const auto& row : rows)
                QTest::addRow("%s with %s focused", row.shortcut, focus)
                    << QString::fromLatin1(focus) << QKeySequence(QString::fromLatin1(row.shortcut))
                    << QString::fromLatin1(row.start) << QString::fromUtf8(row.shown);
    }
    void shortcut_keys_work_whichever_control_has_the_focus()
    {
        QFETCH(QString, focus);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, start);
        QFETCH(QString, shown);
        auto* control = mainWindow()->findChild<QWidget*>(focus);
        QVERIFY(control);
        // The focus widget stays null until the window is active, so this comes before the focus
        // is set and checked.
        QVERIFY(waitActive(mainWindow()));
        control->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        named<QLineEdit>(mainWindow(), "Edit1")->setText(start);
        // The keys are sent to the focused control and not to the menu's action, so the shortcut
        // itself has to be found from there.
        QTest::keySequence(control, shortcut);
        QCOMPARE(display(), shown);
        QCOMPARE(QApplication::focusWidget(), control); // a shortcut does not move the focus
    }

    void memory_keys_store_and_recall_each_cell_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("cell"); // 1 to 3: F5/Shift+F5, F6/Shift+F6, F7/Shift+F7
        for (const char* focus : {"Edit1", "BitBtn3"})
            for (int cell = 1; cell <= 3; ++cell)
                QTest::addRow("M%d with %s focused", cell, focus) << QString::fromLatin1(focus) << cell;
    }
    void memory_keys_store_and_recall_each_cell()
    {
        QFETCH(QString, focus);
        QFETCH(int, cell);
        // cells and keys run in parallel and are indexed by cell - 1: cell 2 is Edit3 with F6 and
        // Shift+F6.
        QLineEdit* cells[] = {named<QLineEdit>(mainWindow(), "Edit2"), named<QLineEdit>(mainWindow(), "Edit3"),
            named<QLineEdit>(mainWindow(), "Edit4")};
        const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7};
        auto* control = mainWindow()->findChild<QWidget*>(focus);
        QVERIFY(waitActive(mainWindow()));
        control->setFocus(Qt::MouseFocusReason);
        // Each cell gets a text of its own, so that a store into the wrong cell shows up, and
        // shows which cell it was.
        for (int other = 0; other < 3; ++other)
            cells[other]->setText(QStringLiteral("kept %1").arg(other + 1));

        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("1,07150860718627E301"));
        QTest::keyClick(control, keys[cell - 1]);
        // For cell 2 the three texts must be "kept 1", the stored number and "kept 3".
        for (int other = 0; other < 3; ++other)
            QCOMPARE(cells[other]->text(),
                other == cell - 1 ? QStringLiteral("1,07150860718627E301") : QStringLiteral("kept %1").arg(other + 1));
        QCOMPARE(display(), QStringLiteral("1,07150860718627E301")); // storing leaves the display

        // A different text, so that a recall which did nothing, or one which appended, could not
        // pass.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("999"));
        QTest::keyClick(control, keys[cell - 1], Qt::ShiftModifier);
        QCOMPARE(display(), QStringLiteral("1,07150860718627E301")); // replaced whole, not appended
        // A second recall would give something else if the first had emptied or changed the cell.
        QTest::keyClick(control, keys[cell - 1], Qt::ShiftModifier);
        QCOMPARE(display(), QStringLiteral("1,07150860718627E301")); // the cell keeps its text
        QCOMPARE(QApplication::focusWidget(), control);
    }

    void memory_cells_start_empty_and_an_empty_cell_empties_the_display()
    {
        QVERIFY(waitActive(mainWindow()));
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) {
            // The display is filled before each recall; otherwise an empty result would prove
            // nothing.
            named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("12"));
            QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), key, Qt::ShiftModifier);
            QCOMPARE(display(), QString());
        }
        // Storing an empty display empties a cell.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("5"));
        // The cell first gets a 5, so that storing the empty display has something to remove.
        QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::Key_F6);
        named<QLineEdit>(mainWindow(), "Edit1")->clear();
        QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::Key_F6);
        // Fills the display again, so that the recalled emptiness is seen to replace a text.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("5"));
        QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(display(), QString());
    }

    // path lists object names from the menu bar inwards, the form chooseFromMenu expects.
    void menu_items_run_the_functions_and_leave_the_focus_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("shown");
        const QStringList trigonometry{"N3", "N6"};
        // The inverse cotangent of -1 is expected as 135 and not -45, and 13! as 6227020800, a
        // number too large for 32 bits.
        const struct {
            QStringList path;
            const char* start;
            const char* shown;
        } rows[] = {
            {{"N3", "N4"}, "625", "25"},
            {trigonometry + QStringList{"N7"}, "30", "0,5"},
            {trigonometry + QStringList{"N8"}, "60", "0,5"},
            {trigonometry + QStringList{"N9"}, "45", "1"},
            {trigonometry + QStringList{"N10"}, "90", "0"},
            {trigonometry + QStringList{"N12"}, "1", "90"},
            {trigonometry + QStringList{"N13"}, "-1", "180"},
            {trigonometry + QStringList{"N14"}, "1", "45"},
            {trigonometry + QStringList{"N15"}, "-1", "135"},
            {{"N3", "N11"}, "13", "6227020800"},
        };
        // Rows are named after the last name of the path, as in "N7 with Edit1 focused".
        for (const char* focus : {"Edit1", "BitBtn9"})
            for (const auto& row : rows)
                QTest::addRow("%s with %s focused", qPrintable(row.path.last()), focus)
                    << row.path << QString::fromLatin1(focus) << QString::fromLatin1(row.start)
                    << QString::fromUtf8(row.shown);
    }
    void menu_items_run_the_functions_and_leave_the_focus()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, focus);
        QFETCH(QString, start);
        QFETCH(QString, shown);
        auto* control = mainWindow()->findChild<QWidget*>(focus);
        QVERIFY(waitActive(mainWindow()));
        control->setFocus(Qt::MouseFocusReason);
        named<QLineEdit>(mainWindow(), "Edit1")->setText(start);
        chooseFromMenu(path);
        QCOMPARE(display(), shown);
        // An open menu takes the keyboard for itself, and the focus may come back only after
        // further events, hence the retry.
        QTRY_COMPARE(QApplication::focusWidget(), control);
    }

    void memory_items_of_the_menu_store_and_recall()
    {
        QVERIFY(waitActive(mainWindow()));
        // A word and not a number: storing and recalling must move the text as it is, without
        // reading it as a value.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("Ошибка"));
        chooseFromMenu({"N3", "N17", "N18", "M31"});
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit4")->text(), QStringLiteral("Ошибка"));
        // M31 belongs to cell 3, so the first cell must still be empty.
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit2")->text(), QString());
        // Overwrites the display, so that the word seen at the end can only have come from the
        // cell.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("1"));
        chooseFromMenu({"N3", "N17", "N19", "M32"});
        QCOMPARE(display(), QStringLiteral("Ошибка"));
    }

    void a_held_key_repeats_its_command_data()
    {
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("shown");
        dataRow("a digit", "", "5", 3, "5555");
        // The first operand stays 12 and is added to the displayed result at each press: 12+3,
        // 12+15, 12+27.
        dataRow("Enter repeats the addition", "12+3", "\r", 2, "39"); // 15, 27, 39
        // One press and two repeats make three sign changes, an odd number, so the sign ends
        // reversed.
        dataRow("z three times", "5", "z", 2, "-5");
        dataRow("a key that does nothing", "7", "Z", 4, "7");
    }
    void a_held_key_repeats_its_command()
    {
        QFETCH(QString, typedFirst);
        QFETCH(QString, held);
        QFETCH(int, repeats);
        QFETCH(QString, shown);
        expectKeysGoToTheDisplay();
        // An empty typedFirst types nothing, and the held key then meets an empty display.
        type(typedFirst);
        AutoRepeatCounter counter;
        // Installed only after the first keys are typed and removed right after the hold, so the
        // count covers the held key alone.
        named<QLineEdit>(mainWindow(), "Edit1")->installEventFilter(&counter);
        // Only the first character of held is used, so the column must not be empty.
        hold(held.front(), repeats);
        named<QLineEdit>(mainWindow(), "Edit1")->removeEventFilter(&counter);
        QCOMPARE(counter.repeated, repeats); // the display saw the repetitions as such
        QCOMPARE(display(), shown);
    }

    void a_key_whose_command_faults_shows_one_box_and_leaves_the_display_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QKeySequence>("shortcut"); // empty: the key is typed
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("displayAfter");
        // A default QKeySequence is empty, and the test takes that as the sign to type the keys
        // column instead.
        const QKeySequence typed;
        dataRow("+ on a word", "Ошибка", typed, "+", "'Ошибка' is not a valid floating point value.", "Ошибка");
        dataRow("Enter on a word", "Edit2", typed, "\r", "'Edit2' is not a valid floating point value.", "Edit2");
        dataRow("z on an empty display", "", typed, "z", "'' is not a valid floating point value.", "");
        // 1E400 is well formed but lies above the largest double, about 1.8E308, so the message is
        // about overflow and not about the text.
        dataRow("z beyond the double range", "1E400", typed, "z", "Floating point overflow.", "1E400");
        // The factorial reads its operand as an integer, so a fraction already fails on reading.
        // -3 in the next row can be read, and fails only in the calculation.
        dataRow("! of a fraction", "2,5", typed, "!", "'2,5' is not a valid integer value.", "2,5");
        dataRow("! of a negative count", "-3", typed, "!", "Invalid floating point operation.", "-3");
        // 170! is the last factorial that fits in a double; 171! is beyond its range.
        dataRow("! of 171", "171", typed, "!", "Floating point overflow.", "171");
        dataRow("division by zero from Enter", "", typed, "5/0\r", "Floating point division by zero.", "0");
        // Unlike in the other rows, where the text the command ran on stays, the display is
        // expected to be empty afterwards.
        dataRow("F2 of a negative number", "-4", QKeySequence(Qt::Key_F2), "", "Invalid floating point operation.", "");
        dataRow("F11 of 90", "90", QKeySequence(Qt::Key_F11), "", "Floating point division by zero.", "90");
        dataRow("F12 of 0", "0", QKeySequence(Qt::Key_F12), "", "Floating point division by zero.", "0");
        dataRow(
            "Shift+F9 of 2", "2", QKeySequence(Qt::SHIFT | Qt::Key_F9), "", "Invalid floating point operation.", "2");
    }
    void a_key_whose_command_faults_shows_one_box_and_leaves_the_display()
    {
        QFETCH(QString, start);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, displayAfter);
        named<QLineEdit>(mainWindow(), "Edit1")->setText(start);
        expectKeysGoToTheDisplay();
        // expectBoxes runs the lambda and returns the boxes seen meanwhile, so those boxes are
        // checked here and not reported by cleanup.
        const QList<SeenBox> seen = boxes.expectBoxes([&] {
            if (shortcut.isEmpty())
                type(keys);
            else
                QTest::keySequence(named<QLineEdit>(mainWindow(), "Edit1"), shortcut);
        });
        // Comes before seen[0] is read: with no box the list is empty and the index would be out
        // of range.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("keyboard_test"));
        QCOMPARE(seen[0].text, text);
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QCOMPARE(display(), displayAfter);
        // Afterwards the display has the focus again and the keys work.
        QTRY_COMPARE(QApplication::focusWidget(), named<QLineEdit>(mainWindow(), "Edit1"));
        QCOMPARE(QApplication::activeWindow(), mainWindow());
        // A fresh number and one more key show that the fault left the key map working: 4 must
        // become -4.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("4"));
        type(QStringLiteral("z"));
        QCOMPARE(display(), QStringLiteral("-4"));
    }
};

// Supplies main with a QApplication and runs the private slots. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
