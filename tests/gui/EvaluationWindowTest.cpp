// The operators and "=" through the real buttons and keys, with the error box; and the decimal
// separator taken from the regional settings the program starts under.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "core/NumberText.h"
#include "tests/support/DataRow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <clocale>

using namespace lorven;

// Each test gets a program started afresh by init, drives it through press() or through key events
// sent to the windows, and judges it by the text of Edit1. The *_data slots supply rows of input
// and expected text, and the test body runs once per row with its own init and cleanup.
class EvaluationWindowTest : public QObject {
    Q_OBJECT

    Program project;
    // One watch serves the whole run, so cleanup has to empty it; a box left in the list would be
    // charged to the next test.
    BoxWatch boxes;
    QByteArray savedLocale;

    QString display() { return named<QLineEdit>(mainWindow(), "Edit1")->text(); }

    // Presses the buttons named by an entry such as "12+3=": digits, "," and the operators.
    void press(const QString& entry)
    {
        // The "," entry stands for the button BitBtn11 and not for a character. The same entry
        // "1,5+1=" therefore also works where that button enters a point. "z" turns the typed
        // number negative, as in "2z^2=", which squares -2.
        const QHash<QChar, QString> buttons{{u'1', "BitBtn1"}, {u'2', "BitBtn2"}, {u'3', "BitBtn3"}, {u'4', "BitBtn4"},
            {u'5', "BitBtn5"}, {u'6', "BitBtn6"}, {u'7', "BitBtn7"}, {u'8', "BitBtn8"}, {u'9', "BitBtn9"},
            {u'0', "BitBtn10"}, {u',', "BitBtn11"}, {u'+', "BitBtn12"}, {u'-', "BitBtn13"}, {u'*', "BitBtn14"},
            {u'/', "BitBtn15"}, {u'=', "BitBtn16"}, {u'C', "BitBtn17"}, {u'^', "BitBtn18"}, {u'%', "BitBtn19"},
            {u'z', "BitBtn20"}};
        // A click is handled before mouseClick returns, so when the loop ends the display already
        // holds the outcome of the last button.
        for (QChar key : entry)
            QTest::mouseClick(named<QPushButton>(mainWindow(), buttons.value(key)), Qt::LeftButton);
    }

    // Tries the locale on the C library and puts the former one back, so asking the question
    // leaves number formatting as it was.
    static bool localeInstalled(const char* name)
    {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        // The text is copied because a later setlocale call may overwrite the buffer that the
        // returned pointer refers to.
        const QByteArray saved(previous ? previous : "C");
        const bool installed = std::setlocale(LC_NUMERIC, name) != nullptr;
        std::setlocale(LC_NUMERIC, saved.constData());
        return installed;
    }

private slots:
    // Runs once before the first init, which overwrites LC_ALL; any later and the original value
    // would be gone.
    void initTestCase() { savedLocale = qgetenv("LC_ALL"); }
    void init()
    {
        // The variable has to be in place before the start, since that is when the program looks
        // at its regional settings.
        qputenv("LC_ALL", "ru_RU.UTF-8");
        project.start(",");
        showSeparatorInMainWindow();
    }
    void cleanup()
    {
        // The program ends and LC_ALL is restored before the comparison, because a failing
        // QCOMPARE returns at once and would skip whatever came after it.
        project.reset();
        qputenv("LC_ALL", savedLocale);
        QCOMPARE(boxes.takeUnexpected(), QStringList());
    }

