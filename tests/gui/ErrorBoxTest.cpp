// Faults reach the user once, in the error box, and the program goes on: the guard at the event
// boundary, the box's title, text, icon and modality, and what is active and focused afterwards.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "errorbox/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/Guard.h"
#include "tests/support/DataRow.h"
#include "windows/Unit3.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

using namespace lorven;

namespace {

// A form whose handlers fault on purpose, bound the way every window binds its handlers.
class FaultyForm final : public TForm {
public:
    // Builds one button per name and uses the name twice: as the object name by which the tests
    // find the button, and as the stem of its OnClick property. The four names match the four
    // handlers bound below; a name left without a partner would make bindEvents throw, as
    // MismatchedForm shows.
    FaultyForm()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        for (const char* name : {"Divide", "Nested", "Unexpected", "Fine"}) {
            auto* button = new QPushButton(QString::fromLatin1(name), central);
            button->setObjectName(QString::fromLatin1(name));
            // "Divide" becomes "DivideClick", the same spelling as the key in the handler list
            // below. The property has to be set before bindEvents, which matches names while the
            // form is being constructed.
            button->setProperty("OnClick", QStringLiteral("%1Click").arg(QString::fromLatin1(name)));
            layout->addWidget(button);
        }
        setCentralWidget(central);
        bindEvents(clickHandlers<FaultyForm>(this,
                       {{"DivideClick", &FaultyForm::DivideClick}, {"NestedClick", &FaultyForm::NestedClick},
                           {"UnexpectedClick", &FaultyForm::UnexpectedClick}, {"FineClick", &FaultyForm::FineClick}}),
            {});
    }

    // The trail the handlers leave. A step written after a throw would show up here, so comparing
    // the whole list proves where execution stopped.
    QStringList steps;

    void DivideClick(QObject*)
    {
        steps << "before";
        throw EZeroDivide();
        steps << "after"; // never runs
    }
    void NestedClick(QObject* sender)
    {
        steps << "outer";
        // A plain C++ call that catches nothing: the exception unwinds through this handler too
        // before it reaches the guard at the event boundary, hence one box for two handlers.
        DivideClick(sender);
        steps << "outer after"; // never runs: the fault ends the caller too
    }
    // Throws a standard exception instead of one of the program's own E... faults, to prove that
    // the guard also catches std::exception types.
    void UnexpectedClick(QObject*) { throw std::runtime_error("something unforeseen"); }
    void FineClick(QObject*) { steps << "fine"; }
};

// A form whose description names a handler the class lacks.
class MismatchedForm final : public TForm {
public:
    // Covers both directions of a mismatch. With true the button asks for Button2Click while the
    // map holds Button1Click alone; with false the button is served, but the map also holds
    // Button9Click, which no control asks for. In both cases the constructor throws
    // std::logic_error.
    explicit MismatchedForm(bool unknownName)
    {
        auto* button = new QPushButton(this);
        button->setObjectName("Button1");
        button->setProperty("OnClick", unknownName ? "Button2Click" : "Button1Click");
        std::map<QString, ClickHandler> handlers{{"Button1Click", [](QObject*) {}}};
        if (!unknownName)
            handlers.emplace("Button9Click", [](QObject*) {}); // bound to nothing
        bindEvents(handlers, {});
    }
};

} // namespace

// The tests pass the action that should fault to boxes.expectBoxes, which returns what each box
// showed; an optional second callable runs while the box is open. A box that appears outside such
// a call is caught by cleanup.
class ErrorBoxTest : public QObject {
    Q_OBJECT

    BoxWatch boxes;

private slots:
    // Qt Test calls this after each test function and each data row, so a stray box fails the row
    // that caused it.
    void cleanup() { QCOMPARE(boxes.takeUnexpected(), QStringList()); }

