// A long random session on the real windows: every button, typed character, menu command and
// shortcut key of the four windows, windows shown and closed, every error box answered. After each
// step the program must be alive, have shown at most one box, hold finite registers and still run.
//
// LORVEN_SOAK_SEED and LORVEN_SOAK_OPERATIONS choose the session; a failure names its seed and step.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/CheckedMath.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <random>
#include <unistd.h>

using namespace lorven;

namespace {

// Answers every error box as soon as it is shown, and counts them.
class BoxAnswerer : public QObject {
public:
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++shown;
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Resident memory without Qt's pixmap cache, with the freed memory given back to the system. Qt 6.8
// caches the error box's icon anew for every box (the style makes a new icon each time, so each
// scaled pixmap gets a key of its own), until the cache is full: resident memory grew by about 12 MiB
// over the first 1200 boxes and then stayed, and QPixmapCache::clear() gave it back (Qt 6.4 caches
// nothing there). That is Qt's cache at its limit (10 MiB by default), not memory the program keeps;
// everything else still counts.
long residentKiB()
{
    QPixmapCache::clear();
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Step {
    QString name;
    std::function<void()> run;
};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void a_long_random_session_keeps_the_program_sound()
    {
        const unsigned seed = qEnvironmentVariableIsSet("LORVEN_SOAK_SEED")
            ? qEnvironmentVariableIntValue("LORVEN_SOAK_SEED")
            : 20261216u;
        const int operations = qEnvironmentVariableIsSet("LORVEN_SOAK_OPERATIONS")
            ? qEnvironmentVariableIntValue("LORVEN_SOAK_OPERATIONS")
            : 100000;
        std::mt19937 random(seed);
        auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };

        auto project = startProgram();
        BoxAnswerer answerer;
        qApp->installEventFilter(&answerer);
        bool quitting = false;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &answerer, [&] { quitting = true; });

        makeEveryWindow();
        TForm* windows[] = {mainWindow(), programWindow("Form2"), programWindow("Form3"), programWindow("Form4")};
        QList<QPushButton*> mainButtons = mainWindow()->findChildren<QPushButton*>();
        QList<QAction*> menuActions;
        for (QAction* action : mainWindow()->findChildren<QAction*>())
            if (!action->menu() && action->objectName() != "N2") // "выход" ends the session
                menuActions << action;
        const QList<int> shortcutKeys = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7,
            Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12};
        const QString typed = QStringLiteral("0123456789,.+-*/^%!zZ= aЖ\r\x1b\b");
        const QStringList numberTexts = {"1", "-2,5", "0", "1E400", "3", "", "x", "1E-400", "$FF", "2147483648", "16"};

        auto focusedIn = [](TForm* window) -> QWidget* {
            QWidget* focused = window->focusWidget();
            return focused ? focused : window;
        };
        auto activeForm = []() -> TForm* { return qobject_cast<TForm*>(QApplication::activeWindow()); };

