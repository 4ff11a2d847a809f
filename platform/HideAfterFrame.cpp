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
// aborts in some 70 runs of compositor_test_wayland's box cases, and 1 in 203 runs of the box loop
// with a hiding that waited in setVisible() alone: the box's OK, Enter and Esc close it past that
// (QDialog::done closes the native window), and the protocol log (WAYLAND_DEBUG) showed the box's
// surface destroyed within a millisecond or so of a frame whose answer was pending, in 57 of 111
// closings (two runs, 35 tries each case).
// Upstream: fixed in qtwayland eaa7c263 ("Fix frame sync related to unprotected multithread access",
// KDE bug 450003), in Qt 6.4.3 and 6.5; Debian 12 and Ubuntu 24.04 ship 6.4.2. Qt 6.8 and 6.11 have the
// fix and need none of this: it is compiled for Qt before 6.5 only.
// Test: compositor_box_loop (tests/system, label manual): the box cases on sway over and over with both
// cores busy, which counts the aborts (docs/measurements.md).
//
// How: a close of the window becomes its owner's hiding: Qt destroys a closed window's native window
// (QWindow::event) whatever the widget's setVisible() does, and Qt 6.4's dialogs close themselves on
// OK, Enter and Esc (QDialogPrivate::close); the close event is swallowed and the owner hides the
// window. The hiding waits until no frame callback can be in flight, which the plugin shows in two ways.
// - It delivers a window's update request only once no callback is pending: at once when none is, else
//   once the compositor's answer has been handled (QWaylandWindow::requestUpdate, doHandleFrameCallback),
//   the callback destroyed by then. So a hide asks for an update and hides the window when the update
//   request comes, swallowed (a repaint there would ask for a new callback).
// - An answer later than the plugin's 100 ms frame-callback timeout comes to a window that the plugin
//   has meanwhile counted as not exposed (the callback still pending); handling it, the plugin exposes
//   the window again and delivers no update request. So a window seen not exposed while the hiding waits
//   (or already when it begins) hides when it is exposed again, that expose event swallowed; the plugin
//   clears its timeout nowhere else while the window is shown.
// From the hiding on, the window does not paint (its updates are disabled): a paint between the
// handling of an answer and the delivery of the update would commit a new frame, and so ask for a new
// callback, just before the window hides; nor can the expose event above start a frame. A frame drawn
// just before the hiding began can still be in that gap: the plugin hands the answer's handling to the
// main thread in a queued call, which then delivers the pending update whether or not a frame was
// committed meanwhile (seen in the protocol log: the box's surface destroyed 3.5 ms after such a frame).
// So the first update request only asks for another, and the window hides on the second: no frame is
// committed after the first, so the plugin delivers the second only once the last frame's answer has
// been handled. The expose event of a late answer cannot be such a stale one: a frame is not committed
// while the window counts as not exposed, and the answer's queued call runs before the plugin can
// count a later frame's answer as late; it comes through the window system's queue, a turn of the
// event loop after the answer was handed over.
// A compositor that never answers (a window on no output, or on a workspace not shown: sway answers only
// frames it shows) leaves the window waiting; after a second it hides all the same. Nothing is in flight
// then unless the answer comes just at that moment; a compositor that answers at all answers far sooner
// (docs/measurements.md: sway on the loaded machine answered some 5 000 frames within 200 ms, 16 of them
// after the plugin's 100 ms), and a shorter wait would only bring the race back for late answers, as
// the former 200 ms did.

namespace {

// Whether a hide can race the answer to the window's last frame: on Wayland only, where the compositor
// answers each frame. X11 and the offscreen platform (the window tests) have no frame callbacks; there,
// and on any other platform, a window hides at once.
bool hideRacesTheFrameAnswer(WindowSystem system) { return system == WindowSystem::Wayland; }

// How long a hiding waits for a compositor that does not answer the window's last frame.
constexpr int kNoAnswerWaitMs = 1000;

} // namespace

HideAfterFrame::HideAfterFrame(QWidget& window, std::function<void()> hide, std::function<bool()> closingHides)
    : window_(window), hide_(std::move(hide)), closingHides_(std::move(closingHides))
{
    fallback_.setSingleShot(true);
    fallback_.setInterval(kNoAnswerWaitMs);
    connect(&fallback_, &QTimer::timeout, this, [this] { hideNow(); });
    // The native window exists once the window is shown: its events are heard from then on.
    window_.installEventFilter(this);
}

bool HideAfterFrame::hideLater()
{
    if (waiting_)
        return true;
    QWindow* window = window_.windowHandle();
    if (!hideRacesTheFrameAnswer(windowSystem()) || window == nullptr || window != handle_ || !window_.isVisible())
        return false;
    waiting_ = true;
    heardUpdate_ = false;
    sawUnexposed_ = !window->isExposed();
    updatesWereEnabled_ = window_.updatesEnabled();
    window_.setUpdatesEnabled(false);
    window->requestUpdate();
    fallback_.start();
    return true;
}

void HideAfterFrame::cancel()
{
    if (stopWaiting() && updatesWereEnabled_)
        window_.setUpdatesEnabled(true);
}

bool HideAfterFrame::stopWaiting()
{
    fallback_.stop();
    return std::exchange(waiting_, false);
}

bool HideAfterFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        if (event->type() == QEvent::Show && window_.windowHandle() != handle_) {
            if (handle_)
                handle_->removeEventFilter(this);
            handle_ = window_.windowHandle();
            if (handle_)
                handle_->installEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched != handle_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Close:
        // Qt destroys a window's native window as soon as its close event is accepted (QWindow::event),
        // which hides it there and then: the dialog's own closing (OK, Enter, Esc) goes this way, past
        // the widget's setVisible(). The close becomes the owner's hiding, which waits.
        if (hideRacesTheFrameAnswer(windowSystem()) && window_.isVisible() && closingHides_()) {
            window_.hide();
            return true;
        }
        break;
    case QEvent::UpdateRequest:
        if (waiting_) {
            // The first may be stale (see above): the second is the one the answer brings.
            // Asking for an update also waits for the plugin's event thread to let go of the window's
            // frame lock, which it still holds for a moment after it hands the answer over: the box is
            // deleted as soon as it is hidden, and a lock deleted while held printed "QMutex: destroying
            // locked mutex" (the box loop, on a build that hid on the first update request: in 7 runs of 12).
            handle_->requestUpdate();
            if (std::exchange(heardUpdate_, true))
                hideNow();
            return true;
        }
        break;
    case QEvent::Expose:
        if (waiting_) {
            if (!handle_->isExposed()) {
                sawUnexposed_ = true;
            } else if (sawUnexposed_) {
                hideNow();
                return true;
            }
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void HideAfterFrame::hideNow()
{
    if (!stopWaiting())
        return;
    // Hidden first: painting again before would start a frame just before the window goes.
    hide_();
    if (updatesWereEnabled_)
        window_.setUpdatesEnabled(true);
}
#endif

} // namespace lorven
