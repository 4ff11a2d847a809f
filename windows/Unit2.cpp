/*
 * Binds the form's handlers by name once setupUi has run; Esc and the button share one closing
 * path.
 */
#include "windows/Unit2.h"

#include "ui_Unit2.h"

namespace lorven {

TForm2::TForm2(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TForm2>())
{
    ui_->setupUi(this);
    bindEvents(clickHandlers<TForm2>(this, {{"Button1Click", &TForm2::Button1Click}}),
        keyPressHandlers<TForm2>(this, {{"FormKeyPress", &TForm2::FormKeyPress}}));
}

// Defined here because unique_ptr needs the complete Ui::TForm2 to delete it.
TForm2::~TForm2() = default;

void TForm2::Button1Click(QObject*) { close(); }

void TForm2::FormKeyPress(QObject*, QChar Key)
{
    if (Key == u'\x1b')
        Button1Click(ui_->Button1);
}

} // namespace lorven
