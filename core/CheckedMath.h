#pragma once
// Arithmetic with the calculator's fault rules: invalid operations, divisions by zero and overflows
// throw; underflow and inexact results are silent. The registers keep to the range of a double, as
// they always have: a value enters one only through checkedStore, which faults EOverflow beyond that
// range and stores nothing then, and makes 0 of a value too small for a double.

#include "core/Faults.h"
#include "core/Number.h"

namespace lorven {

// The value as a register keeps it: a magnitude that rounds beyond the largest double (about
// 1,79769313486232E308) throws EOverflow; one that rounds to 0 as a double (2^-1075 or less) gives 0;
// every other value is kept exactly.
Number checkedStore(const Number& value);

// Stores into target only when the value fits; otherwise throws and target keeps its value.
inline void storeInto(Number& target, const Number& value) { target = checkedStore(value); }

// Exact.
Number checkedAdd(const Number& a, const Number& b);
Number checkedSubtract(const Number& a, const Number& b);
Number checkedMultiply(const Number& a, const Number& b);
// x / 0 throws EZeroDivide for x != 0 and EInvalidOp for 0 / 0; otherwise exact.
Number checkedDivide(const Number& dividend, const Number& divisor);
// A negative value throws EInvalidOp. Exact where the root is rational (√2,25 = 1,5).
Number checkedSqrt(const Number& value);
// x^y as a real power: x > 0 any y; 0^y is 0 for y > 0, 1 for y = 0, EZeroDivide for y < 0;
// x < 0 needs a whole y (sign of (-1)^y), otherwise EInvalidOp; a result far beyond the double range
// throws EOverflow. Exact for a whole exponent where the result is small enough to write out.
Number checkedPower(const Number& base, const Number& exponent);

} // namespace lorven
