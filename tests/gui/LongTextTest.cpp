// A display of ten million characters in the real window, built by the commands: the text goes into
// memory cell 1 and back and keys are typed after it, all of it kept whole. A command on it reports
// the fault in one error box that shows the message's two ends, changes nothing, and the program goes
// on. The display is built once (a QLineEdit takes seconds to lay out and paint such a text); the
// time each step takes is printed, never asserted (speed is measured in bench/).
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "errorbox/ErrorBox.h"
#include "tests/support/DataRow.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace lorven;

namespace {

constexpr qsizetype kLength = 10'000'000;

void press(const QString& control)
{
    if (auto* button = mainWindow()->findChild<QAbstractButton*>(control))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        mainWindow()->findChild<QAction*>(control)->trigger();
}

} // namespace

class LongTextTest : public QObject {
    Q_OBJECT

    BoxWatch boxes;
    Program project;
    QString display; // the long display text, as built

private slots:
    void initTestCase() { project.start(","); }
    void cleanupTestCase() { project.reset(); }
    void cleanup() { QCOMPARE(boxes.takeUnexpected(), QStringList()); }

    void a_long_text_goes_through_a_memory_cell_and_takes_typed_digits_whole()
    {
        const QString stored = QStringLiteral("98765") + QString(kLength - 5, u'1'); // ends of its own
        QElapsedTimer clock;
        clock.start();
        named<QLineEdit>(mainWindow(), "Edit1")->setText(stored);
        const qint64 setMs = clock.restart();
        named<QAction>(mainWindow(), "M11")->trigger(); // store into cell 1 (F5)
        press("BitBtn17");
        QVERIFY(named<QLineEdit>(mainWindow(), "Edit1")->text().isEmpty());
        named<QAction>(mainWindow(), "M12")->trigger(); // recall cell 1 (Shift+F5)
        const qint64 memoryMs = clock.restart();
        press("BitBtn4");
        press("BitBtn3");
        const qint64 entryMs = clock.elapsed();
        qInfo("10 MB display: setText %lld ms, store, clear and recall %lld ms, two digits %lld ms", setMs, memoryMs,
            entryMs);

        display = named<QLineEdit>(mainWindow(), "Edit1")->text();
        QCOMPARE(display.size(), kLength + 2);
        QVERIFY(display.startsWith(QStringLiteral("987651111")));
        QVERIFY(display.endsWith(QStringLiteral("1111143")));
        QVERIFY(named<QLineEdit>(mainWindow(), "Edit2")->text() == stored);
    }

    void a_command_on_it_gives_one_short_box_and_changes_nothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        dataRow("+", "BitBtn12", "floating point");
        dataRow("=", "BitBtn16", "floating point");
        dataRow("square root", "N4", "floating point");
        dataRow("factorial", "N11", "integer");
    }
    void a_command_on_it_gives_one_short_box_and_changes_nothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QVERIFY(!display.isEmpty());
        QVERIFY(named<QLineEdit>(mainWindow(), "Edit1")->text() == display);
        // The registers as "=" shows them (no operator yet: the last result).
        const QString registersBefore = equalsOnEmptyDisplay();

        QElapsedTimer clock;
        qint64 boxMs = -1;
        clock.start();
        const QList<SeenBox> seen = boxes.expectBoxes([&] { press(command); }, [&] { boxMs = clock.elapsed(); });
        qInfo("10 MB display, %s: the box appeared after %lld ms, the command ended after %lld ms", qPrintable(command),
            boxMs, clock.elapsed());

        QCOMPARE(seen.size(), 1);
        const QString tail = QStringLiteral("' is not a valid %1 value.").arg(kind);
        QVERIFY2(seen[0].text.startsWith(QStringLiteral("'987651111")), qPrintable(seen[0].text.left(40)));
        QVERIFY2(seen[0].text.endsWith(QStringLiteral("1111143") + tail), qPrintable(seen[0].text.right(60)));
        QVERIFY(seen[0].text.size() < 2500);
        // The box shows the whole message, display text and all, with only its middle left out.
        QVERIFY(seen[0].text == shownText(QLatin1Char('\'') + display + tail));

        QVERIFY(named<QLineEdit>(mainWindow(), "Edit1")->text() == display);
        QCOMPARE(equalsOnEmptyDisplay(), registersBefore);
        QVERIFY(named<QLineEdit>(mainWindow(), "Edit1")->text() == display);
    }

    void the_program_goes_on_afterwards()
    {
        press("BitBtn17");
        for (const char* control : {"BitBtn2", "BitBtn12", "BitBtn3", "BitBtn16"})
            press(control);
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text(), QStringLiteral("5"));
        named<QAction>(mainWindow(), "M12")->trigger();
        QCOMPARE(named<QLineEdit>(mainWindow(), "Edit1")->text().size(), kLength);
        press("BitBtn17");
    }
};

QTEST_MAIN(LongTextTest)
#include "LongTextTest.moc"
