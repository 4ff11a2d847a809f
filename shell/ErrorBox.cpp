#include "shell/ErrorBox.h"

#include "shell/Activation.h"
#include "shell/Guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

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

void showErrorBox(const QString& text)
{
    cancelModes();
    QPointer<QWidget> activeWindow = QApplication::activeWindow();
    QPointer<QWidget> focused = activeWindow ? activeWindow->focusWidget() : nullptr;

    {
        QMessageBox box(QMessageBox::Critical, applicationTitle(), shownText(text), QMessageBox::Ok, activeWindow);
        box.setObjectName(QStringLiteral("ErrorBox"));
        box.setTextFormat(Qt::PlainText); // a quoted text is shown as typed, never as markup
        box.setWindowModality(Qt::ApplicationModal);
        // A Wayland compositor may hand the keyboard to a window the box blocks (a click on it moves the
        // focus there): the activation goes back to the box, so that Enter and Esc close it. On X11 Qt
        // relays the focus to the box itself.
        if (!QGuiApplication::platformName().startsWith(QLatin1String("xcb"))) {
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box](QWindow* window) {
                if (window == nullptr || window == box.windowHandle() || !box.isVisible())
                    return;
                QTimer::singleShot(0, &box, [&box] {
                    if (box.isVisible() && !box.isActiveWindow())
                        requestActivation(&box);
                });
            });
        }
        box.exec();
        // The box and its native window are gone before anything is activated: Qt's Wayland plugin
        // may still hold the closed box as its focus window, and an activation then used it.
    }

    if (activeWindow) {
        // The focus goes back into the window now, and comes to the control when the window is active.
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
        requestActivation(activeWindow);
    }
}

} // namespace

void ReportFault(const Exception& fault) noexcept
{
    try {
        showErrorBox(messageWithPeriod(QString::fromStdString(fault.message())));
    } catch (...) {
        std::fputs("lorven: the error box could not be shown\n", stderr);
    }
}

void ReportUnexpected(const char* what) noexcept
{
    try {
        showErrorBox(messageWithPeriod(QString::fromUtf8(what)));
    } catch (...) {
        std::fputs("lorven: the error box could not be shown\n", stderr);
    }
}

} // namespace lorven
