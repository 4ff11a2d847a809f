// The help window driven through its keys: the guide's 61 lines exactly, the read-only view that
// fills the window, wraps and shows no scroll bars, selection, and Esc through the hidden button.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "forms/FontStandIn.h"
#include "tests/support/DataRow.h"
#include "windows/Unit2.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

using namespace lorven;

namespace {

// The guide as the user reads it, line by line: \t is a tab; lines 50 and 57 end with a space.
const char* const guideLines[] = {
    "", // 1
    "Справка по программе «Мирвалон».", // 2
    "", // 3
    "Программа “Zentor” предназначена для решения различных математических задач.", // 4
    "", // 5
    "Функции программы.", // 6
    "", // 7
    "1.\tВычисление арифметических функций таких как «+ - сложение, - - вычитание, * - умножение, / - деление».", // 8
    "2.\tнахождение процентов от числа.", // 9
    "3.\tрешение квадратных уравнений.", // 10
    "4.\tрешение трегонометрических функций.", // 11
    "5.\tнахождение Факториала от числа.", // 12
    "6.\tперевод чисел с десятичной системы в двоичную.", // 13
    "7.\tвозведение числа в степень.", // 14
    "8.\tнахождение корня квадратного из числа.", // 15
    "9.\tработа с памятью.", // 16
    "", // 17
    "Горячие клавиши.", // 18
    "", // 19
    "1.\tцифры от 0 до 9;", // 20
    "2.\tарифметические знаки «+ - плюс, - - минус, * - умножить, / - разделить».", // 21
    "3.\tf1 - справка.", // 22
    "4.\tF2 - извлечь корень квадратный.", // 23
    "5.\tF3 - вызывает функцию решения квадратных уравнений.", // 24
    "6.\t«^» - «крышка» - знак степени.", // 25
    "7.\t«=» - «равно» - энтер.", // 26
    "8.\t«Escape» - очистить поле калькулятора.", // 27
    "9.\t«!» - «Восклецательный знак» - знак факториала.", // 28
    "10.\t«F5» - добавить в ячейку памяти 1 (таких ячеек 3).", // 29
    "11.\t«F6» - добавить в ячейку памяти 2.", // 30
    "12.\t«F7» - добавить в ячейку памяти 3.", // 31
    "13.\t«shift+F5» - извлечь из ячейки памяти 1.", // 32
    "14.\t«shift+F5» - извлечь из ячейки памяти 1.", // 33
    "15.\t15. «shift+F6» - извлечь из ячейки памяти 2.", // 34
    "16.\t«shift+F7» - извлечь из ячейки памяти 3.", // 35
    "17. F9 - найти синус.", // 36
    "18. shift+F9 - найти арксинус.", // 37
    "19. f10 - найти косинус.", // 38
    "20. shift+F10 - найти арккосинус.", // 39
    "21. F11 - найти тангенс.", // 40
    "22. shift+F11 - найти арктангенс.", // 41
    "23. F12 - найти котангенс.", // 42
    "", // 43
    "Особенности работы.", // 44
    "", // 45
    "Если нам нужно посчитать дробное число, тогда вместо точки пишем запятую - «,».", // 46
    "Если мы считаем процент от числа, например 120, тогда пишем так: 120 дальше знак процента «%» и жмём энтер.", // 47
    "Если мы возводим число в степень, тогда пишем так: 2^3 и жмём энтер.", // 48
    "Для извлечения корня квадратного из числа, например 625, пишем так - 625 и нажимаем F2.", // 49
    "Для решения квадратных уравнений: нажимаем F3 и перед нами открывается окошко с полями для ввода коэффициентов, ", // 50
    "например нам нужно решить уравнение вида:", // 51
    "X^2 +5x +6 =0", // 52
    "Мы вводим в соответствующие поля 1 5 6 - и нажимаем энтер, в поле результат будут корни нашего уравнения в нашем "
    "случае: -2 -", // 53
    "3.", // 54
    "Для нахождения тригонометрических функций, например нам нужно найти «Синус 45» - пишем 45 и вызываем нужный пункт "
    "меню.", // 55
    "Аналогично поступаем с остальными функциями.", // 56
    "Для вычисления факториала, например факториал 5, нужно написать 5 и в меню выбрать соответствующий пункт, нажать "
    "энтер и ", // 57
    "ещё раз нажать энтер\".", // 58
    "", // 59
    "Все пожилания принимаются на адрес:", // 60
    "lorven-feedback@example.org", // 61
};

} // namespace

