#pragma once
// The computation of the quadratic equation window: A·x² + B·x + C = 0 from the texts of its three
// coefficient fields to its real roots. No window, no register, no text shown: the window reads its
// fields, calls this, and writes the roots (or its answer that there is none) into the display.

#include "core/Number.h"

#include <string_view>
#include <vector>

namespace lorven {

// Reads A, B and C in this order (ParseReal, each kept as a register keeps a number, checkedStore; the
// first text that is not a number, or a value beyond the double range, ends the computation with its
// fault) and solves with the exact coefficients. The real roots, each kept as a register keeps it:
//   two: x1, x2, x1 the root of −B + √D, x2 the root of −B − √D, whichever is larger;
//   one, when the discriminant is zero (or so small that a double would hold it as zero);
//   none, when it is negative.
// Throws EConvertError for a text that is not a number, EOverflow for a coefficient, discriminant or
// root beyond the double range, and for A = 0 the fault of the division by 2·A: EInvalidOp when the
// dividend of the first root (or the single root) is zero, EZeroDivide otherwise.
std::vector<Number> quadraticRoots(std::string_view textA, std::string_view textB, std::string_view textC);

} // namespace lorven
