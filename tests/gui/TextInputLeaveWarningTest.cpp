// Qt's warning about a text input's leave event for a surface already destroyed, printed by Qt's Wayland
// plugin each time a window closes with the keyboard on it: the program drops exactly that warning and
// passes every other message on, to whichever handler was installed before it, unchanged. The real
// warning, on mutter 48 with Qt 6.8, is covered by compositor_test_mutter's check that nothing was
// printed.
#include "platform/TextInputLeaveWarning.h"
#include "tests/support/DataRow.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

using namespace lorven;

namespace {

Q_LOGGING_CATEGORY(textInputCategory, "qt.qpa.wayland.textinput")
Q_LOGGING_CATEGORY(otherCategory, "qt.qpa.wayland")

// What Qt 6.8.2 prints, as it prints it.
const char* const leaveWarning
    = "virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*)"
      " Got leave event for surface 0x0 focused surface 0x562a766b5720";

QStringList passedOn;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) { passedOn << message; }

} // namespace

class TextInputLeaveWarningTest : public QObject {
    Q_OBJECT

    QtMessageHandler testHandler = nullptr;

private slots:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(recordMessage);
        quietTextInputLeaveWarning();
        quietTextInputLeaveWarning(); // a second call installs nothing more
    }

    void cleanupTestCase() { qInstallMessageHandler(testHandler); }

    void init() { passedOn.clear(); }

    void which_messages_are_that_warning_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("isIt");
        const QString leave = QString::fromLatin1(leaveWarning);
        dataRow("the leave warning", int(QtWarningMsg), QByteArray("qt.qpa.wayland.textinput"), leave, true);
        dataRow("a leave for a live surface of another window", int(QtWarningMsg),
            QByteArray("qt.qpa.wayland.textinput"),
            QString(leave).replace(QStringLiteral("surface 0x0 "), QStringLiteral("surface 0x562a766c4e10 ")), false);
        dataRow("the enter warning of the same category", int(QtWarningMsg), QByteArray("qt.qpa.wayland.textinput"),
            QStringLiteral("virtual void QtWaylandClient::QWaylandTextInputv3::enableSurface(wl_surface*) Try to"
                           " enable surface 0x7f1b6b061d00 with focusing surface 0x7f1b7cfc53e0"),
            false);
        dataRow("the same text in another category", int(QtWarningMsg), QByteArray("qt.qpa.wayland"), leave, false);
        dataRow(
            "the same text as a debug message", int(QtDebugMsg), QByteArray("qt.qpa.wayland.textinput"), leave, false);
        dataRow("the same text as a critical message", int(QtCriticalMsg), QByteArray("qt.qpa.wayland.textinput"),
            leave, false);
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
        QCOMPARE(isTextInputLeaveWarning(QtMsgType(type), context, message), isIt);
    }

    void a_message_without_a_category_is_not_that_warning()
    {
        const QMessageLogContext context;
        QVERIFY(!isTextInputLeaveWarning(QtWarningMsg, context, QString::fromLatin1(leaveWarning)));
    }

    void every_other_message_reaches_the_handler_before_unchanged()
    {
        qCWarning(textInputCategory, "Try to enable surface %p with focusing surface %p", this, this);
        qCWarning(otherCategory, "%s", leaveWarning);
        qWarning("a warning of the program's own");
        qCritical("a critical message");
        QCOMPARE(passedOn.size(), 4);
        QVERIFY(passedOn.at(0).startsWith(QLatin1StringView("Try to enable surface ")));
        QCOMPARE(passedOn.at(1), QString::fromLatin1(leaveWarning));
        QCOMPARE(passedOn.at(2), QStringLiteral("a warning of the program's own"));
        QCOMPARE(passedOn.at(3), QStringLiteral("a critical message"));
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // The Qt versions that print the warning (their Wayland plugin speaks text-input-v3).
    void the_leave_warning_is_dropped()
    {
        qCWarning(textInputCategory, "%s", leaveWarning);
        qCWarning(textInputCategory, "after it");
        QCOMPARE(passedOn, QStringList{QStringLiteral("after it")});
    }
#endif
};

QTEST_GUILESS_MAIN(TextInputLeaveWarningTest)
#include "TextInputLeaveWarningTest.moc"