// Each test starts a new program with the help window already open and active, and reads the guide
// from RichEdit1. The array guideLines above is the reference for the text; tests that press keys
// compare against it again afterwards to show that nothing was altered.
class HelpWindowTest : public QObject {
    Q_OBJECT

    Program project;
    BoxWatch boxes;

    // Looked up on every call instead of being kept, since each test has a new program and so a
    // new view.
    QTextEdit* view() { return named<QTextEdit>(programWindow("Form2"), "RichEdit1"); }

    // Opens the window through its action and reports whether it became active, which the key
    // tests depend on.
    bool openWindow()
    {
        named<QAction>(mainWindow(), "N21")->trigger();
        return waitActive(programWindow("Form2"));
    }

    // Collects one entry per text block, that is, per paragraph. Wrapping splits a paragraph only
    // in the layout, so the count stays 61 at any window width.
    QStringList shownLines()
    {
        QStringList lines;
        for (QTextBlock block = view()->document()->begin(); block.isValid(); block = block.next())
            lines << block.text();
        return lines;
    }

    QStringList expectedLines()
    {
        QStringList lines;
        // The array holds UTF-8 bytes, so they are decoded before being compared with the view's
        // text.
        for (const char* line : guideLines)
            lines << QString::fromUtf8(line);
        return lines;
    }

private slots:
    void init()
    {
        project.start();
        // A failure here makes QTest skip the test body, so no test goes on without its window.
        QVERIFY(openWindow());
    }
    void cleanup() { endProgram(project, boxes); }

    void the_guide_holds_its_61_lines_exactly()
    {
        const QStringList expected = expectedLines();
        // Checks the reference array itself. Some long lines are written as two adjacent literals,
        // which the compiler joins; a comma forgotten between two entries would join them just as
        // silently, and this count would drop to 60.
        QCOMPARE(expected.size(), 61);
        const QStringList shown = shownLines();
        // Both counts have to hold before the loop below indexes the two lists up to 60.
        QCOMPARE(shown.size(), 61);
        // Compares line by line so that a failure names the line, counted from 1 as in the array's
        // comments. Both texts enter the message through a single arg call, so a percent sign
        // followed by a digit in one of them would not be taken for a placeholder.
        for (int line = 0; line < 61; ++line)
            QVERIFY2(shown[line] == expected[line],
                qPrintable(
                    QStringLiteral("line %1: '%2' instead of '%3'").arg(line + 1).arg(shown[line], expected[line])));
        // Plain paragraphs: no formatting of their own.
        for (QTextBlock block = view()->document()->begin(); block.isValid(); block = block.next()) {
            // A weight of 0 is accepted as well as Normal, since it means that none was set.
            QVERIFY(!block.charFormat().fontWeight() || block.charFormat().fontWeight() == QFont::Normal);
            QVERIFY(!block.charFormat().fontItalic());
        }
        // The paragraphs are joined by 60 line breaks with none after the last line.
        QCOMPARE(view()->toPlainText(), expected.join(u'\n'));
    }

