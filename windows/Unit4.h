#pragma once
// The quadratic equation window: three coefficient fields and the button that writes the roots into
// the main display. The display and the main window come from the start-up, which alone knows all
// the windows.

#include "core/TextField.h"
#include "forms/Forms.h"

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TForm4;
}

namespace lorven {

class TForm4 final : public TForm {
    Q_OBJECT
public:
    // Shows a text in the main display, whole, touching no register.
    using ShowInDisplay = std::function<void(const std::string& text)>;

    // showInDisplay: where the roots are written; mainForm: the window brought to the front first.
    TForm4(ShowInDisplay showInDisplay, TForm& mainForm, QWidget* parent = nullptr);
    ~TForm4() override;

    // "Вычислить корни": brings the main window to the front, then solves and writes the display.
    void Button1Click(QObject* Sender);
    // Enter in any control of the window runs Button1Click.
    void FormKeyPress(QObject* Sender, QChar Key);

private:
    std::unique_ptr<Ui::TForm4> ui_;
    ShowInDisplay showInDisplay_;
    TForm& mainForm_;
};

} // namespace lorven
