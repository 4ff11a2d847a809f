#pragma once
// Extended arithmetic with the calculator's fault rules: invalid operations, divisions by zero
// and overflows throw; underflow and inexact results are silent. A value becomes a double only
// through checkedStore, which faults EOverflow beyond the double range and stores nothing then.

#include "core/Faults.h"
#include "core/NumberText.h"

namespace lorven {

// Rounds to a double; a magnitude that rounds beyond the largest double throws EOverflow.
// NaN throws EInvalidOp (none is ever produced by the checked operations below).
double checkedStore(Extended value);

// Stores into target only when the value fits; otherwise throws and target keeps its value.
inline void storeInto(double& target, Extended value) { target = checkedStore(value); }

// A finite extended result, or EOverflow (infinite) / EInvalidOp (NaN).
Extended checkedResult(Extended value);

Extended checkedAdd(Extended a, Extended b);
Extended checkedSubtract(Extended a, Extended b);
Extended checkedMultiply(Extended a, Extended b);
// x / 0 throws EZeroDivide for x != 0 and EInvalidOp for 0 / 0.
Extended checkedDivide(Extended dividend, Extended divisor);
// Negative values (not -0) throw EInvalidOp; the root of -0 is -0.
Extended checkedSqrt(Extended value);
// ln 0 throws EZeroDivide, ln of a negative number EInvalidOp.
Extended checkedLn(Extended value);
// e^x; beyond the extended range throws EOverflow.
Extended checkedExp(Extended value);
// x^y as a real power: x > 0 any y; 0^y is 0 for y > 0, 1 for y = 0, EZeroDivide for y < 0;
// x < 0 needs a whole y (sign of (-1)^y), otherwise EInvalidOp; beyond the extended range EOverflow.
Extended checkedPower(Extended base, Extended exponent);

} // namespace lorven
