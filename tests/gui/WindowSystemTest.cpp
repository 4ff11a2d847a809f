// The window system, decided once from the platform plugin's name: the name of each of Qt's plugins
// gives its window system, and the program running offscreen (as every window test does) knows it runs
// offscreen, not on Wayland nor on X11.
#include "platform/WindowSystem.h"
#include "tests/support/DataRow.h"

#include <QGuiApplication>
#include <QTest>

using namespace lorven;

Q_DECLARE_METATYPE(lorven::WindowSystem)

class WindowSystemTest : public QObject {
    Q_OBJECT

private slots:
    void each_plugin_names_its_window_system_data()
    {
        QTest::addColumn<QString>("platformName");
        QTest::addColumn<WindowSystem>("expected");
        dataRow("X11", QStringLiteral("xcb"), WindowSystem::X11);
        dataRow("Wayland", QStringLiteral("wayland"), WindowSystem::Wayland);
        dataRow("Wayland with EGL buffers", QStringLiteral("wayland-egl"), WindowSystem::Wayland);
        dataRow("Wayland with X composite buffers", QStringLiteral("wayland-xcomposite-egl"), WindowSystem::Wayland);
        dataRow("offscreen", QStringLiteral("offscreen"), WindowSystem::Offscreen);
        dataRow("the minimal plugin", QStringLiteral("minimal"), WindowSystem::Other);
        dataRow("EGL full screen", QStringLiteral("eglfs"), WindowSystem::Other);
        dataRow("the Linux frame buffer", QStringLiteral("linuxfb"), WindowSystem::Other);
        dataRow("VNC", QStringLiteral("vnc"), WindowSystem::Other);
        dataRow("no plugin yet", QString(), WindowSystem::Other);
    }

    void each_plugin_names_its_window_system()
    {
        QFETCH(QString, platformName);
        QFETCH(WindowSystem, expected);
        QCOMPARE(windowSystemOf(platformName), expected);
    }

    void the_window_tests_run_offscreen()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QCOMPARE(windowSystem(), WindowSystem::Offscreen);
    }
};

QTEST_MAIN(WindowSystemTest)
#include "WindowSystemTest.moc"
