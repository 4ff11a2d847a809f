#pragma once
// Qt 6.4's Wayland plugin can abort the program when a window is hidden while the compositor's answer
// to its last frame is on its way. A window that may be hidden right after it drew itself hides through
// this instead. Why, where it was seen and whether it can go: HideAfterFrame.cpp.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>

#include <functional>

class QEvent;
class QWidget;
class QWindow;

namespace lorven {

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Hides a window once its pending frame is answered: the owner's setVisible(false) asks hideLater()
// first and hides at once only when it answers false. A close of the window (Qt destroys a closed
// window's native window at once, whatever its widget's hiding does) becomes the owner's hiding.
class HideAfterFrame final : public QObject {
public:
    // hide: the window's own hiding (its base class's setVisible(false)), called once per hideLater()
    // that answered true. closingHides: whether a close of the window only hides it (the owner's
    // setVisible(false)); when it answers false, the close goes on as Qt makes it.
    HideAfterFrame(QWidget& window, std::function<void()> hide, std::function<bool()> closingHides);

    // On Wayland, for a window on screen: stops the window's painting (no new frame, so no new answer
    // to wait for), asks for the window's next two updates, the second of which the plugin delivers
    // once the compositor has answered the window's last frame, hides the window there and answers true
    // (also while such a hiding is under way). An answer that comes too late for the plugin brings an expose event
    // instead of the update: the window hides there. Elsewhere answers false: the caller hides at once.
    bool hideLater();

    // Showing the window again drops a hiding under way.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideNow();
    // Ends the waiting; answers whether a hiding was under way.
    bool stopWaiting();

    QWidget& window_;
    std::function<void()> hide_;
    std::function<bool()> closingHides_;
    // The window's native window, whose closes, updates and exposes this hears.
    QPointer<QWindow> handle_;
    bool waiting_ = false;
    // Whether the hiding has heard one update request (it hides on the second).
    bool heardUpdate_ = false;
    // Whether the window was seen not exposed while the hiding waits: its last frame's answer is late.
    bool sawUnexposed_ = false;
    // Whether the window painted itself before the hiding stopped that.
    bool updatesWereEnabled_ = true;
    QTimer fallback_;
};
#endif

} // namespace lorven
