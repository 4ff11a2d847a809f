#include "windows/Unit4.h"

#include "core/NumberText.h"
#include "core/QuadraticEquation.h"
#include "shell/Activation.h"
#include "ui_Unit4.h"
#include "windows/LabelSizing.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <string>
#include <vector>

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

TForm4::TForm4(TextField& display, TForm& mainForm, QWidget* parent)
    : TForm(parent), ui_(std::make_unique<Ui::TForm4>()), display_(display), mainForm_(mainForm)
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
    mainForm_.showForm();
    activateNow(&mainForm_);
    const std::vector<double> roots = quadraticRoots(
        ui_->Edit1->text().toStdString(), ui_->Edit2->text().toStdString(), ui_->Edit3->text().toStdString());
    // The roots as numbers are shown, separated by a space; an equation without a real root is answered
    // with a sentence in the interface language.
    if (roots.empty()) {
        display_.setText(tr("Данное уравнение не имеет решения").toStdString());
        return;
    }
    std::string shown;
    for (double root : roots) {
        if (!shown.empty())
            shown += ' ';
        shown += FormatReal(root);
    }
    display_.setText(shown);
}

void TForm4::FormKeyPress(QObject*, QChar& Key)
{
    if (Key == u'\r')
        Button1Click(ui_->Button1);
}

} // namespace lorven