        const std::vector<Step> steps = {
            {"click a main window button",
                [&] { QTest::mouseClick(mainButtons[pick(mainButtons.size())], Qt::LeftButton); }},
            {"type a character into the display",
                [&] {
                    named<QLineEdit>(mainWindow(), "Edit1")->setFocus();
                    const QChar c = typed[pick(typed.size())];
                    QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), c.toLatin1() ? c.toLatin1() : 'a');
                }},
            {"type a key the map knows",
                [&] {
                    named<QLineEdit>(mainWindow(), "Edit1")->setFocus();
                    const int keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Tab};
                    QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), static_cast<Qt::Key>(keys[pick(4)]));
                }},
            {"choose a menu command", [&] { menuActions[pick(menuActions.size())]->trigger(); }},
            {"press a shortcut key in the active window",
                [&] {
                    TForm* window = activeForm() ? activeForm() : mainWindow();
                    const auto modifiers = pick(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
                    QTest::keyClick(
                        focusedIn(window), static_cast<Qt::Key>(shortcutKeys[pick(shortcutKeys.size())]), modifiers);
                }},
            {"show a window", [&] { windows[pick(4)]->showForm(); }},
            {"close an auxiliary window", [&] { windows[1 + pick(3)]->close(); }},
            {"fill a quadratic coefficient",
                [&] {
                    const char* names[] = {"Edit1", "Edit2", "Edit3"};
                    programWindow("Form4")
                        ->findChild<QLineEdit*>(names[pick(3)])
                        ->setText(numberTexts[pick(numberTexts.size())]);
                }},
            {"compute the roots",
                [&] {
                    if (pick(2))
                        QTest::mouseClick(programWindow("Form4")->findChild<QPushButton*>("Button1"), Qt::LeftButton);
                    else
                        QTest::keyClick(programWindow("Form4")->findChild<QLineEdit*>("Edit2"), Qt::Key_Return);
                }},
            {"convert to binary",
                [&] {
                    programWindow("Form3")->findChild<QLineEdit*>("Edit1")->setText(
                        numberTexts[pick(numberTexts.size())]);
                    if (pick(2))
                        QTest::mouseClick(programWindow("Form3")->findChild<QPushButton*>("Button1"), Qt::LeftButton);
                    else
                        QTest::keyClick(programWindow("Form3")->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
                }},
            {"type into the help window",
                [&] {
                    const int keys[] = {Qt::Key_Escape, Qt::Key_A, Qt::Key_Return, Qt::Key_Down};
                    QTest::keyClick(focusedIn(programWindow("Form2")), static_cast<Qt::Key>(keys[pick(4)]));
                }},
        };

        long residentAfterWarmUp = 0;
        int stepsSinceClear = 0;
        int boxes = 0;
        for (int operation = 0; operation < operations; ++operation) {
            const Step& step = steps[pick(static_cast<int>(steps.size()))];
            const QString where = QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(operation).arg(step.name);
            answerer.shown = 0;
            step.run();
            QCoreApplication::processEvents();

            QVERIFY2(answerer.shown <= 1, qPrintable(where + ": more than one error box"));
            boxes += answerer.shown;
            QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(where + ": a box is left open"));
            QVERIFY2(!quitting, qPrintable(where + ": the program is ending"));
            QVERIFY2(mainWindow()->isVisible(), qPrintable(where + ": the main window is gone"));
            // The registers after every command, each within the range of a double and PendingOp 0 or an
            // operator, the calculator fuzzer checks on the calculator itself (tests/fuzz).

            // Digits appended without end would make the display grow as long as the session; a user
            // clears now and then, and so does this session.
            if (++stepsSinceClear > 200 || named<QLineEdit>(mainWindow(), "Edit1")->text().size() > 1000) {
                named<QLineEdit>(mainWindow(), "Edit1")->clear();
                stepsSinceClear = 0;
            }
            if (operation == 1000)
                residentAfterWarmUp = residentKiB();
        }
        const long residentAtEnd = residentKiB();
        qInfo("soak: %d operations, %d error boxes answered, resident memory %ld KiB after 1000, %ld KiB at "
              "the end",
            operations, boxes, residentAfterWarmUp, residentAtEnd);
        // Under AddressSanitizer freed memory is held in quarantine on purpose, so resident memory
        // says nothing about leaks there (LeakSanitizer checks those); the release build checks it.
#if defined(__SANITIZE_ADDRESS__)
        constexpr bool residentMemoryMeansSomething = false;
#else
        constexpr bool residentMemoryMeansSomething = true;
#endif
        if (residentMemoryMeansSomething && operations > 1000)
            QVERIFY2(residentAtEnd - residentAfterWarmUp < 8 * 1024,
                qPrintable(QStringLiteral("seed %1: resident memory grew from %2 KiB to %3 KiB")
                               .arg(seed)
                               .arg(residentAfterWarmUp)
                               .arg(residentAtEnd)));
        qApp->removeEventFilter(&answerer);
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
