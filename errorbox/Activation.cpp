#include "errorbox/Activation.h"

#include "platform/WindowSystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lorven {

namespace {

// The window asked for during the event being handled; the window system answers later.
QPointer<QWidget>& askedFor()
{
    static QPointer<QWidget> window;
    return window;
}

// Kept until the event loop turns again: a box opened by the handler that asked finds it, and an
// activation that the window system refuses (focus-stealing prevention) leaves nothing behind.
void rememberRequest(QWidget* window)
{
    askedFor() = window->isActiveWindow() ? nullptr : window;
    QTimer::singleShot(0, qApp, [] { askedFor() = nullptr; });
}

// Workaround of a Qt fault: an activation asked for in the name of a closed window.
//
// Symptom: the program died with SIGSEGV when it asked for a window's activation right after an error
// box closed, most easily when a click's press and release arrived together (1/0 Enter, a click on the
// main window, OK at once: 4 runs of 4 crashed within 10 tries on sway). Qt's Wayland plugin asks the
// compositor for a token in the name of QGuiApplication::focusWindow(), which it may still report for a
// box whose native window is gone; it reads that window's native handle and shell surface unchecked
// (QWaylandXdgSurface::requestActivate). The box is destroyed before anything is activated (ErrorBox.cpp)
// and a request without a live, visible focus window is not made: the compositor gives the focus back
// itself then.
// Seen: Qt 6.4.2 (Debian 12) on sway 1.7; X11 and offscreen have no such path.
// Upstream: unreported. Qt 6.5 and later ask in the name of the window itself when there is no focus
// window (qtwayland f0de6ff9), but Qt 6.8's plugin still takes a focus window's handle unchecked.
// Test: compositor_test_wayland (the click on the main window followed by OK with press and release
// together, 25 times).
// Needed on Qt 6.8: not shown. Measured 2026-12-17, Qt 6.8.2 (Debian 13) on sway 1.10 headless, load 5
// to 11 on 2 cores: without it compositor_test_wayland passed 6 runs of 6, the quick OK safe in 25 of 25
// tries each, no crash. Needed on Qt 6.11: not shown. Measured 2026-12-18, Qt 6.11.2 (Debian testing)
// on sway 1.12 headless with both cores busy: without it (and without the box's wait below)
// compositor_test_wayland passed 7 runs of 7. Kept for all versions: the plugin's code of 6.8 has the
// same unchecked read, and so has the plugin's code since it moved into qtbase (Qt 6.10).
//
// Which window systems: Wayland only. X11's request goes to the window manager, and the offscreen
// platform (the window tests) activates the window it is asked for within Qt, without reading the focus
// window's native handle; there, and on any other platform, the program asks whatever the focus window.
bool focusWindowMayBeAClosedBox(WindowSystem system) { return system == WindowSystem::Wayland; }

bool canAskWithFocusWindow()
{
    if (!focusWindowMayBeAClosedBox(windowSystem()))
        return true;
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus != nullptr && focus->handle() != nullptr && focus->isVisible();
}

} // namespace

// Workaround of a window-system difference: the focus after an application-modal box on X11.
//
// Symptom: on X11 the program asked for the re-activation of the window a box belonged to, and for the
// box's own when another of the program's windows took the focus; together with the window manager's
// own hand-back Qt lost track of the active window now and then, and the keys went nowhere (1 run of 25
// tries in 5 or 6, Xvfb with openbox). An X11 window manager gives the focus back to the box's parent
// when the box closes, and Qt keeps the focus with an application-modal box itself; on Wayland the
// program has to ask.
// Seen: Qt 6.4 (Debian 12) on Xvfb with openbox.
// Upstream: unreported (not a fault of either side alone: the program's request raced the window
// manager's hand-back).
// Test: compositor_test_xcb (Enter or Esc right behind a click on the main window, and the 25 tries).
// Needed on Qt 6.8: not shown. Measured 2026-12-17, Qt 6.8.2 (Debian 13) on Xvfb with openbox 3.6, load
// 5 to 9 on 2 cores: without it compositor_test_xcb passed every case in 6 runs of 8, 25 of 25 tries
// each, no key lost; the other 2 runs failed before any box opened (the focus never reached the main
// window at start), as did 3 of 6 runs with it. Needed on Qt 6.11: yes. Measured 2026-12-18, Qt 6.11.2
// (Debian testing) on Xvfb with openbox, both cores busy: without it (and without the box's wait for its
// activation, ErrorBox.cpp, which then runs on X11 too) 1 run of 4 lost a key after the box (a click on
// the main window and a quick OK, try 22 of 25: the display focused, the key gone); with it 4 runs of 4
// passed. Kept for all versions.
//
// Which window systems: X11 only. On Wayland the compositor gives the box's owner the keyboard back but
// Qt may not follow (ErrorBox.cpp), so the program asks. The offscreen platform, where the window tests
// run, takes the asking path too: it has no window manager to hand anything back, and makes a window
// Qt's focus window only when the window is shown or asked to be activated (Qt's QOffscreenWindow), so
// the program's request is what brings the box's owner back. The window tests thus run the path that
// Wayland users get. Any other platform asks as well.
bool windowManagerReturnsFocus(WindowSystem system) { return system == WindowSystem::X11; }

bool requestActivation(QWidget* widget)
{
    QWidget* window = widget->window();
    if (!canAskWithFocusWindow())
        return false;
    rememberRequest(window);
    window->activateWindow();
    return true;
}

QWidget* windowToBeActive()
{
    QWidget* asked = askedFor();
    if (asked != nullptr && asked->isVisible())
        return asked;
    return QApplication::activeWindow();
}

} // namespace lorven
