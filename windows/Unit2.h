#pragma once
// The help window: the user's guide in a read-only text view; Esc closes it.

#include "forms/Forms.h"

#include <memory>

namespace Ui {
class TForm2;
}

namespace lorven {

class TForm2 final : public TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // The hidden button's action: closes (hides) the window.
    void Button1Click(QObject* Sender);
    // Esc anywhere in the window runs Button1Click.
    void FormKeyPress(QObject* Sender, QChar Key);

private:
    std::unique_ptr<Ui::TForm2> ui_;
};

} // namespace lorven
