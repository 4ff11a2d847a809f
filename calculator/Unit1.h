#pragma once
// The main calculator window: the display, the digit and operator buttons and the menu. The windows its
// menu shows come from the start-up, which alone knows all the windows.

#include "core/Calculator.h"
#include "forms/Forms.h"
#include "forms/LineEditField.h"

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TForm1;
}

namespace lorven {

class TForm1 final : public TForm {
    Q_OBJECT
public:
    explicit TForm1(CueSink& cues, QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows that the menu shows: the user's guide (N21), decimal to binary (N16) and the quadratic
    // equation (N5). Given by the start-up before any event is handled: either the windows themselves,
    // or what makes them (and gives them here through setShownForms), called when the menu first shows
    // one of them.
    struct ShownForms {
        TForm* help = nullptr;
        TForm* binary = nullptr;
        TForm* quadratic = nullptr;
    };
    void setShownForms(const ShownForms& forms) { shownForms_ = forms; }
    void setShownFormsMaker(std::function<void()> maker) { makeShownForms_ = std::move(maker); }

    // Shows another window's answer in the display, through the calculator's own command: the text
    // replaces the display's whole, and no register changes.
    void showInDisplay(const std::string& text) { calculator_.showText(text); }

    // The comma button shows the decimal separator that it enters.
    void updateSeparatorCaption();

    // Entry.
    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void BitBtn4Click(QObject* Sender);
    void BitBtn5Click(QObject* Sender);
    void BitBtn6Click(QObject* Sender);
    void BitBtn7Click(QObject* Sender);
    void BitBtn8Click(QObject* Sender);
    void BitBtn9Click(QObject* Sender);
    void BitBtn10Click(QObject* Sender);
    void BitBtn11Click(QObject* Sender);
    void BitBtn17Click(QObject* Sender);
    // Operators and "=".
    void BitBtn12Click(QObject* Sender);
    void BitBtn13Click(QObject* Sender);
    void BitBtn14Click(QObject* Sender);
    void BitBtn15Click(QObject* Sender);
    void BitBtn18Click(QObject* Sender);
    void BitBtn19Click(QObject* Sender);
    void BitBtn16Click(QObject* Sender);
    // Single-value functions.
    void BitBtn20Click(QObject* Sender);
    void N4Click(QObject* Sender);
    void N7Click(QObject* Sender);
    void N8Click(QObject* Sender);
    void N9Click(QObject* Sender);
    void N10Click(QObject* Sender);
    void N12Click(QObject* Sender);
    void N13Click(QObject* Sender);
    void N14Click(QObject* Sender);
    void N15Click(QObject* Sender);
    void N11Click(QObject* Sender);
    // Memory cells.
    void M11Click(QObject* Sender);
    void M21Click(QObject* Sender);
    void M31Click(QObject* Sender);
    void M12Click(QObject* Sender);
    void M22Click(QObject* Sender);
    void M32Click(QObject* Sender);
    // Windows and the end of the program.
    void N2Click(QObject* Sender);
    void N5Click(QObject* Sender);
    void N16Click(QObject* Sender);
    void N21Click(QObject* Sender);
    // The key map.
    void FormKeyPress(QObject* Sender, QChar Key);

private:
    std::unique_ptr<Ui::TForm1> ui_;
    CueSink& cues_;
    LineEditField display_;
    LineEditField cell1_;
    LineEditField cell2_;
    LineEditField cell3_;
    Calculator calculator_;
    // The windows the menu shows, made first where the start-up gave what makes them.
    const ShownForms& shownForms();

    ShownForms shownForms_;
    std::function<void()> makeShownForms_;
};

} // namespace lorven
