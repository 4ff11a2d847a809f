#include "forms/Forms.h"

#include "errorbox/Activation.h"
#include "forms/FontStandIn.h"
#include "forms/Guard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVariant>

#include <set>
#include <stdexcept>

namespace lorven {

namespace {

const char* const onClickProperty = "OnClick";
const char* const onKeyPressProperty = "OnKeyPress";
const char* const keyPreviewProperty = "KeyPreview";
const char* const outerGeometryProperty = "OuterGeometry";
const char* const colourProperty = "Color";

// The descriptions' places, sizes and font sizes are for a screen of 96 dots per inch.
constexpr qreal describedDotsPerInch = 96;
constexpr qreal pointsPerInch = 72;

// A description and its class that do not match are a programming error: the window is not made.
[[noreturn]] void bindingFailure(const QString& what) { throw std::logic_error(what.toStdString()); }

} // namespace

TForm::TForm(QWidget* parent) : QMainWindow(parent), fontStandIns_(std::make_unique<FontStandInWriter>(this)) { }

TForm::~TForm() = default;

void TForm::showForm()
{
    show();
    if (isMinimized())
        showNormal();
    raise();
    requestActivation(this);
}

bool TForm::keyPreview() const { return property(keyPreviewProperty).toBool(); }

void TForm::applyOuterGeometry()
{
    if (!outerGeometry_.isValid())
        return;
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const int extraWidth = frame.width() - client.width();
    const int extraHeight = frame.height() - client.height();
    resize(outerGeometry_.width() - extraWidth, outerGeometry_.height() - extraHeight);
    move(outerGeometry_.topLeft());
}

void TForm::bindEvents(
    const std::map<QString, ClickHandler>& clicks, const std::map<QString, KeyPressHandler>& keyPresses)
{
    const QVariant outer = property(outerGeometryProperty);
    if (outer.isValid()) {
        outerGeometry_ = outer.toRect();
        resize(outerGeometry_.size());
        move(outerGeometry_.topLeft());
    }
    colour_ = property(colourProperty).value<QColor>();
    fontStandIns_.reset(); // the description is set up
    applyDescribedFonts();

    std::set<QString> used;
    auto findClick = [&](QObject* object, const QString& name) -> const ClickHandler& {
        const auto found = clicks.find(name);
        if (found == clicks.end())
            bindingFailure(
                QStringLiteral("%1: %2 names the unknown handler %3").arg(objectName(), object->objectName(), name));
        used.insert(name);
        return found->second;
    };
    auto findKeyPress = [&](QObject* object, const QString& name) -> const KeyPressHandler& {
        const auto found = keyPresses.find(name);
        if (found == keyPresses.end())
            bindingFailure(QStringLiteral("%1: %2 names the unknown key handler %3")
                               .arg(objectName(), object->objectName(), name));
        used.insert(name);
        return found->second;
    };

    QList<QObject*> objects = findChildren<QObject*>();
    objects.prepend(this);
    for (QObject* object : objects) {
        const QString click = object->property(onClickProperty).toString();
        if (!click.isEmpty()) {
            ClickHandler handler = findClick(object, click);
            if (auto* button = qobject_cast<QAbstractButton*>(object)) {
                connect(
                    button, &QAbstractButton::clicked, this, [button, handler] { guarded([&] { handler(button); }); });
            } else if (auto* action = qobject_cast<QAction*>(object)) {
                connect(action, &QAction::triggered, this, [action, handler] { guarded([&] { handler(action); }); });
            } else {
                bindingFailure(QStringLiteral("%1: %2 cannot be clicked").arg(objectName(), object->objectName()));
            }
        }
        const QString keyPress = object->property(onKeyPressProperty).toString();
        if (!keyPress.isEmpty()) {
            const KeyPressHandler& handler = findKeyPress(object, keyPress);
            if (object == this) {
                formKeyPress_ = handler;
            } else if (auto* widget = qobject_cast<QWidget*>(object)) {
                controlKeyPress_[widget] = handler;
                widget->installEventFilter(this);
            } else {
                bindingFailure(QStringLiteral("%1: %2 takes no keys").arg(objectName(), object->objectName()));
            }
        }
    }

    if (keyPreview()) {
        // Every control's characters reach the form's handler first.
        for (QWidget* child : findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    for (const auto& [name, handler] : clicks)
        if (!used.count(name))
            bindingFailure(QStringLiteral("%1: the handler %2 is bound to nothing").arg(objectName(), name));
    for (const auto& [name, handler] : keyPresses)
        if (!used.count(name))
            bindingFailure(QStringLiteral("%1: the key handler %2 is bound to nothing").arg(objectName(), name));
}

void TForm::applyDescribedFonts()
{
    // Only the fonts that the description sets; the controls that inherit them follow.
    QList<QWidget*> widgets = findChildren<QWidget*>();
    widgets.prepend(this);
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont) || !(widget->font().resolveMask() & QFont::SizeResolved))
            continue;
        QFont font = widget->font();
        if (font.pointSizeF() <= 0)
            continue; // already in pixels
        font.setPixelSize(qRound(font.pointSizeF() * describedDotsPerInch / pointsPerInch));
        widget->setFont(font);
    }
}

void TForm::deliverCharacters(QObject* sender, const KeyPressHandler& handler, const QString& text)
{
    guarded([&] {
        for (QChar character : text)
            handler(sender, character);
    });
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // A key goes first to the focused control; when that control ignores it, Qt hands the same event on
    // to its parents, which must not hear the character a second time.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty()) {
            if (keyPreview() && formKeyPress_)
                deliverCharacters(this, formKeyPress_, text);
            const auto control = controlKeyPress_.find(watched);
            if (control != controlKeyPress_.end())
                deliverCharacters(watched, control->second, text);
        }
    }
    // The character then goes on to the control's own processing.
    return QMainWindow::eventFilter(watched, event);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // The form's own handler hears a character here only when the form itself has the focus; a key that
    // a focused control ignores does not reach it (with KeyPreview the filter has delivered it already).
    QWidget* focused = focusWidget();
    if (formKeyPress_ && (focused == nullptr || focused == this) && !event->text().isEmpty()) {
        deliverCharacters(this, formKeyPress_, event->text());
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm::paintEvent(QPaintEvent* event)
{
    // The window's surface shows wherever no control covers it; the controls draw themselves.
    if (colour_.isValid())
        QPainter(this).fillRect(event->rect(), colour_);
    QMainWindow::paintEvent(event);
}

void TForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!outerGeometryApplied_) {
        outerGeometryApplied_ = true;
        // The frame's size is known once the window system has framed the window.
        QTimer::singleShot(0, this, [this] { applyOuterGeometry(); });
    }
}

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
void TForm::setVisible(bool visible)
{
    if (visible)
        hideAfterFrame_.cancel();
    else if (!mainForm_ && isVisible() && hideAfterFrame_.hideLater())
        return;
    QMainWindow::setVisible(visible);
}
#endif

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The program ends, also while other forms are shown. Not quit(): that first closes every other
    // window and gives up while one is still shown, and on Qt 6.4's Wayland plugin a closed form stays
    // shown until its last frame is answered (HideAfterFrame.cpp).
    if (mainForm_)
        QApplication::exit(0);
}

} // namespace lorven
