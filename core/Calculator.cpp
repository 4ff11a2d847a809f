/*
 * Runs the two-operand commands and the memory cells on the display's text. An operator command
 * stores the shown number and empties the display for the next one; evaluate reads that as the
 * second operand, then shows LastResult.
 */
#include "core/Calculator.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

namespace lorven {

Calculator::Calculator(TextField& display, std::array<TextField*, 3> memoryCells, CueSink& cues)
    : display_(display), memory_(memoryCells), cues_(cues)
{
}

void Calculator::append(std::string_view character) { display_.setText(display_.text() + std::string(character)); }

void Calculator::clear()
{
    display_.clear();
    cues_.play(Cue::Clear);
}

void Calculator::applyOperator(char operatorCharacter)
{
    const std::string text = display_.text();
    // An empty display keeps FirstOperand, so a second operator just replaces the first: 9, "+",
    // "-" leaves 9 and "-".
    if (!text.empty())
        storeInto(registers.FirstOperand, ParseReal(text));
    registers.PendingOp = operatorCharacter;
    display_.clear();
}

void Calculator::evaluate()
{
    cues_.play(Cue::Complete);
    const std::string text = display_.text();
    // The result stays shown, so a repeated "=" reads it as the second operand: 2 + 3 gives 5,
    // then 2 + 5 gives 7.
    if (!text.empty())
        storeInto(registers.SecondOperand, ParseReal(text));

    const Number& first = registers.FirstOperand;
    const Number& second = registers.SecondOperand;
    switch (registers.PendingOp) {
    case '+': storeInto(registers.LastResult, checkedAdd(first, second)); break;
    case '-': storeInto(registers.LastResult, checkedSubtract(first, second)); break;
    case '*': storeInto(registers.LastResult, checkedMultiply(first, second)); break;
    case '/': storeInto(registers.LastResult, checkedDivide(first, second)); break;
    case '^': storeInto(registers.LastResult, checkedPower(first, second)); break;
    // 200 % 15 gives 200 / 100 * 15 = 30.
    case '%': storeInto(registers.LastResult, checkedMultiply(checkedDivide(first, Number(100)), second)); break;
    default: break; // no operator yet: LastResult stays and is shown
    }
    display_.setText(FormatReal(registers.LastResult));
}

void Calculator::storeMemory(int cell)
{
    // A cell outside 0 to 2 makes at() throw std::out_of_range before anything is cleared.
    TextField& target = *memory_.at(cell);
    target.clear();
    target.setText(display_.text());
}

void Calculator::recallMemory(int cell) { display_.setText(memory_.at(cell)->text()); }

void Calculator::showText(const std::string& text) { display_.setText(text); }

} // namespace lorven
