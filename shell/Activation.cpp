#include "shell/Activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace lorven {

void requestActivation(QWidget* widget)
{
    QWidget* window = widget->window();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt 6.4's Wayland plugin asks in the name of its focus window, which may still be a box that
        // has closed: a request then reaches into the dead window and crashes. A window that is hidden
        // or has no native window left cannot ask.
        const QWindow* focus = QGuiApplication::focusWindow();
        if (focus == nullptr || focus->handle() == nullptr || !focus->isVisible())
            return;
    }
    window->activateWindow();
}

} // namespace lorven
