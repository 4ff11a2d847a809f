#include "errorbox/ErrorBox.h"

#include "errorbox/Activation.h"
#include "errorbox/ClosingKeys.h"
#include "platform/HideAfterFrame.h"
#include "platform/WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMargins>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <string_view>
#include <utility>

namespace lorven {

QString messageWithPeriod(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

QString applicationTitleFor(const QString& programFile)
{
    QString name = QFileInfo(programFile).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name.left(255);
}

QString applicationTitle() { return applicationTitleFor(QCoreApplication::applicationFilePath()); }

QString shownText(const QString& text)
{
    // A box with megabytes of text takes minutes to lay out; show the ends of such a message.
    constexpr qsizetype kept = 1000;
    if (text.size() <= 2 * kept + 100)
        return text;
    return text.left(kept) + QStringLiteral(" … ") + text.right(kept);
}

namespace {

// A half-pressed button or an open menu lets go before the box appears.
void cancelModes()
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            break;
    }
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget* grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isDown())
                button->setDown(false);
        }
    }
}

// Puts the focus on a control when its window next becomes active, once.
class FocusReturn final : public QObject {
public:
    FocusReturn(QWidget* window, QWidget* control) : QObject(window), control_(control)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            if (control_ && control_->isVisible())
                control_->setFocus(Qt::ActiveWindowFocusReason);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> control_;
};

// Workaround of a Qt fault: the keyboard dead after a box closed while its activation was under way.
//
// Symptom: the user clicks the main window while the box is open, and the box asks to be activated again
// (below); Enter, Esc or OK closes it just as the compositor grants that. The compositor moves the
// keyboard to the box and, the box gone, back to the main window at once. Qt's Wayland plugin takes each
// change in with a round trip, then compares the window that has the keyboard with Qt's focus window,
// which lags behind an activation the plugin has queued itself (QWaylandDisplay::handleWaylandSync): the
// box's round trip ends after the box is gone and queues "no window active", the main window's compares
// itself with the stale focus window and queues nothing. The main window then has the keyboard in the
// compositor's eyes and none in Qt's: no control has the focus and every key is dropped until the user
// activates another window and comes back.
// Seen: Qt 6.4.2 (Debian 12) on sway 1.7 headless, with both cores busy: compositor_test_wayland, Enter
// or Esc right behind a click on the main window, in 6 runs of some 37 (at the 3rd to 16th of 25 tries;
// the protocol traced with WAYLAND_DEBUG); mutter 43 showed a like state (the main window active, no
// control focused) once in some 1 200 tries, not traced.
// Qt 6.4 and 6.5 also ask for the focus window's activation at each change of the focus object, which
// adds activations to that exchange (gone in Qt 6.6, qtwayland 2fa2a518).
// Upstream: unreported; the comparison is unchanged in qtwayland's dev branch of October 2024.
// Test: compositor_test_wayland (keys_at_once_after_a_click_on_the_main_window_close_the_box, and the
// cases after it, which find the keyboard dead), run in a loop on a busy machine.
// Needed on Qt 6.8: not shown (Qt 6.8.2 on sway 1.10 did not show the state); kept for every version,
// as the comparison is the same there. Needed on Qt 6.11: not shown (2026-12-18, Qt 6.11.2 on sway 1.12
// headless with both cores busy: without it compositor_test_wayland passed 7 runs of 7); kept likewise.
//
// How: while the box waits for the answer to its own activation request, its window stays: a closing
// (by a key, OK or the title bar) hides it only once Qt has the box for its focus window, so that the
// plugin's view and Qt's agree when the window goes, or after a quarter of a second when the compositor
// does not answer (sway with focus_on_window_activation urgent). Every way of closing the box hides it,
// which is where the closing waits.
class ErrorMessageBox final : public QMessageBox {
public:
    // askBack: the box asks to be activated again when another window of the program takes the
    // keyboard (a Wayland compositor may hand it to a window the box blocks, on a click there), so that
    // Enter and Esc close it; on X11 Qt relays the focus to the box itself.
    ErrorMessageBox(const QString& title, const QString& text, QWidget* parent, bool askBack)
        : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent), askBack_(askBack)
    {
        answerTimeout_.setSingleShot(true);
        answerTimeout_.setInterval(250);
        connect(&answerTimeout_, &QTimer::timeout, this, [this] { answered(); });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
            if (window == nullptr)
                return;
            if (window == windowHandle()) {
                if (awaitingAnswer_)
                    QTimer::singleShot(0, this, [this] { answered(); });
            } else if (askBack_ && isVisible()) {
                QTimer::singleShot(0, this, [this] {
                    if (isVisible() && !isActiveWindow())
                        askForActivation();
                });
            }
        });
    }

    void setVisible(bool visible) override
    {
        if (!visible && awaitingAnswer_ && isVisible()) {
            hideWhenAnswered_ = true;
            return;
        }
        if (!visible) {
            hideBox();
            return;
        }
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        hideAfterFrame_.cancel();
#endif
        QMessageBox::setVisible(true);
    }

