/*
 * Answers message boxes from a timer, because the test's own call is blocked inside the box's
 * event loop while one is open. A poll that finds a visible box copies its contents, files them as
 * expected or unexpected, and closes it with OK. The free functions start the program and wait for
 * a window to become active.
 */
#include "GuiFixture.h"

#include "app/Project1.h"
#include "calculator/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

BoxWatch::BoxWatch()
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

void BoxWatch::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.modality = box->windowModality();
    seen.textFormat = box->textFormat();
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text();
    // The contents were copied above, so whatever whileOpen_ does to the box cannot alter the
    // record.
    if (expecting_) {
        if (whileOpen_)
            whileOpen_();
        seen_ << seen;
    } else {
        unexpected_ << seen.text;
    }
    box->done(QMessageBox::Ok);
}

QList<SeenBox> BoxWatch::expectBoxes(const std::function<void()>& action, const std::function<void()>& whileOpen)
{
    seen_.clear();
    whileOpen_ = whileOpen;
    expecting_ = true;
    action();
    // Lets a box opened by a queued event still count as expected.
    QCoreApplication::processEvents();
    expecting_ = false;
    whileOpen_ = nullptr;
    return seen_;
}

QStringList BoxWatch::takeUnexpected()
{
    QStringList result;
    result.swap(unexpected_);
    return result;
}

std::unique_ptr<lorven::Project1> startProgram()
{
    auto project = std::make_unique<lorven::Project1>();
    waitActive(lorven::Form1);
    return project;
}

bool waitActive(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}
