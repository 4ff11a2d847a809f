// Qt's warning that it does not answer a client of the accessibility bus asking for the program's own
// address, printed by Qt 6.11 each time a screen reader meets the program: the program drops exactly
// that warning and passes every other message on, to whichever handler was installed before it,
// unchanged. The real warning, on Qt 6.11, is covered by the compositor tests' check that nothing was
// printed.
#include "platform/BusAddressWarning.h"
#include "tests/support/DataRow.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

using namespace lorven;

namespace {

Q_LOGGING_CATEGORY(atspiCategory, "qt.accessibility.atspi")
Q_LOGGING_CATEGORY(otherCategory, "qt.accessibility")

// What Qt 6.11.2 prints, as it prints it.
const char* const busAddressWarning = "AtSpiAdaptor::applicationInterface does not implement"
                                      " \"GetApplicationBusAddress\" \"/org/a11y/atspi/accessible/root\"";

QStringList passedOn;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) { passedOn << message; }

} // namespace

class BusAddressWarningTest : public QObject {
    Q_OBJECT

    QtMessageHandler testHandler = nullptr;

private slots:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(recordMessage);
        quietBusAddressWarning();
        quietBusAddressWarning(); // a second call installs nothing more
    }

    void cleanupTestCase() { qInstallMessageHandler(testHandler); }

    void init() { passedOn.clear(); }

    void which_messages_are_that_warning_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("isIt");
        const QString warning = QString::fromLatin1(busAddressWarning);
        const QByteArray atspi("qt.accessibility.atspi");
        dataRow("the bus address warning", int(QtWarningMsg), atspi, warning, true);
        dataRow("another method left unanswered", int(QtWarningMsg), atspi,
            QString(warning).replace(QStringLiteral("GetApplicationBusAddress"), QStringLiteral("SetLocale")), false);
        dataRow("a question about a window already gone", int(QtWarningMsg), atspi,
            QStringLiteral("Could not find accessible on path: \"/org/a11y/atspi/accessible/2147484960\""), false);
        dataRow("the accessible interface's own warning", int(QtWarningMsg), atspi,
            QStringLiteral("AtSpiAdaptor::accessibleInterface does not implement \"GetApplicationBusAddress\""
                           " \"/org/a11y/atspi/accessible/root\""),
            false);
        dataRow("the same text in another category", int(QtWarningMsg), QByteArray("qt.accessibility"), warning, false);
        dataRow("the same text as a debug message", int(QtDebugMsg), atspi, warning, false);
        dataRow("the same text as a critical message", int(QtCriticalMsg), atspi, warning, false);
        dataRow("the program's own warning", int(QtWarningMsg), QByteArray("default"),
            QStringLiteral("The sound cues are off: no library"), false);
    }

    void which_messages_are_that_warning()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        QFETCH(bool, isIt);
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        QCOMPARE(isBusAddressWarning(QtMsgType(type), context, message), isIt);
    }

    void a_message_without_a_category_is_not_that_warning()
    {
        const QMessageLogContext context;
        QVERIFY(!isBusAddressWarning(QtWarningMsg, context, QString::fromLatin1(busAddressWarning)));
    }

    void every_other_message_reaches_the_handler_before_unchanged()
    {
        qCWarning(atspiCategory, "Could not find accessible on path: %s", "\"/org/a11y/atspi/accessible/1\"");
        qCWarning(otherCategory, "%s", busAddressWarning);
        qWarning("a warning of the program's own");
        qCritical("a critical message");
        QCOMPARE(passedOn.size(), 4);
        QVERIFY(passedOn.at(0).startsWith(QLatin1StringView("Could not find accessible on path: ")));
        QCOMPARE(passedOn.at(1), QString::fromLatin1(busAddressWarning));
        QCOMPARE(passedOn.at(2), QStringLiteral("a warning of the program's own"));
        QCOMPARE(passedOn.at(3), QStringLiteral("a critical message"));
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    // The Qt versions that print the warning.
    void the_bus_address_warning_is_dropped()
    {
        qCWarning(atspiCategory, "%s", busAddressWarning);
        qCWarning(atspiCategory, "after it");
        QCOMPARE(passedOn, QStringList{QStringLiteral("after it")});
    }
#endif
};

QTEST_GUILESS_MAIN(BusAddressWarningTest)
#include "BusAddressWarningTest.moc"