    void buttons_compute_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        dataRow("sum", "12+3=", "15");
        dataRow("quotient", "7/2=", "3,5");
        dataRow("tenths", "0,1+0,2=", "0,3");
        // Results carry at most 15 significant digits: one third shows exactly fifteen threes.
        dataRow("third", "1/3=", "0,333333333333333");
        dataRow("power", "2^10=", "1024");
        // To 15 digits the root of 2 is 1,41421356237310; the trailing zero is dropped, which
        // leaves 13 decimals.
        dataRow("root as power", "2^0,5=", "1,4142135623731");
        dataRow("percentage", "120%15=", "18");
        // A repeated "=" keeps the first operand and takes the display as the second: 12+3 is 15,
        // 12+15 is 27, 12+27 is 39.
        dataRow("repeated", "12+3===", "39");
        dataRow("chained", "2+3=*4=", "20");
        dataRow("changed operator", "5+-3=", "2");
        // "C" empties the number being typed but leaves "5+" waiting, so the 3 completes 5+3.
        dataRow("clear keeps the operation", "5+C3=", "8");
        dataRow("power of a negative base", "2z^2=", "4");
        dataRow("zero to a power", "0^2=", "0");
        // The largest power of two that a double can hold; one step further, 2^1024, is the
        // overflow row of the fault table.
        dataRow("2^1023", "2^1023=", "8,98846567431158E307");
        // The typed numbers themselves, not their binary neighbours.
        dataRow("10,1 - 10", "10,1-10=", "0,1");
        dataRow("99,99 - 99", "99,99-99=", "0,99");
        // Near 825 million, neighbouring doubles lie about 0,0000001 apart, so a plain binary
        // subtraction would already be wrong in the fourth significant digit of 0,0009.
        dataRow("close numbers", "824984340,851-824984340,8501=", "0,0009");
        dataRow("money", "1234,56-1234,55=", "0,01");
        dataRow("fractional power", "948726740,74^19,609=", "1,07835224910093E176");
    }
    void buttons_compute()
    {
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        press(entry);
        QCOMPARE(display(), shown);
    }

    void keys_compute_like_the_buttons()
    {
        QVERIFY(waitActive(mainWindow()));
        QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(mainWindow(), "Edit1"));
        QTest::keyClicks(named<QLineEdit>(mainWindow(), "Edit1"), QStringLiteral("12+3"));
        QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::Key_Return);
        QCOMPARE(display(), QStringLiteral("15"));
        // Escape clears the 15, so the next digits begin a new number.
        QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::Key_Escape);
        QTest::keyClicks(named<QLineEdit>(mainWindow(), "Edit1"), QStringLiteral("10,1-10"));
        QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::Key_Return);
        QCOMPARE(display(), QStringLiteral("0,1"));
    }

    // The functions by their shortcut keys, on angles and values that a binary register got wrong.
    void function_keys_show_the_true_value_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("shown");
        dataRow("sin 51713,172", "51713,172", QKeySequence(Qt::Key_F9), "-0,800438537190477");
        // Angles are in degrees. 72630 is 201 full turns plus 270, where the cosine is zero, so
        // the result is the sine of 0,001 degrees. An error in reducing the angle would show up
        // directly in the digits of so small a value.
        dataRow("cos 72630,001", "72630,001", QKeySequence(Qt::Key_F10), "1,74532925190572E-5");
        dataRow("acos 0,999986", "0,999986", QKeySequence(Qt::SHIFT | Qt::Key_F10), "0,30318112124242");
        // With pi rounded to a double, the sine would come out near 1,2E-16 instead of 0.
        dataRow("sin 180", "180", QKeySequence(Qt::Key_F9), "0");
        dataRow("tan 45", "45", QKeySequence(Qt::Key_F11), "1");
    }
    void function_keys_show_the_true_value()
    {
        QFETCH(QString, typed);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, shown);
        // Shortcuts fire only in the active window, so a key sent too early would be lost.
        QVERIFY(waitActive(mainWindow()));
        QTest::keyClicks(named<QLineEdit>(mainWindow(), "Edit1"), typed);
        QTest::keySequence(mainWindow(), shortcut);
        QCOMPARE(display(), shown);
    }

    void faults_through_the_buttons_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("displayAfter");
        // After these faults the display keeps the second operand as typed, here the 0, and shows
        // no partial result.
        dataRow("division by zero", "5/0=", "Floating point division by zero.", "0");
        dataRow("zero by zero", "0/0=", "Invalid floating point operation.", "0");
        dataRow("overflow", "2^1024=", "Floating point overflow.", "1024");
        // The buttons accept both commas; the text is rejected when "+" reads it as a number, so
        // this entry needs no "=".
        dataRow("two commas", "1,,+", "'1,,' is not a valid floating point value.", "1,,");
        dataRow("zero to a negative power", "0^1z=", "Floating point division by zero.", "-1");
        dataRow("negative base, fractional power", "2z^0,5=", "Invalid floating point operation.", "0,5");
    }
    void faults_through_the_buttons()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QFETCH(QString, displayAfter);
        // What a fault leaves in the registers, the last result among them, the calculator's own tests check
        // (EvaluationTest: FaultsLeaveTheStateTheyFound, and the calculator fuzzer after every fault).
        press(QStringLiteral("7+2=C"));
        // The box opens inside press, which cannot go on until the watch has answered it. The
        // whole entry therefore runs as the watched action.
        const QList<SeenBox> seen = boxes.expectBoxes([&] { press(entry); });
        // Checked first because QCOMPARE leaves the test on failure, which keeps seen[0] from
        // reading an empty list.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, message);
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QCOMPARE(display(), displayAfter);
        // The next command computes normally.
        press(QStringLiteral("C2+2="));
        QCOMPARE(display(), QStringLiteral("4"));
    }

    void a_faulting_key_shows_one_box_and_keeps_the_display()
    {
        QVERIFY(waitActive(mainWindow()));
        // Set directly, since the test needs a text that is not a number at the moment the
        // operator key reads the display.
        named<QLineEdit>(mainWindow(), "Edit1")->setText(QStringLiteral("Ошибка"));
        const QList<SeenBox> seen
            = boxes.expectBoxes([&] { QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::Key_Plus); });
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("'Ошибка' is not a valid floating point value."));
        QCOMPARE(display(), QStringLiteral("Ошибка"));
        // No operator was kept: 5 and "=" show the last result, 0, not 0 + 5.
        press(QStringLiteral("C5="));
        QCOMPARE(display(), QStringLiteral("0"));
    }

    void separator_follows_the_regional_settings_at_start_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("separator");
        dataRow("Russian", QByteArray("ru_RU.UTF-8"), ",");
        dataRow("English", QByteArray("en_US.UTF-8"), ".");
        dataRow("C", QByteArray("C"), ".");
    }
    void separator_follows_the_regional_settings_at_start()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, separator);
        // The "C" locale exists on every system, so only the named ones need the check.
        if (locale != "C" && !localeInstalled(locale.constData()))
            QSKIP(qPrintable(QStringLiteral("the locale %1 is not installed here").arg(QString::fromLatin1(locale))));
        // init has already started a program under the Russian settings; it has to end before one
        // can start under the row's locale.
        project.reset();
        qputenv("LC_ALL", locale);
        project.start(); // reads the regional settings as the program does at start
        QCOMPARE(QString::fromStdString(DecimalSeparator()), separator);
        QCOMPARE(named<QPushButton>(mainWindow(), "BitBtn11")->text(), separator);
        press(QStringLiteral("1,5+1="));
        QCOMPARE(display(), QStringLiteral("2") + separator + QStringLiteral("5"));
        // The point key enters the separator only where it is the separator.
        QVERIFY(waitActive(mainWindow()));
        named<QLineEdit>(mainWindow(), "Edit1")->setFocus();
        named<QLineEdit>(mainWindow(), "Edit1")->clear();
        QTest::keyClicks(named<QLineEdit>(mainWindow(), "Edit1"), QStringLiteral("1.5"));
        // Where the comma is the separator the point is ignored, so the keys 1 . 5 leave "15".
        QCOMPARE(display(), separator == "." ? QStringLiteral("1.5") : QStringLiteral("15"));
    }

    void a_change_of_the_regional_settings_applies_to_the_next_command()
    {
        if (!localeInstalled("en_US.UTF-8") || !localeInstalled("ru_RU.UTF-8"))
            QSKIP("needs the locales ru_RU.UTF-8 and en_US.UTF-8");
        project.reset();
        qputenv("LC_ALL", "ru_RU.UTF-8");
        project.start();
        // Leaves 1,5 and the plus in place as after any "=", which the last step of this test
        // builds on.
        press(QStringLiteral("1,5+1="));
        QCOMPARE(display(), QStringLiteral("2,5"));
        qputenv("LC_ALL", "en_US.UTF-8");
        // Changing the variable alone tells the running program nothing; the event is what makes
        // it read the settings again. sendEvent returns after the handling, so the checks can
        // follow at once.
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(display(), QStringLiteral("2,5")); // shown texts stay as they are
        QCOMPARE(named<QPushButton>(mainWindow(), "BitBtn11")->text(), QStringLiteral("."));
        // The old text is now read with the point as separator, so "2,5" no longer counts as a
        // number.
        const QList<SeenBox> seen = boxes.expectBoxes([&] { press(QStringLiteral("=")); });
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("'2,5' is not a valid floating point value."));
        press(QStringLiteral("C1,25=")); // 1.5 + 1.25, entered and shown with the new separator
        QCOMPARE(display(), QStringLiteral("2.75"));
    }
};

QTEST_MAIN(EvaluationWindowTest)
#include "EvaluationWindowTest.moc"
