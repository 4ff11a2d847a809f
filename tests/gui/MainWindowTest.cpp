// The main window as the user meets it: start-up, layout, menu, entry, the auxiliary windows and
// the end of the program.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "forms/FontStandIn.h"
#include "tests/support/DataRow.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTest>

using namespace lorven;

// Each row gets its own program: init starts it with a decimal comma, and cleanup ends it whatever
// the result. Only the main window exists at the start, so a test that needs the other three
// either calls makeEveryWindow or triggers the menu item that shows one; before that programWindow
// gives null. Checks on place, size and activation often use the QTRY macros, because the window
// system answers in its own time.
class MainWindowTest : public QObject {
    Q_OBJECT

    Program project;
    // Handed to endProgram together with the program after each row, so the boxes are looked at
    // when the program ends.
    BoxWatch boxes;

    // Finds the display anew at each call, as the program is started again for each row.
    QString display() { return named<QLineEdit>(mainWindow(), "Edit1")->text(); }

private slots:
    void init()
    {
        project.start(","); // the test's own setting, whatever the machine's locale
        showSeparatorInMainWindow();
    }
    void cleanup() { endProgram(project, boxes); }

    void starts_with_only_the_main_window_shown_and_the_display_focused()
    {
        // Checked without waiting, as is the active window below: start has to return with the
        // main window already shown and active.
        QVERIFY(mainWindow()->isVisible());
        // The other three are made when the menu first shows one of them.
        QVERIFY(!programWindow("Form2") && !programWindow("Form3") && !programWindow("Form4"));
        QCOMPARE(QApplication::activeWindow(), mainWindow());
        QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(mainWindow(), "Edit1"));
        QCOMPARE(display(), QString());
        // The registers start with no operator and a last result of 0, which "=" shows.
        QCOMPARE(equalsOnEmptyDisplay(), QStringLiteral("0"));
        for (QLineEdit* cell : {named<QLineEdit>(mainWindow(), "Edit2"), named<QLineEdit>(mainWindow(), "Edit3"),
                 named<QLineEdit>(mainWindow(), "Edit4")}) {
            // The memory cells are line edits that the user does not see; they only hold the
            // stored texts.
            QVERIFY(!cell->isVisible());
            QCOMPARE(cell->text(), QString()); // memory cells start empty
        }
    }

    void windows_are_created_in_order_and_the_main_one_is_the_only_one_that_quits()
    {
        // Without this the three other windows would still be null when they are used below.
        makeEveryWindow();
        QVERIFY(!mainWindow()->keyPreview());
        QVERIFY(programWindow("Form2")->keyPreview() && programWindow("Form3")->keyPreview()
            && programWindow("Form4")->keyPreview());
        // Closed, each of the other windows only hides; the main window ends the program, also while
        // they are shown.
        TForm* const others[] = {programWindow("Form2"), programWindow("Form3"), programWindow("Form4")};
        for (TForm* form : others) {
            form->showForm();
            // The form's name goes into the failure message, since the same check runs for three
            // windows in one function.
            QVERIFY2(!closingEndsTheProgram(form), qPrintable(form->objectName()));
            QVERIFY(!form->isVisible());
            QVERIFY(mainWindow()->isVisible());
        }
        // Shown again on purpose: Qt's usual rule of quitting with the last visible window would
        // not end the program here, so the main window has to do it itself.
        for (TForm* form : others)
            form->showForm();
        QVERIFY(closingEndsTheProgram(mainWindow()));
    }

    void main_window_has_its_caption_place_size_and_colours()
    {
        QCOMPARE(mainWindow()->windowTitle(), QStringLiteral("Лорвен Beta 2.0.4"));
        // frameGeometry includes the title bar and borders, so place and size are those of the
        // whole window on the screen. The window system may apply them late, hence the retry.
        QTRY_COMPARE(mainWindow()->frameGeometry().topLeft(), QPoint(192, 107));
        QTRY_COMPARE(mainWindow()->frameGeometry().size(), QSize(544, 375));
        // grab paints the widget into a picture of its own, so other windows lying over it do not
        // change the colours.
        const QImage picture = mainWindow()->grab().toImage();
        // The window's own surface, beside the buttons, is blue.
        const QPoint background = named<QWidget>(mainWindow(), "centralwidget")->mapTo(mainWindow(), QPoint(500, 150));
        // The point is x 500, y 150 in the central widget. The rightmost buttons end at 384 + 75 =
        // 459 and the display ends at 8 + 40 = 48, so no control covers it.
        QCOMPARE(picture.pixelColor(background), QColor(0, 0, 255));
        // The display is green and read-only, with the large font.
        QVERIFY(named<QLineEdit>(mainWindow(), "Edit1")->isReadOnly());
        // Half the width and 20 of the 40 pixels of height: well inside the frame, and free of
        // text because the display is still empty.
        const QPoint inDisplay
            = named<QLineEdit>(mainWindow(), "Edit1")
                  ->mapTo(mainWindow(), QPoint(named<QLineEdit>(mainWindow(), "Edit1")->width() / 2, 20));
        QCOMPARE(picture.pixelColor(inDisplay), QColor(0, 128, 0));
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->font().pixelSize(), 27);
        QCOMPARE(
            named<QLineEdit>(mainWindow(), "Edit1")->font().family(), drawnFontFamily(QStringLiteral("MS Sans Serif")));
    }

    // "MS Sans Serif" is not installed here: the controls' fonts name an installed font that stands in
    // for it, so that the font database finds it without asking the system for candidates, and that font
    // draws every letter of every caption itself, Cyrillic included, rather than leaving them to fonts
    // found letter by letter.
    void the_forms_font_stand_in_draws_every_caption_itself()
    {
        makeEveryWindow();
        const QString formsFamily = QStringLiteral("MS Sans Serif");
        const QStringList installed = QFontDatabase::families();
        const QString drawn = drawnFontFamily(formsFamily);
        // Installed families are compared without regard to case, as font names may be spelled
        // differently from the form's.
        QVERIFY2(installed.contains(drawn, Qt::CaseInsensitive), qPrintable(drawn));
        QVERIFY(drawn == formsFamily || !installed.contains(formsFamily, Qt::CaseInsensitive));
        // Counts the captions really examined, since the loop below passes over many widgets.
        int checked = 0;
        // The casts give the list one element type, as the main window and the others need not
        // share a declared class.
        for (QWidget* window : {static_cast<QWidget*>(mainWindow()), static_cast<QWidget*>(programWindow("Form2")),
                 static_cast<QWidget*>(programWindow("Form3")), static_cast<QWidget*>(programWindow("Form4"))}) {
            // findChildren searches at all depths, so controls inside panels or other containers
            // are examined too.
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                QString text;
                if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    text = button->text();
                else if (auto* label = qobject_cast<QLabel*>(widget))
                    text = label->text();
                if (text.isEmpty() || widget->font().family() != drawn)
                    continue;
                // A raw font is one physical face without Qt's fallback to other fonts, so a
                // letter missing from it is reported as missing even if the screen would show it.
                const QRawFont face = QRawFont::fromFont(widget->font());
                // A font file of the system's, not the empty boxes drawn when no font is found.
                QVERIFY2(face.isValid() && !face.fontTable("name").isEmpty(), qPrintable(widget->objectName()));
                for (const QChar letter : text) {
                    // Spaces draw nothing, so a face is not held to have a glyph for them.
                    if (!letter.isSpace())
                        QVERIFY2(face.supportsCharacter(letter), qPrintable(widget->objectName() + u' ' + letter));
                }
                ++checked;
            }
        }
        // Guards against a loop that skipped nearly all widgets and so passed without testing. The
        // main window has twenty buttons, so more than twenty also takes captions from elsewhere.
        QVERIFY(checked > 20);
    }

    void controls_stand_where_the_form_puts_them_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("textColour");
        const QColor red(255, 0, 0);
        const QColor black(0, 0, 0);
        // digit marks the number buttons, from which the font size and the text colour of the row
        // are derived.
        struct Row {
            const char* name;
            QRect geometry;
            const char* caption;
            bool digit;
        };
        // Left, top, width and height relative to the parent. Edit3 begins at x -48, partly
        // outside its parent, which does not show because the memory cells are not visible.
        const Row rows[] = {
            {"Edit1", {24, 8, 497, 40}, "", false},
            {"BitBtn1", {24, 240, 75, 25}, "1", true},
            {"BitBtn2", {104, 240, 75, 25}, "2", true},
            {"BitBtn3", {184, 240, 75, 25}, "3", true},
            {"BitBtn4", {24, 208, 75, 25}, "4", true},
            {"BitBtn5", {104, 208, 75, 25}, "5", true},
            {"BitBtn6", {184, 208, 75, 25}, "6", true},
            {"BitBtn7", {24, 176, 75, 25}, "7", true},
            {"BitBtn8", {104, 176, 75, 25}, "8", true},
            {"BitBtn9", {184, 176, 75, 25}, "9", true},
            {"BitBtn10", {24, 280, 75, 25}, "0", true},
            {"BitBtn11", {104, 272, 75, 33}, ",", false},
            {"BitBtn12", {184, 280, 75, 25}, "+", false},
            {"BitBtn13", {288, 272, 75, 25}, "-", false},
            {"BitBtn14", {288, 240, 75, 25}, "*", false},
            {"BitBtn15", {288, 208, 75, 25}, "/", false},
            {"BitBtn16", {384, 272, 75, 25}, "=", false},
            {"BitBtn17", {288, 176, 75, 25}, "Очистить", false},
            {"BitBtn18", {384, 208, 75, 25}, "^", false},
            {"BitBtn19", {384, 240, 75, 25}, "%", false},
            {"Edit2", {48, 144, 121, 21}, "", false},
            {"Edit3", {-48, 160, 121, 21}, "", false},
            {"Edit4", {224, 144, 121, 21}, "", false},
            {"BitBtn20", {232, 176, 75, 25}, "+\\-", false},
        };
        for (const Row& row : rows) {
            // Wrapped in a QByteArray so that the characters are compared; two plain char pointers
            // would be compared by address.
            const bool display = QByteArray(row.name) == "Edit1";
            // Digits are 32 pixels high and red, the display is 27 and black, and the rest, memory
            // cells included, are 11 and black.
            dataRow(row.name, QString::fromLatin1(row.name), row.geometry, QString::fromUtf8(row.caption),
                (row.digit        ? 32
                        : display ? 27
                                  : 11),
                (row.digit ? red : black));
        }
    }
    void controls_stand_where_the_form_puts_them()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(QColor, textColour);
        auto* widget = mainWindow()->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        // Qt settles a widget's final font and palette when it is polished, normally on first
        // showing. The hidden cells have not been through that, so it is asked for here.
        widget->ensurePolished();
        QCOMPARE(widget->geometry(), geometry);
        // pixelSize is -1 for a font set in points, so this also holds the font to a size in
        // pixels, independent of the screen's resolution.
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        // Button text and its colour are checked on buttons only; for the line edits the caption
        // column serves just for the accessible name below.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->palette().color(QPalette::ButtonText), textColour);
            // A QPushButton answers Enter only when autoDefault is on or it is the default button.
            // Outside a dialog autoDefault is off unless set, and the keyboard's Enter on a
            // focused button depends on it.
            QVERIFY2(button->autoDefault(), "Enter on a focused button presses it");
            QVERIFY(!button->isDefault());
        }
        // Screen readers name every control: by its caption, or by what it does where the caption is
        // signs read out one by one.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QVERIFY(accessible);
        const QHash<QString, QString> namedApart{{QStringLiteral("Edit1"), QStringLiteral("Дисплей")},
            {QStringLiteral("BitBtn11"), QStringLiteral("Десятичная запятая")},
            {QStringLiteral("BitBtn20"), QStringLiteral("Сменить знак")}};
        // A control missing from the table falls back to its caption: BitBtn5 must be called "5".
        // Edit2 has neither, so it only has to have some name.
        const QString expectedName = namedApart.value(name, caption);
        if (!expectedName.isEmpty())
            QCOMPARE(accessible->text(QAccessible::Name), expectedName);
        else
            QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
    }

    void resizing_the_window_moves_no_control()
    {
        const QRect before = named<QPushButton>(mainWindow(), "BitBtn16")->geometry();
        mainWindow()->resize(900, 700);
        // Lets the resize be carried out before the positions are read; a layout that moved the
        // controls would do so here.
        QCoreApplication::processEvents();
        QCOMPARE(named<QPushButton>(mainWindow(), "BitBtn16")->geometry(), before);
        // The display is held to the form's own figures as well, as a control that stretched with
        // the window would show in its width.
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->geometry(), QRect(24, 8, 497, 40));
    }

    // Also shows that the memory cells are left out of the Tab order, since their names must not
    // turn up.
    void tab_walks_the_display_and_the_buttons_in_order()
    {
        QStringList visited;
        named<QLineEdit>(mainWindow(), "Edit1")->setFocus();
        // The display, twenty buttons and the display again make 22 stops, so the walk is seen to
        // close into a ring.
        for (int step = 0; step < 22; ++step) {
            // The name is noted before Tab is pressed, so the list begins with the display itself.
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList expected{"Edit1"};
        for (int i = 1; i <= 20; ++i)
            expected << QStringLiteral("BitBtn%1").arg(i);
        expected << "Edit1";
        QCOMPARE(visited, expected);
    }

    // path joins the captions from the menu bar to the item with slashes, so no caption may
    // contain one. M1 stands under both "занести" and "Извлечь"; the object names M11 and M12 tell
    // the two apart.
    void menu_holds_every_item_with_its_caption_and_shortcut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QKeySequence>("shortcut");
        const struct {
            const char* name;
            const char* path;
            const char* shortcut;
        } rows[] = {
            {"N2", "Файл/выход", ""},
            {"N4", "Дополнительные комманды/Извлечь корень квадратный", "F2"},
            {"N5", "Дополнительные комманды/Решить квадратное уравнение", "F3"},
            {"N7", "Дополнительные комманды/Тригонометрические функции/Синус", "F9"},
            {"N8", "Дополнительные комманды/Тригонометрические функции/Косинус", "F10"},
            {"N9", "Дополнительные комманды/Тригонометрические функции/Тангенс", "F11"},
            {"N10", "Дополнительные комманды/Тригонометрические функции/Котангенс", "F12"},
            {"N12", "Дополнительные комманды/Тригонометрические функции/Арксинус", "Shift+F9"},
            {"N13", "Дополнительные комманды/Тригонометрические функции/Арккосинус", "Shift+F10"},
            {"N14", "Дополнительные комманды/Тригонометрические функции/Арктангенс", "Shift+F11"},
            {"N15", "Дополнительные комманды/Тригонометрические функции/Арккотангенс", ""},
            {"N11", "Дополнительные комманды/Факториал числа", ""},
            {"N16", "Дополнительные комманды/Системы счисления", ""},
            {"M11", "Дополнительные комманды/память/занести/M1", "F5"},
            {"M21", "Дополнительные комманды/память/занести/M2", "F6"},
            {"M31", "Дополнительные комманды/память/занести/M3", "F7"},
            {"M12", "Дополнительные комманды/память/Извлечь/M1", "Shift+F5"},
            {"M22", "Дополнительные комманды/память/Извлечь/M2", "Shift+F6"},
            {"M32", "Дополнительные комманды/память/Извлечь/M3", "Shift+F7"},
            {"N21", "Справка/Руководство пользователя", "F1"},
        };
        // The captions are Cyrillic and are read as UTF-8; names and shortcuts are plain Latin
        // text. An empty shortcut gives an empty key sequence, which matches an item that has
        // none.
        for (const auto& row : rows)
            dataRow(row.name, QString::fromLatin1(row.name), QString::fromUtf8(row.path),
                QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    void menu_holds_every_item_with_its_caption_and_shortcut()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QKeySequence, shortcut);
        // Walk the menu bar by captions to the item.
        const QStringList captions = path.split(u'/');
        QList<QAction*> actions = mainWindow()->menuBar()->actions();
        QAction* found = nullptr;
        // Each turn looks for one caption among the actions of the current level, then goes down
        // into the menu found.
        for (const QString& caption : captions) {
            // Reset at each level, so that a caption that is missing fails here and does not leave
            // the parent menu as the result.
            found = nullptr;
            for (QAction* action : actions)
                if (action->text() == caption)
                    found = action;
            QVERIFY2(found, qPrintable(caption));
            // The last caption is an item without a menu, so the list stays as it is and the walk
            // ends.
            if (found->menu())
                actions = found->menu()->actions();
        }
        QCOMPARE(found->objectName(), name);
        QCOMPARE(found->shortcut(), shortcut);
        // Qt's default context covers only the window that owns the action. The application-wide
        // one is what lets these keys work while another window is active.
        if (!shortcut.isEmpty())
            QCOMPARE(found->shortcutContext(), Qt::ApplicationShortcut);
    }

    void menu_bar_and_submenus_keep_their_order()
    {
        QStringList top;
        for (QAction* action : mainWindow()->menuBar()->actions())
            top << action->text();
        QCOMPARE(top, QStringList({"Файл", "Дополнительные комманды", "Справка"}));
        QStringList extra;
        // For a submenu the name is on the QMenu and not on the action that opens it, so it is
        // taken from there.
        for (QAction* action : named<QMenu>(mainWindow(), "N3")->actions())
            extra << (action->menu() ? action->menu()->objectName() : action->objectName());
        QCOMPARE(extra, QStringList({"N4", "N5", "N6", "N11", "N16", "N17"}));
        QStringList trigonometry;
        for (QAction* action : named<QMenu>(mainWindow(), "N6")->actions())
            trigonometry << action->objectName();
        // The names do not follow the menu's order without a gap: N11, the factorial, stands one
        // level up.
        QCOMPARE(trigonometry, QStringList({"N7", "N8", "N9", "N10", "N12", "N13", "N14", "N15"}));
    }

    void digit_and_comma_entry_appends_as_typed_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("expected");
        dataRow("12,5", "", QStringList{"BitBtn1", "BitBtn2", "BitBtn11", "BitBtn5"}, "12,5");
        dataRow(",5", "", QStringList{"BitBtn11", "BitBtn5"}, ",5");
        dataRow("007", "", QStringList{"BitBtn10", "BitBtn10", "BitBtn7"}, "007");
        // Entry does not check that the text is a number, so the second comma is added like the
        // first.
        dataRow("two commas", "", QStringList{"BitBtn1", "BitBtn11", "BitBtn11"}, "1,,");
        dataRow("every digit", "",
            QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8",
                "BitBtn9", "BitBtn10"},
            "1234567890");
        dataRow("a result is extended", "15", QStringList{"BitBtn3"}, "153");
        // The display may hold a word or two roots as well as a number; a digit is added to the
        // end of whatever is there.
        dataRow("after a word", "Ошибка", QStringList{"BitBtn5"}, "Ошибка5");
        dataRow("after two roots", "-2 -3", QStringList{"BitBtn1"}, "-2 -31");
    }
    void digit_and_comma_entry_appends_as_typed()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, buttons);
        QFETCH(QString, expected);
        named<QLineEdit>(mainWindow(), "Edit1")->setText(start);
        // Real clicks on the buttons, in the order of the list.
        for (const QString& name : buttons)
            QTest::mouseClick(mainWindow()->findChild<QPushButton*>(name), Qt::LeftButton);
        QCOMPARE(display(), expected);
        // No operator was kept, nor a first operand: 5 and "=" show the last result, 0.
        typeIntoMainDisplay(QStringLiteral("C5="));
        QCOMPARE(display(), QStringLiteral("0"));
    }

    void comma_button_enters_the_current_separator()
    {
        // The new separator must be set before the window is told to show it, because that call
        // reads the current setting.
        SetDecimalSeparator(".");
        showSeparatorInMainWindow();
        // The caption follows the setting, so the button shows what it will enter.
        QCOMPARE(named<QPushButton>(mainWindow(), "BitBtn11")->text(), QStringLiteral("."));
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn1"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn11"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn5"), Qt::LeftButton);
        QCOMPARE(display(), QStringLiteral("1.5"));
        // Puts the comma back for what follows. If a check above fails this line is not reached,
        // and init sets the comma for the next test.
        SetDecimalSeparator(",");
    }

    void clear_empties_the_display_and_keeps_the_pending_operation()
    {
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn5"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn12"), Qt::LeftButton); // +
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn7"), Qt::LeftButton);
        // The plus has taken the 5 and emptied the display, so the 7 stands alone instead of
        // making 57.
        QCOMPARE(display(), QStringLiteral("7"));
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn17"), Qt::LeftButton); // Очистить
        QCOMPARE(display(), QString());
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn3"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn16"), Qt::LeftButton); // =
        // 5+3: the cleared 7 is gone but the 5 and the plus are kept. Had the operator been
        // cleared too, "=" would show the last result, 0.
        QCOMPARE(display(), QStringLiteral("8"));
        // Clearing an empty display leaves it empty.
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn17"), Qt::LeftButton);
        // The first click removes the 8, and this second one meets a display that is already
        // empty.
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn17"), Qt::LeftButton);
        QCOMPARE(display(), QString());
    }

    void menu_commands_show_the_windows_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        dataRow("quadratic", "N5", "Form4");
        dataRow("number systems", "N16", "Form3");
        dataRow("guide", "N21", "Form2");
    }
    void menu_commands_show_the_windows()
    {
        // All three windows are made first, so that the check that the others stay hidden has
        // windows to look at.
        makeEveryWindow();
        QFETCH(QString, action);
        QFETCH(QString, window);
        TForm* forms[] = {programWindow("Form2"), programWindow("Form3"), programWindow("Form4")};
        TForm* target = nullptr;
        for (TForm* form : forms)
            if (form->objectName() == window)
                target = form;
        // Catches a window name in the table that matches no form, before target is used.
        QVERIFY(target);
        mainWindow()->findChild<QAction*>(action)->trigger();
        QVERIFY(target->isVisible());
        // Visible comes at once, but becoming the active window waits for the window system.
        QTRY_COMPARE(QApplication::activeWindow(), target);
        for (TForm* form : forms)
            if (form != target)
                QVERIFY(!form->isVisible());
        // Showing it again leaves one window, in front.
        mainWindow()->findChild<QAction*>(action)->trigger();
        QVERIFY(target->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().count(target), 1);
    }

    void auxiliary_windows_have_their_caption_place_and_size_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("background");
        // The guide and the number systems window use the desktop's own window colour, so it is
        // read from the palette of the running program; Form4 has a fixed colour.
        dataRow("Form2", "Form2", QStringLiteral("Справка \"Лорвен' Версия Beta 2.0.3"), QSize(696, 480),
            QApplication::palette().color(QPalette::Window));
        dataRow("Form3", "Form3", QStringLiteral("Перевод числа с десятичной системы в двоичную"), QSize(696, 480),
            QApplication::palette().color(QPalette::Window));
        dataRow("Form4", "Form4", QStringLiteral("Решение квадратных уравнений"), QSize(544, 375), QColor(0, 255, 255));
    }
    void auxiliary_windows_have_their_caption_place_and_size()
    {
        makeEveryWindow();
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QColor, background);
        TForm* form = nullptr;
        for (TForm* candidate : {static_cast<TForm*>(programWindow("Form2")),
                 static_cast<TForm*>(programWindow("Form3")), static_cast<TForm*>(programWindow("Form4"))})
            if (candidate->objectName() == window)
                form = candidate;
        // The loop leaves form null if the row's name matches none of the three.
        QVERIFY(form);
        form->showForm();
        QCOMPARE(form->windowTitle(), caption);
        // The three open at the same corner as the main window, and the sizes again include the
        // frame.
        QTRY_COMPARE(form->frameGeometry(), QRect(QPoint(192, 107), size));
        const QImage picture = form->grab().toImage();
        // The pixel lies 5 in from the right and bottom edges, where it is expected to be bare
        // window surface.
        if (window != "Form2") // the guide's text view covers all of its window
            QCOMPARE(picture.pixelColor(picture.width() - 5, picture.height() - 5), background);
    }

    void closing_an_auxiliary_window_only_hides_it()
    {
        // The menu item also creates the window, so programWindow("Form3") may be used from here
        // on without makeEveryWindow.
        named<QAction>(mainWindow(), "N16")->trigger();
        QVERIFY(programWindow("Form3")->isVisible());
        // close returns true when the window accepts being closed; hiding is what that acceptance
        // leads to.
        QVERIFY(programWindow("Form3")->close());
        QVERIFY(!programWindow("Form3")->isVisible());
        QVERIFY(mainWindow()->isVisible());
        // The program goes on: the main window still works.
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn4"), Qt::LeftButton);
        QCOMPARE(display(), QStringLiteral("4"));
        // The hidden window must still be usable, so the same menu item has to bring it back.
        named<QAction>(mainWindow(), "N16")->trigger();
        QVERIFY(programWindow("Form3")->isVisible());
    }

    void shortcut_keys_work_from_an_auxiliary_window()
    {
        named<QAction>(mainWindow(), "N21")->trigger(); // the guide
        QVERIFY(waitActive(programWindow("Form2")));
        // The key goes to the focused control if there is one and otherwise to the window itself,
        // as a keyboard's would. F3 belongs to the main window's menu, though the guide is active.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : programWindow("Form2"), Qt::Key_F3);
        QVERIFY(programWindow("Form4")->isVisible());
        // Waits for the change of active window, since the next key is sent to whichever control
        // has the focus then.
        QTRY_COMPARE(QApplication::activeWindow(), programWindow("Form4"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : programWindow("Form4"), Qt::Key_F1);
        QTRY_COMPARE(QApplication::activeWindow(), programWindow("Form2"));
        // The memory keys of the main window act from here too.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("12"));
        // F5 stores the main window's display, not anything of the guide, so the 12 must arrive in
        // the first cell.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : programWindow("Form2"), Qt::Key_F5);
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit2")->text(), QStringLiteral("12"));
    }

    void closing_the_main_window_ends_the_program_with_status_zero_data()
    {
        QTest::addColumn<bool>("throughMenu");
        dataRow("close box", false);
        dataRow("выход", true);
    }
    // Runs the real event loop, as the program does, and checks both that it ends and with which
    // status.
    void closing_the_main_window_ends_the_program_with_status_zero()
    {
        makeEveryWindow();
        QFETCH(bool, throughMenu);
        // With both auxiliary windows that hide on close shown, the loop must still end.
        QTimer::singleShot(0, mainWindow(), [throughMenu] {
            // The lambda runs as the first work of exec below, because a quit requested before the
            // loop has started would not end it. Two other windows are open when the main one
            // closes.
            programWindow("Form4")->showForm();
            programWindow("Form2")->showForm();
            if (throughMenu)
                named<QAction>(mainWindow(), "N2")->trigger();
            else
                mainWindow()->close();
        });
        // If closing did not end the loop, exec would not return and the test run would hang.
        // After five seconds the watchdog ends it with 99, which the comparison with 0 reports as
        // a failure.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        // Blocks until the main window's closing, or the watchdog, ends the loop.
        const int status = QCoreApplication::exec();
        QCOMPARE(status, 0);
        QVERIFY(!mainWindow()->isVisible());
    }
};

// Creates the QApplication that the windows need and runs the private slots, each _data function
// before its test.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
