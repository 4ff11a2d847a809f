// The command paths on the real main window, timed: from the key event to the updated display, for a
// digit key, an operator key, Enter ("=") after each of + − × ÷ % and ^ (a whole and a fractional
// exponent), and each function from its shortcut key (F2 the square root, F9 to F12 and Shift+F9 to
// Shift+F11 the trigonometric functions and their inverses). A measurement, not a test (it is not in
// ctest); goals: under 0.05 ms for the keys and + − × ÷ %, under 0.2 ms for ^ and the functions.
//
//   build/bench/command_path_bench                  (offscreen unless QT_QPA_PLATFORM says otherwise)
//   build/bench/command_path_bench -median 9        (Qt Test's benchmark options)
//
// Each iteration puts the display back where the row starts (a setText, timed alone in the "restore
// only" row; for "=" also the first operand and the operator key before it, as the user types them, which
// the "operator *" row times), then sends the key press and release to the focused
// control, as a keyboard does: the display for the key map, the application-wide shortcut for F2. The
// second function also repaints the display at once, which the event loop would otherwise do a moment
// later.
#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "tests/support/DataRow.h"
#include "tests/support/GuiFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace lorven;

class CommandPathBench : public QObject {
    Q_OBJECT

    std::unique_ptr<Project1> project;
    QTimer boxWatch;
    QStringList faults;

    struct Start {
        QString display;
        char pendingOp = 0;
        QString firstOperand; // as typed before the operator
    };

    void restore(const Start& start)
    {
        QLineEdit* edit = named<QLineEdit>(mainWindow(), "Edit1");
        if (start.pendingOp != 0) {
            // The first operand and the operator, typed: the operator's key keeps both.
            edit->setText(start.firstOperand);
            QTest::keyClick(edit, start.pendingOp);
        }
        edit->setText(start.display);
    }

    void rows()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<char>("pendingOp");
        QTest::addColumn<QString>("firstOperand");
        QTest::addColumn<int>("key"); // 0: no key, the restore alone
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        dataRow("restore only", "12", char(0), "", 0, none, "", "12");
        dataRow("digit 5", "12", char(0), "", int(Qt::Key_5), none, "5", "125");
        dataRow("operator *", "12345,678", char(0), "", int(Qt::Key_Asterisk), none, "*", "");
        const int enter = Qt::Key_Return;
        dataRow("= (Enter) +", "98,76", '+', "12345,678", enter, none, "\r", "12444,438");
        dataRow("= (Enter) -", "824984340,8501", '-', "824984340,851", enter, none, "\r", "0,0009");
        dataRow("= (Enter) *", "1,1", '*', "1,1", enter, none, "\r", "1,21");
        dataRow("= (Enter) /", "3", '/', "1", enter, none, "\r", "0,333333333333333");
        dataRow("= (Enter) %", "15", '%', "19,99", enter, none, "\r", "2,9985");
        dataRow("= (Enter) ^ whole", "1023", '^', "2", enter, none, "\r", "8,98846567431158E307");
        dataRow("= (Enter) ^ fractional", "19,609", '^', "948726740,74", enter, none, "\r", "1,07835224910093E176");
        dataRow("square root (F2)", "625", char(0), "", int(Qt::Key_F2), none, "", "25");
        dataRow("square root (F2) of 2", "2", char(0), "", int(Qt::Key_F2), none, "", "1,4142135623731");
        dataRow("sine (F9)", "51713,172", char(0), "", int(Qt::Key_F9), none, "", "-0,800438537190477");
        dataRow("cosine (F10)", "72630,001", char(0), "", int(Qt::Key_F10), none, "", "1,74532925190572E-5");
        dataRow("tangent (F11)", "12,345", char(0), "", int(Qt::Key_F11), none, "", "0,218858137014357");
        dataRow("cotangent (F12)", "12,345", char(0), "", int(Qt::Key_F12), none, "", "4,56916984509651");
        dataRow("arcsine (Shift+F9)", "0,5", char(0), "", int(Qt::Key_F9), shift, "", "30");
        dataRow("arcsine (Shift+F9) of 0,3", "0,3", char(0), "", int(Qt::Key_F9), shift, "", "17,4576031237221");
        dataRow("arccosine (Shift+F10)", "0,999986", char(0), "", int(Qt::Key_F10), shift, "", "0,30318112124242");
        dataRow("arctangent (Shift+F11)", "3,5", char(0), "", int(Qt::Key_F11), shift, "", "74,0546040990771");
    }

    void run(bool repaint)
    {
        QFETCH(QString, display);
        QFETCH(char, pendingOp);
        QFETCH(QString, firstOperand);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const Start start{display, pendingOp, firstOperand};
        QLineEdit* edit = named<QLineEdit>(mainWindow(), "Edit1");
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused, edit);

        QBENCHMARK
        {
            restore(start);
            if (key != 0)
                QTest::sendKeyEvent(QTest::Click, focused, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
            if (repaint)
                edit->repaint();
        }
        // The command did run: the display shows its result, and no error box came up.
        QCOMPARE(faults, QStringList());
        QCOMPARE(edit->text(), expected);
    }

private slots:
    void initTestCase()
    {
        project = std::make_unique<Project1>();
        SetDecimalSeparator(","); // the rows' numbers are written with it, whatever the machine's locale
        showSeparatorInMainWindow();
        // A command that faults opens the error box; answer it, so that the run fails instead of waiting.
        connect(&boxWatch, &QTimer::timeout, this, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                faults << box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
                box->close();
            }
        });
        boxWatch.start(10);
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == mainWindow(); }, 2000));
        QTest::qWait(200); // the cues are loaded after the first frame
    }
    void cleanupTestCase() { project.reset(); }

    void key_to_display_data() { rows(); }
    void key_to_display() { run(false); }

    void key_to_repainted_display_data() { rows(); }
    void key_to_repainted_display() { run(true); }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CommandPathBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "CommandPathBench.moc"
