#pragma once
// The calculator's state and commands, without any window: the display text, the four registers and
// the three memory cells. Each command runs its steps in order; a fault ends it at the failing step,
// what it did before stays done, and the register that step would have written keeps its value.

#include "core/Cues.h"
#include "core/Number.h"
#include "core/TextField.h"

#include <array>
#include <string>
#include <string_view>

namespace lorven {

// The operands and the last result hold the exact value of what was typed (core/Number.h), within
// the range of a double.
struct Registers {
    char PendingOp = 0; // "+", "-", "*", "/", "^" or "%"; code 0 until the first operator command
    Number LastResult;
    Number FirstOperand;
    Number SecondOperand;
};

class Calculator {
public:
    Calculator(TextField& display, std::array<TextField*, 3> memoryCells, CueSink& cues);

    Registers registers;

    // Entry: appends a digit or the decimal separator to the display text, as it stands.
    void append(std::string_view character);
    // Clear (the clear button, Escape): empties the display and starts the clear cue; no register changes.
    void clear();

    // The operators "+", "-", "*", "/", "^", "%": keep the shown number and the operator.
    void applyOperator(char operatorCharacter);
    // "=": applies the pending operator to FirstOperand and the shown (or last) second operand.
    void evaluate();

    // Single-value functions on the shown number. They compute in a value of their own and leave the
    // operands of a pending operation alone.
    void squareRoot();
    void sine();
    void cosine();
    void tangent();
    void cotangent();
    void arcsine();
    void arccosine();
    void arctangent();
    void arccotangent();
    void factorial();
    void changeSign();

    // Memory cells 0 to 2: the display text is copied in, or copied back whole.
    void storeMemory(int cell);
    void recallMemory(int cell);

    // Another window's answer (the quadratic equation's roots, or the sentence that it has none):
    // replaces the display text whole. No register changes and no cue starts; the text need not be a
    // number, and a command that reads it then faults as for any text typed.
    void showText(const std::string& text);

private:
    TextField& display_;
    std::array<TextField*, 3> memory_;
    CueSink& cues_;
};

} // namespace lorven
