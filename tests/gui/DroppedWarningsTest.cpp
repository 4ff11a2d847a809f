// Qt's warnings about nothing that the program drops: a text input's leave event for a surface already
// destroyed (printed by Qt's Wayland plugin each time a window closes with the keyboard on it) and the
// bus address that Qt leaves unanswered (printed by Qt 6.11 each time a screen reader meets the
// program). The program drops exactly those warnings, on the Qt versions that print them, and passes
// every other message on, to whichever handler was installed before it, unchanged. The real warnings
// are covered by the compositor tests' check that nothing was printed: the leave warning on mutter 48
// with Qt 6.8, the bus address warning on Qt 6.11.
#include "platform/DroppedWarnings.h"
#include "tests/support/DataRow.h"

#include <QStringList>
#include <QTest>

using namespace lorven;

namespace {

const QByteArray textInput("qt.qpa.wayland.textinput");
const QByteArray atspi("qt.accessibility.atspi");

// What Qt 6.8.2 prints, as it prints it.
const QString leaveWarning
    = QStringLiteral("virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*)"
                     " Got leave event for surface 0x0 focused surface 0x562a766b5720");
// What Qt 6.11.2 prints, as it prints it.
const QString busAddressWarning = QStringLiteral("AtSpiAdaptor::applicationInterface does not implement "
                                                 "\"GetApplicationBusAddress\" \"/org/a11y/atspi/accessible/root\"");

QStringList passedOn;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) { passedOn << message; }

// Prints a message of that type in that category as Qt's logging macros do.
void print(QtMsgType type, const QByteArray& category, const QString& message)
{
    const QMessageLogger logger(nullptr, 0, nullptr, category.constData());
    const QByteArray text = message.toUtf8();
    switch (type) {
    case QtDebugMsg: logger.debug("%s", text.constData()); break;
    case QtCriticalMsg: logger.critical("%s", text.constData()); break;
    default: logger.warning("%s", text.constData()); break;
    }
}

} // namespace

class DroppedWarningsTest : public QObject {
    Q_OBJECT

    QtMessageHandler testHandler = nullptr;

private slots:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(recordMessage);
        dropQtWarnings();
        dropQtWarnings(); // a second call installs nothing more
    }

    void cleanupTestCase() { qInstallMessageHandler(testHandler); }

    void init() { passedOn.clear(); }

    // droppedAs: the category of the warning the message is, empty for none.
    void which_messages_are_which_warning_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("droppedAs");
        const int warning = int(QtWarningMsg);
        const QByteArray none;
        dataRow("the leave warning", warning, textInput, leaveWarning, textInput);
        dataRow("a leave for a live surface of another window", warning, textInput,
            QString(leaveWarning).replace(QStringLiteral("surface 0x0 "), QStringLiteral("surface 0x562a766c4e10 ")),
            none);
        dataRow("the enter warning of the text input's category", warning, textInput,
            QStringLiteral("virtual void QtWaylandClient::QWaylandTextInputv3::enableSurface(wl_surface*) Try to"
                           " enable surface 0x7f1b6b061d00 with focusing surface 0x7f1b7cfc53e0"),
            none);
        dataRow(
            "the leave warning in the plugin's category", warning, QByteArray("qt.qpa.wayland"), leaveWarning, none);
        dataRow("the leave warning as a debug message", int(QtDebugMsg), textInput, leaveWarning, none);
        dataRow("the leave warning as a critical message", int(QtCriticalMsg), textInput, leaveWarning, none);
        dataRow("the leave warning in the accessibility category", warning, atspi, leaveWarning, none);

        dataRow("the bus address warning", warning, atspi, busAddressWarning, atspi);
        dataRow("another method left unanswered", warning, atspi,
            QString(busAddressWarning).replace(QStringLiteral("GetApplicationBusAddress"), QStringLiteral("SetLocale")),
            none);
        dataRow("a question about a window already gone", warning, atspi,
            QStringLiteral("Could not find accessible on path: \"/org/a11y/atspi/accessible/2147484960\""), none);
        dataRow("the accessible interface's own warning", warning, atspi,
            QStringLiteral("AtSpiAdaptor::accessibleInterface does not implement \"GetApplicationBusAddress\""
                           " \"/org/a11y/atspi/accessible/root\""),
            none);
        dataRow("the bus address warning in another category", warning, QByteArray("qt.accessibility"),
            busAddressWarning, none);
        dataRow("the bus address warning as a debug message", int(QtDebugMsg), atspi, busAddressWarning, none);
        dataRow("the bus address warning as a critical message", int(QtCriticalMsg), atspi, busAddressWarning, none);
        dataRow("the bus address warning in the text input's category", warning, textInput, busAddressWarning, none);

        dataRow("the program's own warning", warning, QByteArray("default"),
            QStringLiteral("The sound cues are off: no library"), none);
        // A context without a category (a null category column).
        dataRow("the leave warning without a category", warning, QByteArray(), leaveWarning, none);
        dataRow("the bus address warning without a category", warning, QByteArray(), busAddressWarning, none);
    }

    void which_messages_are_which_warning()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        QFETCH(QByteArray, droppedAs);
        const QMessageLogContext context(nullptr, 0, nullptr, category.isNull() ? nullptr : category.constData());
        const DroppedWarning* found = droppedWarningOf(QtMsgType(type), context, message);
        QCOMPARE(QByteArray(found == nullptr ? "" : found->category), droppedAs);
    }

    void every_other_message_reaches_the_handler_before_unchanged_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        const int warning = int(QtWarningMsg);
        dataRow("another warning of the text input's category", warning, textInput,
            QStringLiteral("Try to enable surface 0x7f1b6b061d00 with focusing surface 0x7f1b7cfc53e0"));
        dataRow("the leave warning in the plugin's category", warning, QByteArray("qt.qpa.wayland"), leaveWarning);
        dataRow("another warning of the accessibility bridge", warning, atspi,
            QStringLiteral("Could not find accessible on path: \"/org/a11y/atspi/accessible/1\""));
        dataRow(
            "the bus address warning in another category", warning, QByteArray("qt.accessibility"), busAddressWarning);
        dataRow("a warning of the program's own", warning, QByteArray("default"),
            QStringLiteral("a warning of the program's own"));
        dataRow("a critical message", int(QtCriticalMsg), QByteArray("default"), QStringLiteral("a critical message"));
    }

    void every_other_message_reaches_the_handler_before_unchanged()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        print(QtMsgType(type), category, message);
        QCOMPARE(passedOn, QStringList{message});
    }

    // printedSince: the first Qt version that prints the warning; on an older one it is passed on.
    void each_warning_is_dropped_on_the_qt_versions_that_print_it_data()
    {
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("printedSince");
        // Qt 6.7 brought the text-input-v3 client.
        dataRow("the leave warning", textInput, leaveWarning, int(QT_VERSION_CHECK(6, 7, 0)));
        dataRow("the bus address warning", atspi, busAddressWarning, int(QT_VERSION_CHECK(6, 9, 0)));
    }

    void each_warning_is_dropped_on_the_qt_versions_that_print_it()
    {
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        QFETCH(int, printedSince);
        print(QtWarningMsg, category, message);
        print(QtWarningMsg, category, QStringLiteral("after it"));
        const QStringList expected = QT_VERSION >= printedSince ? QStringList{QStringLiteral("after it")}
                                                                : QStringList{message, QStringLiteral("after it")};
        QCOMPARE(passedOn, expected);
    }
};

QTEST_GUILESS_MAIN(DroppedWarningsTest)
#include "DroppedWarningsTest.moc"