    void the_view_fills_the_window_and_follows_its_size()
    {
        // The view's geometry is given in its parent's coordinates, so equality with the parent's
        // rect means that it starts at 0,0 and leaves no margin on any side.
        QCOMPARE(view()->geometry(), named<QWidget>(programWindow("Form2"), "centralwidget")->rect());
        QCOMPARE(named<QWidget>(programWindow("Form2"), "centralwidget")->geometry(), programWindow("Form2")->rect());
        programWindow("Form2")->resize(900, 300);
        // The new size may reach the view only with later events, so the comparison is retried
        // until it holds or times out.
        QTRY_COMPARE(view()->size(), QSize(900, 300));
        QCOMPARE(view()->font().pixelSize(), 11);
        QCOMPARE(view()->tabStopDistance(), 48.0); // half an inch at 96 dots per inch, as in a rich-text view
        QCOMPARE(view()->font().family(), drawnFontFamily(QStringLiteral("MS Sans Serif")));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view());
        // Has to be checked before the next line uses the pointer, which is null when no
        // accessible interface exists for the view.
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Руководство пользователя"));
    }

    void long_lines_wrap_and_no_scroll_bar_shows()
    {
        QCOMPARE(view()->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The policy states the intent and this the outcome; both are checked, for the bars are
        // separate widgets with a visibility of their own.
        QVERIFY(!view()->verticalScrollBar()->isVisible());
        QVERIFY(!view()->horizontalScrollBar()->isVisible());
        // The text is taller than the window, yet no bar shows; the document is as wide as the view.
        QVERIFY(view()->document()->size().height() > view()->viewport()->height());
        // The document's width is a floating-point value and the viewport's a whole number of
        // pixels, hence the rounding.
        QCOMPARE(qRound(view()->document()->textWidth()), view()->viewport()->width());
        // A narrower window forces a new layout; the document's width has to follow before the
        // wrapped lines are counted.
        programWindow("Form2")->resize(400, 480);
        QTRY_COMPARE(qRound(view()->document()->textWidth()), view()->viewport()->width());
        // Line 53, the longest, wraps onto more than one line of the view.
        const QTextBlock longest = view()->document()->findBlockByNumber(52);
        // Counts the layout's lines within one block. The block number is 52 because blocks are
        // numbered from 0.
        QVERIFY(longest.layout()->lineCount() > 1);
        QVERIFY(!view()->verticalScrollBar()->isVisible());
    }

    // Each row fills one of the two columns: a key sequence, or characters to type. The test sends
    // whichever is not empty.
    void typing_changes_nothing_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("text");
        dataRow("letters", QKeySequence(), "абв xyz");
        dataRow("Enter", QKeySequence(Qt::Key_Return), "");
        dataRow("Backspace", QKeySequence(Qt::Key_Backspace), "");
        dataRow("Delete", QKeySequence(Qt::Key_Delete), "");
        dataRow("Tab", QKeySequence(Qt::Key_Tab), "");
        // Cut, paste and undo use the platform's standard keys, so the rows hold wherever the test
        // runs.
        dataRow("cut", QKeySequence(QKeySequence::Cut), "");
        dataRow("paste", QKeySequence(QKeySequence::Paste), "");
        dataRow("undo", QKeySequence(QKeySequence::Undo), "");
    }
    void typing_changes_nothing()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, text);
        QCOMPARE(QApplication::activeWindow(), programWindow("Form2"));
        QCOMPARE(QApplication::focusWidget(), view());
        // Gives the paste row something to insert; with an empty clipboard it would pass even in
        // an editable view.
        QApplication::clipboard()->setText(QStringLiteral("вставка"));
        view()->selectAll(); // a selection that a key would replace in an editable view
        const QList<SeenBox> seen = boxes.expectBoxes([&] {
            if (!keys.isEmpty())
                QTest::keySequence(view(), keys);
            for (QChar character : text) // typed as a keyboard layout would deliver it
                QTest::sendKeyEvent(QTest::Click, view(), Qt::Key_unknown, QString(character), Qt::NoModifier);
        });
        // Keys that do nothing must not bring up a message either. Running them as a watched
        // action reports such a box here.
        QCOMPARE(seen.size(), 0);
        QCOMPARE(shownLines(), expectedLines());
        QVERIFY(programWindow("Form2")->isVisible());
        // The view is the only control that takes the focus: the hidden button never gets it.
        QCOMPARE(QApplication::focusWidget(), view());
    }

    void the_caret_moves_and_text_can_be_selected()
    {
        QCOMPARE(QApplication::focusWidget(), view());
        QVERIFY(view()->isReadOnly());
        QTest::keySequence(view(), QKeySequence::MoveToEndOfDocument);
        // The character count includes the end mark of the last paragraph, so the last caret
        // position is one less. An empty document has a count of 1 and the single position 0.
        QCOMPARE(view()->textCursor().position(), view()->document()->characterCount() - 1);
        // Selects back to the start of the line as displayed, so the expected text relies on the
        // address fitting on one line of the view.
        QTest::keySequence(view(), QKeySequence::SelectStartOfLine);
        QCOMPARE(view()->textCursor().selectedText(), QStringLiteral("lorven-feedback@example.org"));
        QTest::keySequence(view(), QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("lorven-feedback@example.org"));
        QTest::keySequence(view(), QKeySequence::SelectAll);
        // In selectedText each paragraph break is a single character, so the length of the
        // selection equals the distance between the first and the last caret position.
        QCOMPARE(view()->textCursor().selectedText().size(), view()->document()->characterCount() - 1);
    }

    void esc_closes_the_window_wherever_the_caret_stands_data()
    {
        // Zero or more is a position in the document; a negative value -n means the fourth
        // character of line n. For -30 the test finds block 29 and adds 3 to its start.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("selected");
        dataRow("at the start", 0, 0);
        dataRow("in line 30", -30, 0);
        dataRow("at the end", -61, 0);
        dataRow("over a selection", -8, 12);
    }
    void esc_closes_the_window_wherever_the_caret_stands()
    {
        QFETCH(int, position);
        QFETCH(int, selected);
        // This is a copy of the view's cursor; moving it changes nothing on screen until
        // setTextCursor hands it back.
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(
            position >= 0 ? position : view()->document()->findBlockByNumber(-position - 1).position() + 3);
        // KeepAnchor leaves the start where it is, so the move spans a selection; with 0 the caret
        // just stays.
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, selected);
        view()->setTextCursor(cursor);
        QCOMPARE(QApplication::activeWindow(), programWindow("Form2"));
        QCOMPARE(QApplication::focusWidget(), view());
        QTest::keyClick(view(), Qt::Key_Escape);
        QVERIFY(!programWindow("Form2")->isVisible());
        // Esc closes the help window alone and the program goes on.
        QVERIFY(mainWindow()->isVisible());
        // F1 shows it again, with the same text.
        QVERIFY(waitActive(mainWindow()));
        // The key goes to whatever holds the focus in the main window, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(programWindow("Form2")->isVisible());
        // A window becomes active some time after it is shown, so this is retried while visibility
        // is checked at once.
        QTRY_COMPARE(QApplication::activeWindow(), programWindow("Form2"));
        QCOMPARE(shownLines(), expectedLines());
    }

    void the_hidden_button_carries_the_close_action()
    {
        QPushButton* button = named<QPushButton>(programWindow("Form2"), "Button1");
        // The button has to exist although it is hidden, because Esc closes the window through it.
        QVERIFY(!button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Button1"));
        // A hidden widget keeps its geometry. The centre, at 349,244, is the point probed below.
        QCOMPARE(button->geometry(), QRect(312, 232, 75, 25));
        // The mouse finds the view where the button would stand.
        QVERIFY(
            named<QWidget>(programWindow("Form2"), "centralwidget")->childAt(button->geometry().center()) != button);
        // click() works on a hidden button as long as it is enabled, so the action can be tested
        // without the key.
        button->click(); // what Esc runs
        QVERIFY(!programWindow("Form2")->isVisible());
    }

    void showing_the_window_twice_leaves_it_open_once()
    {
        // init has already opened the window, so this is the second showing.
        named<QAction>(mainWindow(), "N21")->trigger();
        QVERIFY(programWindow("Form2")->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().count(programWindow("Form2")), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); // F1 in this window leaves it in front
        QTRY_COMPARE(QApplication::activeWindow(), programWindow("Form2"));
        QCOMPARE(shownLines(), expectedLines());
    }
};

// Creates the QApplication and runs the private slots. The moc output is included below because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
