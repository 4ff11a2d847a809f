#include "shell/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QWidget>

namespace lorven {

namespace {

// Workaround of a Qt fault: a field's caret announced before the field.
//
// Symptom: Tab, Shift+Tab, a click or the window's activation puts the focus into a line edit (or the
// guide's text view), and the screen reader (Orca) moves there without a word. Qt sends the control's
// selection and caret events while the control handles its focus-in event (a line edit selects its
// text on Tab, moves its caret on a click), and the focus event only after that (QWidget::setFocus
// notifies accessibility once the focus-in has been delivered); Orca takes caret events of an object
// that has not had the focus yet as noise.
// Seen: Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13), every window system (the order is Qt's, before the
// platform's bridge); accessibility_test's a_field_is_announced_before_its_caret fails without it on both.
// Upstream: unreported (no matching report found in Qt's bug tracker).
// The fix: the application's filters see the focus-in before the control does, and send the focus event
// for it there; Qt's own focus event, after the caret's, then repeats what the screen reader already has.
class FocusAhead final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType() && QAccessible::isActive()) {
            auto* control = static_cast<QWidget*>(watched);
            // Menus announce their items themselves; Qt sends them no focus event either.
            if (qobject_cast<QMenu*>(control) == nullptr && qobject_cast<QMenuBar*>(control) == nullptr) {
                QAccessibleEvent focus(control, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

FocusAhead* installed = nullptr;

} // namespace

void installAccessibleFocusOrder()
{
    if (installed != nullptr || qApp == nullptr)
        return;
    installed = new FocusAhead(qApp);
    qApp->installEventFilter(installed);
}

} // namespace lorven
