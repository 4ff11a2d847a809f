// The floor of the start-up comparison: the least any Qt Widgets calculator has to do before its window
// is on the screen. A bare main window with a menu bar of 25 actions, a line edit and 20 buttons; no
// style sheet, no icon, no sound, no resources. No calculator built on Qt Widgets can start faster or
// in less memory than this, so the comparison gives every program's figures as a multiple of it.
#include "app/StartupTrace.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// When the phases are marked: the window's exposures until the first has been handled (the first
// frame is painted while the window handles it), as the calculator marks them.
class ExposeMarks final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !handled_) {
            lorven::startupMark("first-expose");
            QTimer::singleShot(0, this, [this] {
                if (!handled_)
                    lorven::startupMark("first-frame-done");
                handled_ = true;
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool handled_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    lorven::startupMark("main");
    QApplication application(argc, argv);
    lorven::startupMark("application");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));

    // 25 actions in five menus, each with a shortcut key like a calculator's function keys.
    for (int menuIndex = 0; menuIndex < 5; ++menuIndex) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(menuIndex + 1));
        for (int actionIndex = 0; actionIndex < 5; ++actionIndex) {
            const int number = menuIndex * 5 + actionIndex + 1;
            QAction* action = menu->addAction(QStringLiteral("Action %1").arg(number));
            if (number <= 12)
                action->setShortcut(QKeySequence(Qt::Key_F1 + number - 1));
        }
    }

    auto* central = new QWidget(&window);
    auto* display = new QLineEdit(central);
    display->setGeometry(24, 8, 497, 40);
    display->setReadOnly(true);
    for (int index = 0; index < 20; ++index) {
        auto* button = new QPushButton(QString::number(index), central);
        button->setGeometry(24 + (index % 5) * 96, 176 + (index / 5) * 32, 75, 25);
    }
    window.setCentralWidget(central);
    window.resize(544, 375);
    lorven::startupMark("window-made");
    ExposeMarks exposeMarks;
    if (lorven::startupTraceDescriptor() >= 0) {
        window.winId();
        window.windowHandle()->installEventFilter(&exposeMarks);
    }
    window.show();
    lorven::startupMark("window-shown");
    return application.exec();
}
