#pragma once

#include "shell/Forms.h"

#include <memory>

namespace Ui {
class TForm4;
}

namespace lorven {

class TForm4 final : public TForm {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    Ui::TForm4& ui() { return *ui_; }

    void FormKeyPress(QObject* Sender, QChar& Key);

private:
    std::unique_ptr<Ui::TForm4> ui_;
};

extern TForm4* Form4;

} // namespace lorven
