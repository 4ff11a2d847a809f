#include "shell/ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <string_view>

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

    QMessageBox box(QMessageBox::Critical, applicationTitle(), shownText(text), QMessageBox::Ok, activeWindow);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText); // a quoted text is shown as typed, never as markup
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (activeWindow) {
        activeWindow->activateWindow();
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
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
