#pragma once
// What the window tests share: the running program, typing into a field as the user does, and a
// watch over error boxes that answers each box, records its title, text and icon, and turns a box
// nobody expected into a test failure instead of a hung test run.

#include "tests/support/SeparatorGuard.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QLineEdit;
class QRect;
class QWidget;

namespace lorven {
class Project1;
class TForm;
class TForm1;
} // namespace lorven

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat textFormat = Qt::AutoText;
    QStringList buttons;
};

class BoxWatch : public QObject {
public:
    BoxWatch();

    // Runs the action; answers (OK) every box it opens and returns them in order. whileOpen, when
    // given, runs while the box is open, before it is answered.
    QList<SeenBox> expectBoxes(const std::function<void()>& action, const std::function<void()>& whileOpen = nullptr);

    // Boxes that appeared outside expectBoxes since the last call; they were answered.
    QStringList takeUnexpected();

private:
    void poll();

    QTimer timer_;
    bool expecting_ = false;
    QList<SeenBox> seen_;
    QStringList unexpected_;
    std::function<void()> whileOpen_;
};

// The program's windows, found as the user meets them: among the application's top-level widgets, by
// the names their forms give them: "Form1" the main window, "Form2" the user's guide, "Form3" decimal to
// binary, "Form4" the quadratic equation. Null while the window is not made: the program makes the
// other three when its menu first shows one of them.
lorven::TForm* programWindow(const QString& name);
// The main window ("Form1").
lorven::TForm* mainWindow();

// The program's four windows by their names, "Form1" to "Form4" (null where not made).
QList<std::pair<QString, lorven::TForm*>> programWindows();

// A control of a window, found by the name the window's form gives it: named<QLineEdit>(mainWindow(),
// "Edit1"). A control that is not there (or not of that kind) is a fault of the test, which ends it at
// once with both names rather than later on a null.
QObject* findControl(QWidget* window, const QString& name, const QMetaObject& kind);
template <typename Control = QWidget> Control* named(QWidget* window, const QString& name)
{
    return static_cast<Control*>(findControl(window, name, Control::staticMetaObject));
}

// Opens the window as the user does, with its item of the main menu: its shortcut key pressed where the
// focus is (F1 the guide, F3 the quadratic equation), or the item chosen (decimal to binary, which has
// no key); returns the window once it is the active one, or null (the test failed) when it never is.
lorven::TForm* openWindow(const QString& name);

// Has the program make its other three windows as the user has it make them: opens the guide with F1
// and closes it again, so that the three are there, hidden, and the main window is active again.
void makeEveryWindow();

// Has the main window's comma button show the process's decimal separator, as the program has it when
// the regional settings change.
void showSeparatorInMainWindow();

// Types keys into the main display as the user does, through the main window's key map: "=" is Enter and
// "C" is Esc; every other character is typed as it is.
void typeIntoMainDisplay(const QString& keys);

// What the calculator holds, as the user reads it: "=" on an emptied display shows the pending
// operation applied to the first and the second operand (the last result, while no operator was
// typed). The display then gets its text back, and the active window and the focus are put back.
QString equalsOnEmptyDisplay();

// The program as it starts: the main window shown and active (the other three not made yet).
std::unique_ptr<lorven::Project1> startProgram();

// The running program. Started with a separator, it holds the process-wide decimal separator at the
// test's own setting, whatever the machine's locale: set before start-up (the windows' captions read
// it) and again after it, and put back as it was when the program ends.
class Program {
public:
    Program() = default;
    ~Program() { reset(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Starts the program, ending the one running first.
    void start();
    void start(const std::string& separator);
    // Ends the program, then puts the separator back.
    void reset();

    lorven::Project1* operator->() const { return project_.get(); }
    explicit operator bool() const { return project_ != nullptr; }

private:
    std::unique_ptr<lorven::Project1> project_;
    std::optional<lorven::support::SeparatorGuard> separator_;
};

// The end of a window test: ends the program, then fails the test on any box that appeared while
// nobody expected one.
void endProgram(Program& program, BoxWatch& boxes);

// Checks a control of a form (found by name below central) against its description: where it stands,
// its 11-pixel font, its text and accessible name; only the first label is centred, a button is
// pressed by Enter only through its window's key handler, and a field is editable. Returns the control
// for checks of the caller's own (nullptr when there is none of that name).
QWidget* checkControl(
    QWidget* central, const QString& name, const QRect& geometry, const QString& text, const QString& accessibleName);

// A data-driven test of a form's controls: addControlColumns() in its _data function declares the
// columns (name, geometry, text, accessibleName), addControlRow() adds a row named after the control,
// and checkControlRow() checks the current row with checkControl.
void addControlColumns();
void addControlRow(const char* name, const QRect& geometry, const QString& text, const QString& accessibleName);
QWidget* checkControlRow(QWidget* central);

// Presses the key in the window's control of that name, with the window active and the control focused
// as Tab leaves it, and returns the boxes the key opened (each answered). Fails the test, and returns
// no box, where the window is not active or the control does not take the focus.
QList<SeenBox> pressKeyIn(BoxWatch& boxes, QWidget* window, const QString& control, Qt::Key key);

// Types a text into a field as the user does: click into it, select what it holds, type (an empty
// text deletes what it held). Fails the test when the field does not then hold the text.
void type(QLineEdit* field, const QString& text);

// Waits until the window is the active one; false when it never becomes so.
bool waitActive(QWidget* window);

// Closes the window as its close box does, inside the program's event loop, and tells whether that
// ended the loop (the program) rather than only closing the window.
bool closingEndsTheProgram(QWidget* window);
