// Renders each of the four windows to a PNG file: window-shots OUTPUT_DIR [SUFFIX]
//
// The windows are drawn at the device pixel ratio of the screen, which QT_SCALE_FACTOR sets: with
// QT_SCALE_FACTOR=2 the main window's picture is 1088 x 750 pixels for its 544 x 375 logical ones. The
// suffix goes before ".png" (main-window@2x.png); without one, a scale other than 1 adds "@<scale>x".
// The comma button shows the separator of the regional settings (LC_ALL=ru_RU.UTF-8 gives ","), and the
// texts are in the interface language of the settings, as the program chooses it (en_US.UTF-8: English).
#include "app/Project1.h"
#include "app/Translations.h"
#include "calculator/Unit1.h"
#include "tests/support/GuiFixture.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);

    lorven::installTranslations();
    lorven::Project1 project;
    // The other three windows, made as the user has them made (the guide opened with F1 and closed).
    waitActive(mainWindow());
    makeEveryWindow();
    const qreal scale = mainWindow()->devicePixelRatioF();
    if (argc <= 2 && scale != 1.0)
        suffix = QStringLiteral("@%1x").arg(scale);

    const std::pair<QWidget*, const char*> windows[] = {
        {mainWindow(), "main-window"},
        {programWindow("Form4"), "quadratic-window"},
        {programWindow("Form3"), "binary-window"},
        {programWindow("Form2"), "help-window"},
    };
    int failures = 0;
    for (const auto& [window, name] : windows) {
        window->show();
        window->raise();
        if (!QTest::qWaitForWindowExposed(window))
            std::fprintf(stderr, "%s was not shown\n", name);
        QTest::qWait(300);
        const QString path = QStringLiteral("%1/%2%3.png").arg(folder, QString::fromLatin1(name), suffix);
        const QPixmap picture = window->grab();
        if (picture.save(path)) {
            std::printf("%s (%dx%d pixels, scale %s)\n", qPrintable(path), picture.width(), picture.height(),
                qPrintable(QString::number(picture.devicePixelRatioF())));
        } else {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
