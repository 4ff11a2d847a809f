#include "windows/Unit4.h"

#include "ui_Unit4.h"

namespace lorven {

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TForm4>())
{
    ui_->setupUi(this);
    bindEvents({}, keyPressHandlers<TForm4>(this, {{"FormKeyPress", &TForm4::FormKeyPress}}));
}

TForm4::~TForm4() = default;

void TForm4::FormKeyPress(QObject*, QChar&) {}

} // namespace lorven
