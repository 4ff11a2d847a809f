#include "windows/Unit2.h"

#include "ui_Unit2.h"

namespace lorven {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TForm2>())
{
    ui_->setupUi(this);
    bindEvents({}, keyPressHandlers<TForm2>(this, {{"FormKeyPress", &TForm2::FormKeyPress}}));
}

TForm2::~TForm2() = default;

void TForm2::FormKeyPress(QObject*, QChar&) {}

} // namespace lorven
