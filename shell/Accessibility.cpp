#include "shell/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace lorven {

namespace {

// A caret or selection event kept until the control's focus event has gone out: what is needed to send
// it again.
struct HeldEvent {
    QPointer<QObject> control;
    QAccessible::Event type;
    int child;
    int cursorPosition;
    int selectionStart;
    int selectionEnd;
};

// Qt calls an update handler only while an accessibility client is listening (QAccessible::isActive())
// and the event has an accessible object; the handler then stands in for the platform's bridge (or for
// the handler installed before it), which it must pass every event on to. Qt keeps one handler, a plain
// function, so what it works with is kept here.
//
// The handler is installed only from a control's focus-in until its focus event has gone out (or the
// next turn of the event loop), so every other event goes to the platform directly, untouched.
class FocusOrder final : public QObject {
public:
    explicit FocusOrder(QObject* parent) : QObject(parent) { }
    ~FocusOrder() override
    {
        release();
        if (current == this)
            current = nullptr;
    }

    static inline FocusOrder* current = nullptr;

    // The update handler while installed.
    static void update(QAccessibleEvent* event)
    {
        if (current != nullptr)
            current->handle(event);
        else
            passOn(event);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The application's filters see the focus-in before the control does: the control sends its
        // caret and selection events while it handles it, and its focus event after that.
        if (event->type() == QEvent::FocusIn && watched->isWidgetType() && QAccessible::isActive())
            hold(watched);
        return QObject::eventFilter(watched, event);
    }

private:
    // Events of the previous target still held go out first, in order.
    void hold(QObject* control)
    {
        release();
        target_ = control;
        install();
        if (!releaseScheduled_) {
            releaseScheduled_ = true;
            QTimer::singleShot(0, this, [this] {
                releaseScheduled_ = false;
                release();
            });
        }
    }

    void handle(QAccessibleEvent* event)
    {
        if (target_ != nullptr && event->object() == target_) {
            switch (event->type()) {
            case QAccessible::TextCaretMoved: {
                const int cursor = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
                held_.append({target_, event->type(), event->child(), cursor, -1, -1});
                return;
            }
            case QAccessible::TextSelectionChanged: {
                auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
                held_.append({target_, event->type(), event->child(), selection->cursorPosition(),
                    selection->selectionStart(), selection->selectionEnd()});
                return;
            }
            case QAccessible::Focus:
                passOn(event);
                release();
                return;
            default: break;
            }
        }
        passOn(event);
    }

    // Hands an event to the handler installed before this one, or to the platform: Qt reaches the
    // platform's bridge only through QAccessible::updateAccessibility() with no handler installed.
    // That call would also apply a table's model change to the table's accessible objects a second
    // time (Qt does so before it calls the handler), and Qt 6.4's bridge on Linux ignores the event:
    // a table's model change goes only to a handler installed before. The windows hold no tables.
    static void passOn(QAccessibleEvent* event)
    {
        if (previous_ != nullptr) {
            previous_(event);
            return;
        }
        if (event->type() == QAccessible::TableModelChanged)
            return;
        const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(self);
    }

    void install()
    {
        if (installed_)
            return;
        previous_ = QAccessible::installUpdateHandler(&FocusOrder::update);
        installed_ = true;
    }

    // Steps out of the chain of handlers, unless another one was installed over this one since: that
    // one passes its events on to this, which then passes everything on.
    void uninstall()
    {
        if (!installed_)
            return;
        const QAccessible::UpdateHandler top = QAccessible::installUpdateHandler(previous_);
        if (top == &FocusOrder::update) {
            installed_ = false;
            previous_ = nullptr;
        } else {
            QAccessible::installUpdateHandler(top);
        }
    }

    // The target's focus event is out, or the turn of the event loop is over: the held events go out.
    void release()
    {
        target_ = nullptr;
        uninstall();
        sendHeld();
    }

    // A control deleted in the meantime has no one to announce them to.
    void sendHeld()
    {
        const QList<HeldEvent> held = std::exchange(held_, {});
        for (const HeldEvent& event : held) {
            QObject* control = event.control;
            if (control == nullptr)
                continue;
            if (event.type == QAccessible::TextCaretMoved) {
                QAccessibleTextCursorEvent caret(control, event.cursorPosition);
                caret.setChild(event.child);
                QAccessible::updateAccessibility(&caret);
            } else {
                QAccessibleTextSelectionEvent selection(control, event.selectionStart, event.selectionEnd);
                selection.setCursorPosition(event.cursorPosition);
                selection.setChild(event.child);
                QAccessible::updateAccessibility(&selection);
            }
        }
    }

    static inline QAccessible::UpdateHandler previous_ = nullptr;
    bool installed_ = false;
    bool releaseScheduled_ = false;
    QPointer<QObject> target_;
    QList<HeldEvent> held_;
};

} // namespace

void installAccessibleFocusOrder()
{
    if (FocusOrder::current != nullptr || qApp == nullptr)
        return;
    FocusOrder::current = new FocusOrder(qApp);
    qApp->installEventFilter(FocusOrder::current);
}

} // namespace lorven
