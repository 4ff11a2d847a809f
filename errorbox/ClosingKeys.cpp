#include "errorbox/ClosingKeys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <array>

namespace lorven {

namespace {

constexpr std::array<Qt::Key, 3> closingKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};

bool isClosingKey(int key) { return std::find(closingKeys.begin(), closingKeys.end(), key) != closingKeys.end(); }

// Workaround of a compositor's behaviour: the keyboard left on a window that the box blocks.
//
// Symptom: the user clicks the main window while the box is open; a Wayland compositor gives that
// window the keyboard and may refuse to hand it back to the box (sway with focus_on_window_activation
// urgent refuses every activation, mutter on a busy machine answers late). Qt drops a key event to a
// window that a modal box blocks, so Enter and Esc did nothing until the user clicked the box.
// Seen: sway 1.7 and mutter 43 with Qt 6.4 (Debian 12); it is the compositor's policy, not Qt's.
// Upstream: none (Qt's dropping of such keys is intended; the compositors follow their focus policy).
// Tests: error_box_test's enter_and_esc_close_the_box_also_from_a_window_it_blocks (the rows "into the
// main window"), compositor_test_wayland's Enter or Esc right behind a click on the main window.
// Needed on Qt 6.8: yes. Without it the three rows "into the main window" fail on Qt 6.8.2 (offscreen,
// the box stays open): Qt 6.8 drops keys to a blocked window as 6.4 does. Needed on Qt 6.11: yes, the
// same three rows fail on Qt 6.11.2 without it (Debian testing, 2026-12-18).
// Which window systems: every one. Only a Wayland compositor was seen leaving the keyboard there, but a
// key that reaches a blocked window closes the box wherever it came from, and the offscreen window tests
// send such keys themselves.
//
// How: Qt tries the shortcuts before it drops a key to a blocked window, and the box's own shortcuts
// are not blocked. Such a key goes to the box as if typed there, on the next turn of the event loop,
// outside Qt's delivery of the original key. Keys that reach the box itself take their usual way: the
// box claims them before the shortcuts.
class ClosingKeys final : public QObject {
public:
    explicit ClosingKeys(QMessageBox& box) : QObject(&box), box_(box)
    {
        for (const Qt::Key key : closingKeys) {
            auto* shortcut = new QShortcut(QKeySequence(key), &box);
            shortcut->setContext(Qt::ApplicationShortcut);
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, this, [this, key] {
                QMetaObject::invokeMethod(
                    this, [this, key] { typeIntoBox(key); }, Qt::QueuedConnection);
            });
        }
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && isClosingKey(static_cast<QKeyEvent*>(event)->key())) {
            auto* widget = qobject_cast<QWidget*>(receiver);
            if (widget != nullptr && widget->window() == &box_)
                event->accept();
        }
        return false;
    }

private:
    void typeIntoBox(Qt::Key key)
    {
        if (!box_.isVisible())
            return;
        QWidget* target = box_.focusWidget() ? box_.focusWidget() : &box_;
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(target, &press);
        if (box_.isVisible()) {
            QKeyEvent release(QEvent::KeyRelease, key, modifiers);
            QCoreApplication::sendEvent(target, &release);
        }
    }

    QMessageBox& box_;
};

} // namespace

void installClosingKeys(QMessageBox& box) { new ClosingKeys(box); }

} // namespace lorven
