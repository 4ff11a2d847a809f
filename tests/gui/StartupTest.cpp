// The order of start-up: the main window is shown first; what its first frame does not need (the window
// icon, the cue library with the cues and the audio connection) comes after that frame, yet does come.
#include "tests/support/GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWindow>

using namespace lorven;

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void the_window_icon_and_the_cues_come_after_the_first_frame()
    {
        QApplication::setWindowIcon(QIcon());
        auto project = std::make_unique<Project1>();
        // Constructed: the main window is shown, all four windows exist, the icon is not made yet.
        QVERIFY(Form1->isVisible());
        QVERIFY(Form2 && Form3 && Form4);
        QVERIFY(QApplication::windowIcon().isNull());
        QVERIFY(!project->cues().isOpen());

        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(project->cues().isOpen());
        QCOMPARE(QApplication::windowIcon().availableSizes(),
            QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        QVERIFY(!Form1->windowIcon().isNull());
        // A window shown later has it too.
        Form4->showForm();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        QCOMPARE(Form4->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
};

QTEST_MAIN(StartupTest)

#include "StartupTest.moc"
