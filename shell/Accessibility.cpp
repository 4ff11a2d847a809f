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

// Workaround of a Qt fault: a field's selection announced before the field.
//
// Symptom: Tab or Shift+Tab puts the focus into a line edit, and the screen reader (Orca) moves there
// without a word. Qt sends the field's selection event (a line edit selects its text when the focus
// comes by Tab) while the field handles its focus-in event, and the focus event only after that
// (QWidget::setFocus notifies accessibility once the focus-in has been delivered); Orca takes text
// events of an object that has not had the focus yet as noise.
// Seen: Qt 6.4 (Debian 12) and Qt 6.8.2 (Debian 13), measured on X11 (Xvfb); the order is Qt's, before
// the platform's bridge, so every window system gets it.
// Upstream: unreported (no matching report found in Qt's bug tracker).
// Test: accessibility_test, a_field_is_announced_before_its_caret (the Tab and Shift+Tab rows) and
// a_focus_in_alone_announces_the_field_before_its_selection: without it 10 rows fail, on Qt 6.4 and on
// Qt 6.8.2 alike (the rows of a click and of a window's activation pass without it on both).
// Needed on Qt 6.8: yes.
// The fix: the application's filters see the focus-in before the control does, and send the focus event
// for it there; Qt's own focus event, after the selection's, then repeats what the screen reader has.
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
