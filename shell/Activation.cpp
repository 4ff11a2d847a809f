#include "shell/Activation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace lorven {

namespace {

// The window asked for last, until the window system makes a window active.
QPointer<QWidget>& askedFor()
{
    static QPointer<QWidget> window;
    return window;
}

void rememberRequest(QWidget* window)
{
    static const bool watching = [] {
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* focus) {
            if (focus != nullptr)
                askedFor() = nullptr;
        });
        return true;
    }();
    (void)watching;
    askedFor() = window->isActiveWindow() ? nullptr : window;
}

} // namespace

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
    rememberRequest(window);
    window->activateWindow();
}

QWidget* windowToBeActive()
{
    QWidget* asked = askedFor();
    if (asked != nullptr && asked->isVisible())
        return asked;
    return QApplication::activeWindow();
}

} // namespace lorven