    // The rule looks at the last character alone: a period is added if its code is greater than
    // that of '.', 0x2E. The rows sit close around that limit: '/' is 0x2F and gets one, '-' is
    // 0x2D and does not.
    void period_is_added_after_a_character_above_the_point_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        dataRow("letter", "Floating point overflow", "Floating point overflow.");
        // The quotes inside the text do not matter here, since the last character is the "e" of
        // "value"; the row that ends in an apostrophe, 0x27, stays as it is.
        dataRow("quote", "'x' is not a valid integer value", "'x' is not a valid integer value.");
        dataRow("ends in a point", "Done.", "Done.");
        dataRow("ends in a digit", "code 7", "code 7.");
        dataRow("ends in a slash", "a/", "a/.");
        dataRow("ends in a minus", "a-", "a-");
        dataRow("ends in a comma", "a,", "a,");
        dataRow("ends in an apostrophe", "'a'", "'a'");
        dataRow("ends in a space", "a ", "a ");
        dataRow("ends in an exclamation mark", "a!", "a!");
        dataRow("Cyrillic", "Ошибка", "Ошибка.");
        // There is no last character to look at, and the text must stay empty and not turn into a
        // lone period.
        dataRow("empty", "", "");
    }
    void period_is_added_after_a_character_above_the_point()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(messageWithPeriod(message), shown);
    }

    // The title is the file name without its directory, cut at the first dot, with the letters
    // after the first in lower case. The first letter keeps its case, so "lorven" is not
    // capitalised. In "/a.b/My.Tool.bin" the dot of the directory does not count and the first dot
    // of the name does, which leaves "My".
    void title_comes_from_the_program_file_name_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        dataRow("CALC.EXE", "C:/Programs/CALC.EXE", "Calc");
        dataRow("Project1.exe", "/opt/Project1.exe", "Project1");
        dataRow("lorven", "/usr/bin/lorven", "lorven");
        dataRow("first dot", "/a.b/My.Tool.bin", "My");
        dataRow("Cyrillic", "/tmp/КАЛЬК", "Кальк");
        // Of 300 letters 255 remain: the first as it is and 254 in lower case.
        dataRow("long", QString(300, u'A'), QString(u'A') + QString(254, u'a'));
    }
    void title_comes_from_the_program_file_name()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QCOMPARE(applicationTitleFor(file), title);
    }

    void a_fault_in_a_handler_is_reported_once_and_the_program_goes_on()
    {
        FaultyForm form;
        form.show();
        auto* divide = form.findChild<QPushButton*>("Divide");
        const QList<SeenBox> seen = boxes.expectBoxes([&] { QTest::mouseClick(divide, Qt::LeftButton); });
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(seen[0].title, applicationTitle());
        // The line above compares the box with the function it may take its title from, so both
        // could be wrong alike; the literal pins the value.
        QCOMPARE(seen[0].title, QStringLiteral("error_box_test"));
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QCOMPARE(seen[0].buttons.size(), 1);
        QCOMPARE(seen[0].modality, Qt::ApplicationModal);
        // "after" is absent: the throw ended the handler at that point.
        QCOMPARE(form.steps, QStringList{"before"});
        // The next event is handled as usual.
        QTest::mouseClick(form.findChild<QPushButton*>("Fine"), Qt::LeftButton);
        // The list was not cleared in between, so "fine" follows the step of the faulted click.
        QCOMPARE(form.steps, QStringList({"before", "fine"}));
    }

    void a_fault_ends_the_handler_and_every_handler_that_called_it()
    {
        FaultyForm form;
        form.show();
        const QList<SeenBox> seen
            = boxes.expectBoxes([&] { QTest::mouseClick(form.findChild<QPushButton*>("Nested"), Qt::LeftButton); });
        QCOMPARE(seen.size(), 1);
        QCOMPARE(form.steps, QStringList({"outer", "before"}));
    }

    void two_faults_in_a_row_give_two_boxes()
    {
        FaultyForm form;
        form.show();
        auto* divide = form.findChild<QPushButton*>("Divide");
        // Both clicks run inside one expectBoxes call, so the list shows that the first fault
        // leaves nothing behind that would swallow or merge the second.
        const QList<SeenBox> seen = boxes.expectBoxes([&] {
            QTest::mouseClick(divide, Qt::LeftButton);
            QTest::mouseClick(divide, Qt::LeftButton);
        });
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].text, QStringLiteral("Floating point division by zero."));
    }

    // Qt does not support exceptions that pass through its event dispatch, so one that got past
    // the guard could end the program instead of giving a box.
    void an_unforeseen_exception_is_reported_too_and_does_not_reach_qt()
    {
        FaultyForm form;
        form.show();
        const QList<SeenBox> seen
            = boxes.expectBoxes([&] { QTest::mouseClick(form.findChild<QPushButton*>("Unexpected"), Qt::LeftButton); });
        QCOMPARE(seen.size(), 1);
        // The exception's own text, with the period added by the same rule as for the program's
        // faults.
        QCOMPARE(seen[0].text, QStringLiteral("something unforeseen."));
    }

    void a_description_that_does_not_match_its_handlers_fails_at_start()
    {
        // The throw comes out of the constructor, so a wrong binding shows when the window is
        // created and not at the first click.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, MismatchedForm(true));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, MismatchedForm(false));
    }

    void the_box_quotes_the_text_as_typed_and_never_as_markup()
    {
        Program project;
        project.start(",");
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("<b>5</b>"));
        const QList<SeenBox> seen = boxes.expectBoxes(
            [] { QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn12"), Qt::LeftButton); });
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("'<b>5</b>' is not a valid floating point value."));
        // The text comparison alone would not prove this: QMessageBox returns its text as it was
        // set, tags included, even when it renders them. Under the default, Qt::AutoText, the 5
        // could appear in bold without its tags.
        QCOMPARE(seen[0].textFormat, Qt::PlainText);
    }

    void while_the_box_is_open_no_window_takes_input_and_afterwards_focus_returns()
    {
        Program project;
        project.start(",");
        QVERIFY(waitActive(mainWindow()));
        QTest::mouseClick(named<QPushButton>(mainWindow(), "BitBtn15"),
            Qt::LeftButton); // "/" on the empty display: the button has the focus
        QCOMPARE(QApplication::focusWidget(), named<QPushButton>(mainWindow(), "BitBtn15"));
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("abc"));
        // Space presses the focused button, so "/" runs again, this time with "abc" to read as a
        // number. The keyboard is used so that the focus is already on the button when the fault
        // comes.
        const QList<SeenBox> seen
            = boxes.expectBoxes([&] { QTest::keyClick(named<QPushButton>(mainWindow(), "BitBtn15"), Qt::Key_Space); },
                [&] {
                    // A click on a digit and a typed digit while the box is open do nothing. They go
                    // through the window system, as the user's would, not straight to the widget.
                    const QPoint digit
                        = named<QPushButton>(mainWindow(), "BitBtn1")
                              ->mapTo(mainWindow(), named<QPushButton>(mainWindow(), "BitBtn1")->rect().center());
                    // The overload for a QWindow takes a point in window coordinates, hence the
                    // mapping of the button's centre to the main window.
                    QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {}, digit);
                    QTest::keyClick(mainWindow()->windowHandle(), Qt::Key_2);
                });
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("'abc' is not a valid floating point value."));
        // Had the click or the key got through, a digit would have changed the text.
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QStringLiteral("abc"));
        // Activation is reported by the window system through later events, so it is polled for;
        // the focus is compared once the window is active.
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
        QCOMPARE(QApplication::focusWidget(), named<QPushButton>(mainWindow(), "BitBtn15"));
        // The same click once the box is closed reaches the button.
        named<QLineEdit>(mainWindow(), "Edit1")->clear();
        // Also the control for the blocked click: the same point and the same route now enter a
        // digit, so the earlier click had no effect because of the box and not because it missed
        // the button.
        QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {},
            named<QPushButton>(mainWindow(), "BitBtn1")
                ->mapTo(mainWindow(), named<QPushButton>(mainWindow(), "BitBtn1")->rect().center()));
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QStringLiteral("1"));
    }

    // A Wayland compositor may give the keyboard to a window the box blocks (the user clicked it) and
    // refuse to hand it back to the box: Enter and Esc typed there close the box all the same, as they
    // do typed into the box, and reach no other window.
    void enter_and_esc_close_the_box_also_from_a_window_it_blocks_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("intoTheBox");
        // Three keys, each sent to both windows, give six rows, named for instance "keypad Enter
        // into the main window".
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
            {"Esc", Qt::Key_Escape, Qt::NoModifier}};
        for (const auto& key : keys) {
            for (const bool intoTheBox : {true, false}) {
                QTest::addRow("%s %s", key.name, intoTheBox ? "into the box" : "into the main window")
                    << int(key.key) << key.modifiers << intoTheBox;
            }
        }
    }
    void enter_and_esc_close_the_box_also_from_a_window_it_blocks()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, intoTheBox);
        Program project;
        project.start(",");
        QVERIFY(waitActive(mainWindow()));
        // Gives both keys something to spoil if they leak through to the main window.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("12"));
        named<QLineEdit>(mainWindow(), "Edit1")->setFocus();
        // No close seen yet. The finished handler below writes only while this value stands, so a
        // later signal cannot overwrite the result of the first close.
        int result = -1;
        QString clicked;
        bool closedByTheKey = false;
        // The fault is thrown straight into the guard, without a click on a button, so the focus
        // stays in Edit1 and can be checked afterwards.
        const QList<SeenBox> seen = boxes.expectBoxes([] { guarded([] { throw EZeroDivide(); }); },
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // The locals are captured by reference, which holds because expectBoxes returns
                // before they go out of scope.
                QObject::connect(box, &QDialog::finished, box, [&, box](int code) {
                    if (result == -1) {
                        result = code;
                        clicked = box->clickedButton() ? box->clickedButton()->text() : QString();
                    }
                });
                // Through the window system, to the window that holds the keyboard.
                QTest::keyClick(
                    intoTheBox ? box->windowHandle() : mainWindow()->windowHandle(), Qt::Key(key), modifiers);
                // Waits up to five seconds with events running and records whether the box closed
                // within that time. Without this, a box closed later by other means could pass for
                // one closed by the key.
                closedByTheKey = QTest::qWaitFor([box] { return !box->isVisible(); }, 5000);
            });
        QCOMPARE(seen.size(), 1);
        QVERIFY2(closedByTheKey, "the box stayed open after the key");
        // Esc gives Ok as well: a QMessageBox with a single button treats that button as its
        // escape button.
        QCOMPARE(result, int(QMessageBox::Ok));
        // value(0) gives an empty string when the list is empty, where seen[0].buttons[0] would be
        // out of range.
        QCOMPARE(clicked, seen[0].buttons.value(0));
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(),
            QStringLiteral("12")); // neither evaluated nor cleared by the key
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
        QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(mainWindow(), "Edit1"));
        // Once the box is gone the keys are the main window's again: Esc clears the display.
        QTest::keyClick(mainWindow()->windowHandle(), Qt::Key_Escape);
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QString());
    }

    void after_a_fault_in_an_auxiliary_window_that_window_is_active_again()
    {
        auto project = startProgram();
        QVERIFY(openWindow("Form3"));
        // The central widget owns the field, so it is freed with the window if a failed check
        // leaves the function before the delete at the end.
        auto* field = new QLineEdit(programWindow("Form3")->centralWidget()); // any control of the window
        field->show();
        field->setFocus();
        const QList<SeenBox> seen = boxes.expectBoxes([] { guarded([] { throw EOverflow(); }); });
        QCOMPARE(seen.size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), programWindow("Form3"));
        QCOMPARE(QApplication::focusWidget(), field);
        delete field;
    }

    void an_open_menu_and_a_half_pressed_button_let_go_before_the_box()
    {
        auto project = startProgram();
        QTest::mousePress(named<QPushButton>(mainWindow(), "BitBtn7"), Qt::LeftButton);
        QVERIFY(named<QPushButton>(mainWindow(), "BitBtn7")->isDown());
        // popup() returns at once, whereas exec() would block here until the menu closed.
        named<QMenu>(mainWindow(), "N3")->popup(mainWindow()->mapToGlobal(QPoint(40, 40)));
        QTRY_VERIFY(named<QMenu>(mainWindow(), "N3")->isVisible());
        // Both flags start as true, so the test fails if the callable that reads them while the
        // box is open does not run.
        bool menuOpenInBox = true;
        bool buttonDownInBox = true;
        const QList<SeenBox> seen = boxes.expectBoxes([] { guarded([] { throw EInvalidOp(); }); },
            [&] {
                menuOpenInBox = named<QMenu>(mainWindow(), "N3")->isVisible();
                buttonDownInBox = named<QPushButton>(mainWindow(), "BitBtn7")->isDown();
            });
        QCOMPARE(seen.size(), 1);
        QVERIFY(!menuOpenInBox);
        QVERIFY(!buttonDownInBox);
        // The release completes the press made at the start. As the box has already let the button
        // go, it must not count as a click, which would show in the display.
        QTest::mouseRelease(named<QPushButton>(mainWindow(), "BitBtn7"), Qt::LeftButton);
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QString()); // the let-go press is not a click
    }

    void a_very_long_message_is_shown_shortened_and_the_fault_keeps_it_whole()
    {
        const std::string text(3'000'000, '7');
        const EConvertError fault("'" + text + "x' is not a valid floating point value");
        // The 39 characters around the digits are the opening quote, "x'" and the 36 of " is not a
        // valid floating point value", which makes 3,000,039 in all.
        QCOMPARE(fault.message().size(), text.size() + 39);
        const QList<SeenBox> seen = boxes.expectBoxes([&] { ReportFault(fault); });
        QCOMPARE(seen.size(), 1);
        // The start and the end are both checked below, so the cut has to fall in the middle,
        // among the digits. The user still sees the reason for the fault, and the period is added
        // as usual.
        QVERIFY(seen[0].text.size() < 3000);
        QVERIFY(seen[0].text.startsWith(QStringLiteral("'777")));
        QVERIFY(seen[0].text.endsWith(QStringLiteral("x' is not a valid floating point value.")));
    }
};

// Creates a QApplication, which the widgets here need, before it runs the tests.
QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
