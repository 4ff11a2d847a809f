// The command paths on the real main window, timed: from the key event to the updated display, for a
// digit key, an operator key, Enter ("=") and a function from its shortcut key (F2, the square root). A
// measurement, not a test (it is not in ctest); goal: under 0.2 ms each.
//
//   build/bench/command_path_bench                  (offscreen unless QT_QPA_PLATFORM says otherwise)
//   build/bench/command_path_bench -median 9        (Qt Test's benchmark options)
//
// Each iteration puts the display and the registers back where the row starts (a few assignments and a
// setText, timed alone in the "restore only" row), then sends the key press and release to the focused
// control, as a keyboard does: the display for the key map, the application-wide shortcut for F2. The
// second function also repaints the display at once, which the event loop would otherwise do a moment
// later.
#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "tests/support/DataRow.h"
#include "ui_Unit1.h"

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
        double firstOperand = 0;
    };

    void restore(const Start& start)
    {
        Registers& registers = Form1->registers();
        registers.PendingOp = start.pendingOp;
        registers.FirstOperand = start.firstOperand;
        registers.SecondOperand = 0;
        registers.LastResult = 0;
        Form1->ui().Edit1->setText(start.display);
    }

    void rows()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<char>("pendingOp");
        QTest::addColumn<double>("firstOperand");
        QTest::addColumn<int>("key"); // 0: no key, the restore alone
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        dataRow("restore only", "12", char(0), 0.0, 0, "", "12");
        dataRow("digit 5", "12", char(0), 0.0, int(Qt::Key_5), "5", "125");
        dataRow("operator *", "12345,678", char(0), 0.0, int(Qt::Key_Asterisk), "*", "");
        dataRow("= (Enter)", "98,76", '+', 12345.678, int(Qt::Key_Return), "\r", "12444,438");
        dataRow("square root (F2)", "625", char(0), 0.0, int(Qt::Key_F2), "", "25");
    }

    void run(bool repaint)
    {
        QFETCH(QString, display);
        QFETCH(char, pendingOp);
        QFETCH(double, firstOperand);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const Start start{display, pendingOp, firstOperand};
        QLineEdit* edit = Form1->ui().Edit1;
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused, edit);

        QBENCHMARK
        {
            restore(start);
            if (key != 0)
                QTest::sendKeyEvent(QTest::Click, focused, Qt::Key(key), text, Qt::NoModifier);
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
        Form1->updateSeparatorCaption();
        // A command that faults opens the error box; answer it, so that the run fails instead of waiting.
        connect(&boxWatch, &QTimer::timeout, this, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                faults << box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
                box->close();
            }
        });
        boxWatch.start(10);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }, 2000));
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
