#include "windows/Unit3.h"

#include "ui_Unit3.h"

namespace lorven {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TForm3>())
{
    ui_->setupUi(this);
    bindEvents({}, keyPressHandlers<TForm3>(this, {{"FormKeyPress", &TForm3::FormKeyPress}}));
}

TForm3::~TForm3() = default;

void TForm3::FormKeyPress(QObject*, QChar&) {}

} // namespace lorven
