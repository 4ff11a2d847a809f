#pragma once
// The computation of the quadratic equation window: A·x² + B·x + C = 0 from the texts of its three
// coefficient fields to its real roots. No window, no register, no text shown: the window reads its
// fields, calls this, and writes the roots (or its answer that there is none) into the display.

#include <string_view>
#include <vector>

namespace lorven {

// Reads A, B and C in this order (ParseReal, each stored into a double; the first text that is not a
// number, or a value beyond the double range, ends the computation with its fault) and solves. The real
// roots, each stored into a double:
//   two: x1, x2, x1 the root of −B + √D, x2 the root of −B − √D, whichever is larger;
//   one, when the discriminant is exactly zero as a double;
//   none, when it is negative.
// Throws EConvertError for a text that is not a number, EOverflow for a coefficient, discriminant or
// root beyond the double range, and for A = 0 the fault of the division by 2·A: EInvalidOp when the
// dividend of the first root (or the single root) is zero, EZeroDivide otherwise.
std::vector<double> quadraticRoots(std::string_view textA, std::string_view textB, std::string_view textC);

} // namespace lorven
