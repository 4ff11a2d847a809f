#include "windows/Unit4.h"

#include "core/NumberText.h"
#include "core/QuadraticEquation.h"
#include "forms/LabelSizing.h"
#include "ui_Unit4.h"

#include <string>
#include <utility>
#include <vector>

namespace lorven {

TForm4::TForm4(ShowInDisplay showInDisplay, TForm& mainForm, QWidget* parent)
    : TForm(parent), ui_(std::make_unique<Ui::TForm4>()), showInDisplay_(std::move(showInDisplay)), mainForm_(mainForm)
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
    // happens next. This window stays open behind it. The window system may make it active only
    // later: an error box from a fault below belongs to it all the same (it is the window asked for).
    mainForm_.showForm();
    const std::vector<Number> roots = quadraticRoots(
        ui_->Edit1->text().toStdString(), ui_->Edit2->text().toStdString(), ui_->Edit3->text().toStdString());
    // The roots as numbers are shown, separated by a space; an equation without a real root is answered
    // with a sentence in the interface language.
    if (roots.empty()) {
        showInDisplay_(tr("Данное уравнение не имеет решения").toStdString());
        return;
    }
    std::string shown;
    for (const Number& root : roots) {
        if (!shown.empty())
            shown += ' ';
        shown += FormatReal(root);
    }
    showInDisplay_(shown);
}

void TForm4::FormKeyPress(QObject*, QChar Key)
{
    if (Key == u'\r')
        Button1Click(ui_->Button1);
}

} // namespace lorven
