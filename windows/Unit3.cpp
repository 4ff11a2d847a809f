#include "windows/Unit3.h"

#include "core/BinaryConversion.h"
#include "forms/LabelSizing.h"
#include "ui_Unit3.h"

namespace lorven {

TForm3::TForm3(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TForm3>())
{
    ui_->setupUi(this);
    growAutoSizeLabels(this);
    bindEvents(clickHandlers<TForm3>(this, {{"Button1Click", &TForm3::Button1Click}}),
        keyPressHandlers<TForm3>(this, {{"FormKeyPress", &TForm3::FormKeyPress}}));
}

TForm3::~TForm3() = default;

void TForm3::Button1Click(QObject*)
{
    // A text that is not a whole number faults here, and Edit2 keeps its text.
    const std::string digits = binaryDigitsText(ui_->Edit1->text().toStdString());
    ui_->Edit2->setText(QString::fromStdString(digits));
}

void TForm3::FormKeyPress(QObject*, QChar Key)
{
    if (Key == u'\r')
        Button1Click(ui_->Button1);
}

} // namespace lorven
