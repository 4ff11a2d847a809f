#include "platform/HideAfterFrame.h"

#include "platform/WindowSystem.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace lorven {

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Workaround of a Qt fault: the program aborted when a window is hidden just after it drew itself.
//
// Symptom: the program ends with "wl_proxy_unref: Assertion 'proxy->refcount > 0' failed" in Qt's
// Wayland event thread, or with SIGSEGV, as the error box closes (OK, Enter or Esc right after the
// button or the box redrew itself). Each frame a window draws asks the compositor for a frame callback;
// Qt 6.4's Wayland plugin destroys that callback in its event thread when the compositor answers, and
// again in the main thread when the window is hidden (QWaylandWindow::reset), with no lock between the
// two: a hide while the answer is being handled destroys it twice.
// Seen: Qt 6.4.2 (Debian 12; Ubuntu 24.04 has the same) on sway 1.7 headless with both cores busy: 2
// aborts in some 70 runs of compositor_test_wayland's box cases.
// Upstream: fixed in qtwayland eaa7c263 ("Fix frame sync related to unprotected multithread access",
// KDE bug 450003), in Qt 6.4.3 and 6.5; Debian 12 and Ubuntu 24.04 ship 6.4.2. Qt 6.8 and 6.11 have the
// fix and need none of this: it is compiled for Qt before 6.5 only.
// Test: compositor_box_loop (tests/system, label manual): the box cases on sway over and over with both
// cores busy, which counts the aborts (docs/measurements.md).
//
// How: the plugin delivers a window's update request only once the compositor has answered the frame
// the window is waiting for (QWaylandWindow::requestUpdate, doHandleFrameCallback), and the answer's
// callback is gone by then. So a hide asks for an update and hides the window when the update request
// comes, swallowed (a repaint there would ask for a new callback). Should the compositor not answer
// (the plugin gives up on an answer after 100 ms and counts the window as not exposed, and then delivers
// no update), the window hides after 200 ms all the same.

namespace {

// Whether a hide can race the answer to the window's last frame: on Wayland only, where the compositor
// answers each frame. X11 and the offscreen platform (the window tests) have no frame callbacks; there,
// and on any other platform, a window hides at once.
bool hideRacesTheFrameAnswer(WindowSystem system) { return system == WindowSystem::Wayland; }

} // namespace

HideAfterFrame::HideAfterFrame(QWidget& window, std::function<void()> hide) : window_(window), hide_(std::move(hide))
{
    fallback_.setSingleShot(true);
    fallback_.setInterval(200);
    connect(&fallback_, &QTimer::timeout, this, [this] { hideNow(); });
}

bool HideAfterFrame::hideLater()
{
    if (watched_)
        return true;
    QWindow* window = window_.windowHandle();
    if (!hideRacesTheFrameAnswer(windowSystem()) || window == nullptr || !window_.isVisible() || !window->isExposed())
        return false;
    watched_ = window;
    window->installEventFilter(this);
    window->requestUpdate();
    fallback_.start();
    return true;
}

void HideAfterFrame::cancel()
{
    fallback_.stop();
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = nullptr;
}

bool HideAfterFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_ && event->type() == QEvent::UpdateRequest) {
        hideNow();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void HideAfterFrame::hideNow()
{
    if (!watched_)
        return;
    cancel();
    hide_();
}
#endif

} // namespace lorven
