#include "windows/Unit4.h"

#include "calculator/Unit1.h"
#include "core/QuadraticEquation.h"
#include "shell/Activation.h"
#include "ui_Unit1.h"
#include "ui_Unit4.h"
#include "windows/LabelSizing.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace lorven {

TForm4* Form4 = nullptr;

namespace {

// Asks the window system to activate the window and takes in its answer before going on: window-system
// events only (no keys, no clicks), until the window is the active one or a fifth of a second has
// passed. Where the window system answers at once (offscreen), one pass is enough.
void activateNow(QWidget* window)
{
    requestActivation(window);
    const QDeadlineTimer deadline(200);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (QApplication::activeWindow() == window || deadline.hasExpired())
            return;
        QThread::msleep(1);
    }
}

} // namespace

TForm4::TForm4(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TForm4>())
{
    ui_->setupUi(this);
    growAutoSizeLabels(this);
    bindEvents(clickHandlers<TForm4>(this, {{"Button1Click", &TForm4::Button1Click}}),
        keyPressHandlers<TForm4>(this, {{"FormKeyPress", &TForm4::FormKeyPress}}));
}

TForm4::~TForm4() = default;

void TForm4::Button1Click(QObject*)
{
    // The main window comes first, so that it is in front (and active after an error box) whatever
    // happens next. This window stays open behind it. The activation is waited for here, so that a
    // fault below finds the main window active and the error box gives the activation back to it.
    Form1->showForm();
    activateNow(Form1);
    const std::string roots = quadraticRootsText(
        ui_->Edit1->text().toStdString(), ui_->Edit2->text().toStdString(), ui_->Edit3->text().toStdString());
    // An equation without real roots is answered with a sentence, written in the interface language.
    Form1->ui().Edit1->setText(
        roots == noRealRootsText ? tr("Данное уравнение не имеет решения") : QString::fromStdString(roots));
}

void TForm4::FormKeyPress(QObject*, QChar& Key)
{
    if (Key == u'\r')
        Button1Click(ui_->Button1);
}

} // namespace lorven
