#pragma once
// The decimal-to-binary window: a whole number in, its binary digits out, in the window's own fields.

#include "forms/Forms.h"

#include <memory>

namespace Ui {
class TForm3;
}

namespace lorven {

class TForm3 final : public TForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // "перевести": the binary digits of Edit1's number replace the text of Edit2.
    void Button1Click(QObject* Sender);
    // Enter in any control of the window runs Button1Click.
    void FormKeyPress(QObject* Sender, QChar Key);

private:
    std::unique_ptr<Ui::TForm3> ui_;
};

} // namespace lorven