private:
    void askForActivation()
    {
        if (!requestActivation(this))
            return;
        awaitingAnswer_ = true;
        answerTimeout_.start();
    }

    void answered()
    {
        if (!awaitingAnswer_)
            return;
        awaitingAnswer_ = false;
        answerTimeout_.stop();
        if (std::exchange(hideWhenAnswered_, false))
            hideBox();
    }

    // The box goes, on Qt 6.4's Wayland plugin once its last frame is answered (HideAfterFrame.cpp).
    void hideBox()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        if (isVisible() && hideAfterFrame_.hideLater())
            return;
#endif
        QMessageBox::setVisible(false);
    }

    const bool askBack_;
    QTimer answerTimeout_;
    bool awaitingAnswer_ = false;
    bool hideWhenAnswered_ = false;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Every closing of the box hides it (above), also when its native window is closed.
    HideAfterFrame hideAfterFrame_{*this, [this] { QMessageBox::setVisible(false); }, [] { return true; }};
#endif
};

#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
// The box drawn away from where the compositor placed it: mutter 43 once in some 75 boxes drew it at the
// screen's corner while it had placed it over the main window, so a click on OK went to no window. Qt 6.4's
// Wayland plugin tells the compositor the box's fixed size without its frame (257x84 for 263x117 with
// Qt's own decorations): mutter then asks for the smaller size together with the place, and moves the box
// there only when the box answers with a new frame, which Qt, keeping its fixed size, may never draw.
// Seen with Qt 6.4 on mutter 43; unreported as such, fixed in Qt 6.7 (qtwayland 426dab92, "Switch
// QWaylandXdgSurface::setSizeHints to the window content geometry", also in 6.6.2). The native window's
// largest size grows by the frame once the box is shown, before its first frame is drawn; the widget
// keeps its fixed size. Without it the mutter check (tests/system/compositor_test.py on mutter, "placed at once")
// counts 0 of 100 boxes placed at once (each waits at the corner for that frame); Qt 6.8 sends the right
// size itself.
//
// Which window systems: Wayland only, where the compositor places the box by the size the plugin tells
// it. An X11 window manager reads the frame from the window itself, and the offscreen platform (the window
// tests) places nothing: there, and on any other platform, the box shows as it is.
bool sizeHintsLeaveOutTheFrame(WindowSystem system) { return system == WindowSystem::Wayland; }

void showWithTheFrameInTheBoxSize(QWidget& box)
{
    if (!sizeHintsLeaveOutTheFrame(windowSystem()))
        return;
    box.show();
    QWindow* window = box.windowHandle();
    if (window == nullptr)
        return;
    const QMargins frame = window->frameMargins();
    if (!frame.isNull())
        window->setMaximumSize(box.maximumSize().grownBy(frame));
}
#endif

void showErrorBox(const QString& text)
{
    cancelModes();
    // The box belongs to the window that is active, or to the one the program has just asked to be
    // (the quadratic window brings the main window to the front before it computes).
    QPointer<QWidget> activeWindow = windowToBeActive();
    QPointer<QWidget> focused = activeWindow ? activeWindow->focusWidget() : nullptr;
    // On X11 the window manager and Qt keep the focus with the box, and give it back when the box closes;
    // on Wayland, offscreen and elsewhere the program asks (windowManagerReturnsFocus in Activation.cpp).
    const bool windowManagerKeepsFocus = windowManagerReturnsFocus(windowSystem());

    {
        ErrorMessageBox box(applicationTitle(), shownText(text), activeWindow, !windowManagerKeepsFocus);
        box.setObjectName(QStringLiteral("ErrorBox"));
        box.setTextFormat(Qt::PlainText); // a quoted text is shown as typed, never as markup
        box.setWindowModality(Qt::ApplicationModal);
        installClosingKeys(box);
#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
        showWithTheFrameInTheBoxSize(box);
#endif
        box.exec();
        // The box and its native window are gone before anything is activated: Qt's Wayland plugin
        // may still hold the closed box as its focus window, and an activation then used it (see
        // canAskWithFocusWindow in Activation.cpp).
    }

    if (activeWindow) {
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
        if (!activeWindow->isActiveWindow()) {
            // The window system activates the window when it gets there; the focus goes back to the
            // control then, whatever Qt did with it meanwhile.
            if (focused)
                new FocusReturn(activeWindow, focused);
            // An X11 window manager gives the focus back to the box's parent itself; asking as well made
            // Qt lose track of the active window now and then (the keys then went nowhere).
            if (!windowManagerKeepsFocus)
                requestActivation(activeWindow);
        }
    }
}

// The box for a message, shown and closed; never throws.
void reportMessage(std::string_view message) noexcept
{
    try {
        showErrorBox(messageWithPeriod(QString::fromUtf8(message.data(), qsizetype(message.size()))));
    } catch (...) {
        std::fputs("lorven: the error box could not be shown\n", stderr);
    }
}

} // namespace

void ReportFault(const Exception& fault) noexcept { reportMessage(fault.message()); }

void ReportUnexpected(const char* what) noexcept { reportMessage(what); }

} // namespace lorven
