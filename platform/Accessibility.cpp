#include "platform/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QTimer>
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
// Seen: Qt 6.4 (Debian 12), Qt 6.8.2 (Debian 13) and Qt 6.11.2 (Debian testing), measured on X11 (Xvfb);
// the order is Qt's, before the platform's bridge, so every window system gets it.
// Upstream: unreported (no matching report found in Qt's bug tracker).
// Test: accessibility_test, a_field_is_announced_before_its_caret (the Tab and Shift+Tab rows) and
// a_focus_in_alone_announces_the_field_before_its_selection: without it 10 rows fail, on Qt 6.4 and on
// Qt 6.8.2 alike (the rows of a click and of a window's activation pass without it on both). With the
// focus event sent ahead but Qt's own not held back, every one of the 21 rows fails on Qt 6.4 (two
// focus events: "Focus Selection Focus" by Tab, "Focus Focus Caret" by a click, "Focus Focus" by a
// window's activation), screen_reader_test counts two for each field, and Orca 43 says only
// "табуляция" at each Tab into a field of the quadratic window.
// Needed on Qt 6.8: yes. Needed on Qt 6.11: yes (Qt 6.11.2 with at-spi2-core 2.62, 2026-12-18: without it
// the same 10 rows of accessibility_test fail, and screen_reader_test hears each coefficient field's
// selection and caret before the field, in both languages).
// The fix: the application's filters see the focus-in before the control does, and send the focus event
// for it there. Qt's own focus event for the same change follows the control's selection and caret
// events; it must not reach the screen reader as well. Sent twice, Qt 6.4's and 6.8's bridge say
// "focused" twice (the second time after an "unfocused" for the same field), and Orca (43 and 48) takes
// the second focus, queued behind the first, as making the first obsolete, then meets the caret before
// the focus and says nothing but the key's name: so from the focus-in until Qt's own focus event (or
// the control's focus-out, or the next focus event of another control) an update handler stands in the
// chain and drops that one event; a focus-in by Tab that Qt's focus event does not follow is announced
// all the same. Only where Qt's event comes late, by Tab, Shift+Tab and a shortcut: by a click or a
// window's activation Qt's focus event comes before the caret, and nothing is done. Menus announce
// their items themselves; Qt sends them no focus event either. orca_test hears each field named once.
class FocusAhead final : public QObject {
public:
    using QObject::QObject;
    ~FocusAhead() override { stopExpecting(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType() && QAccessible::isActive()
            && comesLate(static_cast<QFocusEvent*>(event)->reason())) {
            auto* control = static_cast<QWidget*>(watched);
            if (qobject_cast<QMenu*>(control) == nullptr && qobject_cast<QMenuBar*>(control) == nullptr) {
                stopExpecting();
                QAccessibleEvent focus(control, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
                expect(control);
            }
        } else if (event->type() == QEvent::FocusOut && watched == expected_) {
            stopExpecting();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Whether Qt's own focus event would follow the control's selection: a line edit selects its text
    // when the focus comes by Tab, Shift+Tab or its label's shortcut. By a click or a window's activation
    // Qt's focus event comes before the caret; the focus-in that gives the focus back when a menu closes
    // comes with no focus event from Qt and no selection.
    static bool comesLate(Qt::FocusReason reason)
    {
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    }

    // Qt calls an update handler only while an accessibility client is listening, in place of the
    // platform's bridge (or of the handler installed before it), which it must hand every other event on
    // to. Qt keeps one handler, a plain function: what it works with is kept here.
    static void update(QAccessibleEvent* event)
    {
        if (event->type() != QAccessible::Focus) {
            passOn(event);
            return;
        }
        const bool repeat = event->object() == expected_ && event->child() < 0;
        if (!repeat)
            passOn(event);
        stopExpecting();
    }

    // Hands an event to the handler installed before this one, or to the platform: Qt reaches the
    // platform's bridge only through QAccessible::updateAccessibility() with no handler installed. That
    // call would apply a table's model change to the table's accessible objects a second time (Qt does
    // so before it calls the handler); the windows hold no tables.
    static void passOn(QAccessibleEvent* event)
    {
        if (previous_ != nullptr) {
            previous_(event);
            return;
        }
        const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(self);
    }

    static void expect(QWidget* control)
    {
        expected_ = control;
        if (!installed_) {
            previous_ = QAccessible::installUpdateHandler(&FocusAhead::update);
            installed_ = true;
        }
    }

    // Steps out of the chain of handlers, unless another one was installed over this one since: that
    // one hands its events on to this one, which then hands everything on.
    static void stopExpecting()
    {
        expected_ = nullptr;
        if (!installed_)
            return;
        const QAccessible::UpdateHandler top = QAccessible::installUpdateHandler(previous_);
        if (top == &FocusAhead::update) {
            installed_ = false;
            previous_ = nullptr;
        } else {
            QAccessible::installUpdateHandler(top);
        }
    }

    static inline QPointer<QObject> expected_;
    static inline QAccessible::UpdateHandler previous_ = nullptr;
    static inline bool installed_ = false;
};

FocusAhead* installed = nullptr;

} // namespace

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
namespace {

// Tells a field's new text, once a command has written it (a command may write the field more than
// once: its last text is told). Orca 48 speaks the changes of the focused field only when they are the
// keys typed ("Not speaking inserted string due to lack of cause" for the result Enter writes), and Orca
// 43 only those of the focused control: so a change is told unless a key that enters text into the
// field (a digit, the separator) wrote it, which the screen reader echoes itself.
class ChangeAnnouncer final : public QObject {
public:
    explicit ChangeAnnouncer(QLineEdit* field) : QObject(field), field_(field)
    {
        pending_.setSingleShot(true);
        pending_.setInterval(0);
        connect(&pending_, &QTimer::timeout, this, &ChangeAnnouncer::announce);
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!(field_->hasFocus() && entering_))
                pending_.start();
        });
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == field_ && event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            entering_ = typed.size() == 1 && (typed[0].isDigit() || typed == u"," || typed == u".");
        } else if (watched == field_ && event->type() == QEvent::KeyRelease) {
            entering_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void announce()
    {
        // In another window (the error box, opened by the same command) the focus is where the user is.
        if (field_->text().isEmpty() || !QAccessible::isActive() || QApplication::activeWindow() != field_->window())
            return;
        QAccessibleAnnouncementEvent announcement(field_, field_->text());
        announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&announcement);
    }

    QLineEdit* field_;
    QTimer pending_;
    bool entering_ = false;
};

} // namespace
#endif

void announceResults(QLineEdit* field)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    new ChangeAnnouncer(field);
#else
    Q_UNUSED(field);
#endif
}

void installAccessibleFocusOrder()
{
    if (installed != nullptr || qApp == nullptr)
        return;
    installed = new FocusAhead(qApp);
    qApp->installEventFilter(installed);
}

} // namespace lorven
