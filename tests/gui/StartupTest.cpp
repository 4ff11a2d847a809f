// The order of start-up: the main window is shown first; what its first frame does not need (the window
// icon, the cue library with the cues and the audio connection) comes after that frame, yet does come.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "tests/support/DataRow.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>

using namespace lorven;

namespace {

// The program's windows that exist (menus are top-level widgets too, and are not counted).
int formCount()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    return int(std::count_if(
        widgets.begin(), widgets.end(), [](QWidget* widget) { return qobject_cast<TForm*>(widget) != nullptr; }));
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void the_window_icon_and_the_cues_come_after_the_first_frame()
    {
        QApplication::setWindowIcon(QIcon());
        auto project = std::make_unique<Project1>();
        // Constructed: the main window is shown, the other three are not made yet, nor the icon.
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(!programWindow("Form2") && !programWindow("Form3") && !programWindow("Form4"));
        QVERIFY(QApplication::windowIcon().isNull());
        QVERIFY(!project->cues().isOpen());

        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(project->cues().isOpen());
        QCOMPARE(QApplication::windowIcon().availableSizes(),
            QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        QVERIFY(!mainWindow()->windowIcon().isNull());
        // A window shown later has it too.
        QVERIFY(openWindow("Form4"));
        QVERIFY(QTest::qWaitForWindowExposed(programWindow("Form4")));
        QCOMPARE(programWindow("Form4")->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    // The program makes the other three windows when its menu first shows one of them, all three at once,
    // hidden but the one shown.
    void the_other_windows_come_when_the_menu_first_shows_one_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        dataRow("quadratic (N5)", "N5", "Form4");
        dataRow("number systems (N16)", "N16", "Form3");
        dataRow("guide (N21)", "N21", "Form2");
    }
    void the_other_windows_come_when_the_menu_first_shows_one()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        auto project = std::make_unique<Project1>();
        QVERIFY(waitActive(mainWindow()));
        QVERIFY(!programWindow("Form2") && !programWindow("Form3") && !programWindow("Form4"));
        QCOMPARE(formCount(), 1);
        // The item's shortcut key typed into the main window, as a user starts it; the menu item itself where
        // it has none.
        auto* menuItem = mainWindow()->findChild<QAction*>(action);
        QVERIFY(menuItem);
        if (menuItem->shortcut().isEmpty())
            menuItem->trigger();
        else
            QTest::keySequence(QApplication::focusWidget(), menuItem->shortcut());
        QVERIFY(programWindow("Form2") && programWindow("Form3") && programWindow("Form4"));
        TForm* const forms[] = {programWindow("Form2"), programWindow("Form3"), programWindow("Form4")};
        for (TForm* form : forms) {
            QCOMPARE(form->isVisible(), form->objectName() == window);
            QVERIFY(form->keyPreview());
        }
        TForm* shown = *std::find_if(
            std::begin(forms), std::end(forms), [&](TForm* form) { return form->objectName() == window; });
        QVERIFY(waitActive(shown));
        // Made once: the other menu items show the same windows.
        for (const char* other : {"N5", "N16", "N21"})
            mainWindow()->findChild<QAction*>(QString::fromLatin1(other))->trigger();
        QCOMPARE(programWindow("Form2"), forms[0]);
        QCOMPARE(programWindow("Form3"), forms[1]);
        QCOMPARE(programWindow("Form4"), forms[2]);
        QCOMPARE(formCount(), 4);
        // The quadratic window writes its roots into the main display and brings the main window forward.
        QVERIFY(waitActive(programWindow("Form4")));
        named<QLineEdit>(programWindow("Form4"), "Edit1")->setText(QStringLiteral("1"));
        named<QLineEdit>(programWindow("Form4"), "Edit2")->setText(QStringLiteral("-3"));
        named<QLineEdit>(programWindow("Form4"), "Edit3")->setText(QStringLiteral("2"));
        QPushButton* button = named<QPushButton>(programWindow("Form4"), "Button1");
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 12, button->height() / 2));
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QStringLiteral("2 1"));
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
        // Closed, each of them only hides: the program goes on.
        for (TForm* form : forms) {
            form->showForm();
            QVERIFY2(!closingEndsTheProgram(form), qPrintable(form->objectName()));
            QVERIFY(!form->isVisible());
        }
        project.reset();
        QVERIFY(!mainWindow() && !programWindow("Form2") && !programWindow("Form3") && !programWindow("Form4"));
    }

    void a_program_closed_before_its_menu_was_used_ends_cleanly()
    {
        auto project = std::make_unique<Project1>();
        QVERIFY(waitActive(mainWindow()));
        QTimer::singleShot(0, mainWindow(), [] { named<QAction>(mainWindow(), "N2")->trigger(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!programWindow("Form2") && !programWindow("Form3") && !programWindow("Form4"));
        project.reset();
        QVERIFY(!mainWindow());
    }
};

QTEST_MAIN(StartupTest)

#include "StartupTest.moc"
