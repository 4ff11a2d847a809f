// Renders each of the four windows to a PNG file: window-shots OUTPUT_DIR [scale-suffix]
#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include <cstdio>

// Shows each window in turn, lets it paint, then saves its grabbed image; a failed save is counted
// without stopping the run, and makes the exit status 1.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);

    lorven::Project1 project;
    const std::pair<QWidget*, const char*> windows[] = {
        {lorven::Form1, "main-window"},
        {lorven::Form4, "quadratic-window"},
        {lorven::Form3, "binary-window"},
        {lorven::Form2, "help-window"},
    };
    int failures = 0;
    for (const auto& [window, name] : windows) {
        window->show();
        window->raise();
        // Runs the event loop for 300 ms so that the show and paint events are handled before the
        // grab; a plain sleep would not process them.
        QTest::qWait(300);
        // The suffix follows the name with no separator: "out", "help-window" and "-2x" give
        // out/help-window-2x.png.
        const QString path = QStringLiteral("%1/%2%3.png").arg(folder, QString::fromLatin1(name), suffix);
        if (window->grab().save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
