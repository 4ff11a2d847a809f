#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

BoxWatch::BoxWatch()
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

void BoxWatch::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.modality = box->windowModality();
    seen.textFormat = box->textFormat();
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text();
    if (expecting_) {
        if (whileOpen_)
            whileOpen_();
        seen_ << seen;
    } else {
        unexpected_ << seen.text;
    }
    box->done(QMessageBox::Ok);
}

QList<SeenBox> BoxWatch::expectBoxes(const std::function<void()>& action, const std::function<void()>& whileOpen)
{
    seen_.clear();
    whileOpen_ = whileOpen;
    expecting_ = true;
    action();
    QCoreApplication::processEvents();
    expecting_ = false;
    whileOpen_ = nullptr;
    return seen_;
}

QStringList BoxWatch::takeUnexpected()
{
    QStringList result;
    result.swap(unexpected_);
    return result;
}

lorven::TForm* programWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            if (auto* form = qobject_cast<lorven::TForm*>(window))
                return form;
    return nullptr;
}

lorven::TForm* mainWindow() { return programWindow(QStringLiteral("Form1")); }

QList<std::pair<QString, lorven::TForm*>> programWindows()
{
    QList<std::pair<QString, lorven::TForm*>> windows;
    for (const char* name : {"Form1", "Form2", "Form3", "Form4"})
        windows.append({QString::fromLatin1(name), programWindow(QString::fromLatin1(name))});
    return windows;
}

QObject* findControl(QWidget* window, const QString& name, const QMetaObject& kind)
{
    if (window == nullptr)
        qFatal("no window to find the control %s in", qPrintable(name));
    // The window itself by its own name, else its controls and actions.
    QObject* found = window->objectName() == name ? window : window->findChild<QObject*>(name);
    if (found == nullptr || !found->inherits(kind.className()))
        qFatal("%s has no %s named %s", qPrintable(window->objectName()), kind.className(), qPrintable(name));
    return found;
}

namespace {

// The main menu's item that shows the window.
QAction* menuItemShowing(const QString& name)
{
    const char* item = name == u"Form2" ? "N21" : name == u"Form3" ? "N16" : name == u"Form4" ? "N5" : nullptr;
    if (item == nullptr)
        qFatal("no menu item shows %s", qPrintable(name));
    return named<QAction>(mainWindow(), QString::fromLatin1(item));
}

} // namespace

lorven::TForm* openWindow(const QString& name)
{
    QWidget* target
        = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeWindow();
    if (target == nullptr)
        target = mainWindow();
    QAction* item = menuItemShowing(name);
    if (item->shortcut().isEmpty())
        item->trigger();
    else
        QTest::keySequence(target, item->shortcut());
    lorven::TForm* window = programWindow(name);
    if (window == nullptr || !waitActive(window)) {
        QTest::qFail(qPrintable(name + QStringLiteral(" did not open with its key")), __FILE__, __LINE__);
        return nullptr;
    }
    return window;
}

void makeEveryWindow()
{
    if (programWindow(QStringLiteral("Form2")) != nullptr)
        return;
    if (lorven::TForm* guide = openWindow(QStringLiteral("Form2")))
        guide->close();
    if (!waitActive(mainWindow()))
        QTest::qFail("the main window is not active again after the guide closed", __FILE__, __LINE__);
}

void showSeparatorInMainWindow()
{
    auto* main = qobject_cast<lorven::TForm1*>(mainWindow());
    if (main == nullptr)
        qFatal("no main window");
    main->updateSeparatorCaption();
}

void typeIntoMainDisplay(const QString& keys)
{
    auto* display = named<QLineEdit>(mainWindow(), QStringLiteral("Edit1"));
    if (!waitActive(mainWindow()))
        QTest::qFail("the main window is not active", __FILE__, __LINE__);
    display->setFocus(Qt::OtherFocusReason);
    for (QChar key : keys) {
        if (key == u'=')
            QTest::keyClick(display, Qt::Key_Return);
        else if (key == u'C')
            QTest::keyClick(display, Qt::Key_Escape);
        else
            QTest::keyClicks(display, QString(key));
    }
}

