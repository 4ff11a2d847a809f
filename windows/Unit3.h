#pragma once

#include "shell/Forms.h"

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

    Ui::TForm3& ui() { return *ui_; }

    void FormKeyPress(QObject* Sender, QChar& Key);

private:
    std::unique_ptr<Ui::TForm3> ui_;
};

extern TForm3* Form3;

} // namespace lorven