QString equalsOnEmptyDisplay()
{
    QWidget* activeBefore = QApplication::activeWindow();
    QWidget* focusBefore = QApplication::focusWidget();
    auto* display = named<QLineEdit>(mainWindow(), QStringLiteral("Edit1"));
    const QString textBefore = display->text();
    typeIntoMainDisplay(QStringLiteral("C="));
    const QString shown = display->text();
    display->setText(textBefore);
    if (activeBefore != nullptr && activeBefore != mainWindow())
        waitActive(activeBefore);
    if (focusBefore != nullptr)
        focusBefore->setFocus(Qt::OtherFocusReason);
    return shown;
}

std::unique_ptr<lorven::Project1> startProgram()
{
    auto project = std::make_unique<lorven::Project1>();
    waitActive(mainWindow());
    return project;
}

void Program::start()
{
    reset();
    project_ = startProgram();
}

void Program::start(const std::string& separator)
{
    reset();
    separator_.emplace(separator);
    project_ = startProgram();
    separator_->reassert();
}

void Program::reset()
{
    project_.reset();
    separator_.reset();
}

void endProgram(Program& program, BoxWatch& boxes)
{
    program.reset();
    QCOMPARE(boxes.takeUnexpected(), QStringList());
}

QWidget* checkControl(
    QWidget* central, const QString& name, const QRect& geometry, const QString& text, const QString& accessibleName)
{
    auto* widget = central->findChild<QWidget*>(name);
    [&] {
        QVERIFY2(widget, qPrintable(name));
        widget->ensurePolished();
        QVERIFY(widget->isVisible());
        auto* label = qobject_cast<QLabel*>(widget);
        if (label) {
            // A label keeps its place and grows to the right where the stand-in font is wider than the
            // one its width was measured with: its whole text shows.
            QCOMPARE(label->pos(), geometry.topLeft());
            QCOMPARE(label->height(), geometry.height());
            QCOMPARE(label->width(), qMax(geometry.width(), label->sizeHint().width()));
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        QCOMPARE(widget->font().pixelSize(), 11);
        if (label) {
            QCOMPARE(label->text(), text);
            QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), name == "Label1");
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
            // Enter reaches the button's handler through the window's key handler; a button that
            // Enter also pressed would compute twice.
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(field->text(), text);
            QVERIFY(!field->isReadOnly());
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    }();
    return widget;
}

void addControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessibleName");
}

void addControlRow(const char* name, const QRect& geometry, const QString& text, const QString& accessibleName)
{
    QTest::newRow(name) << QString::fromLatin1(name) << geometry << text << accessibleName;
}

QWidget* checkControlRow(QWidget* central)
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, accessibleName);
    return checkControl(central, name, geometry, text, accessibleName);
}

QList<SeenBox> pressKeyIn(BoxWatch& boxes, QWidget* window, const QString& control, Qt::Key key)
{
    auto* widget = window->findChild<QWidget*>(control);
    bool ready = false;
    [&] {
        QVERIFY2(widget, qPrintable(control));
        widget->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::activeWindow(), window);
        QCOMPARE(QApplication::focusWidget(), widget);
        ready = true;
    }();
    if (!ready)
        return {};
    return boxes.expectBoxes([&] { QTest::keyClick(widget, key); });
}

void type(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

bool waitActive(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

bool closingEndsTheProgram(QWidget* window)
{
    constexpr int goesOn = 1;
    QTimer::singleShot(0, window, [window] {
        window->close();
        // Two turns of the loop later: a quit that the close asked for, at once or posted for the next
        // turn, has ended the loop by then.
        QTimer::singleShot(0, qApp, [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(goesOn); }); });
    });
    return QCoreApplication::exec() != goesOn;
}
