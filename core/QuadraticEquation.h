#pragma once
// The computation of the quadratic equation window: A·x² + B·x + C = 0 from the texts of its three
// coefficient fields to the text that the main display shows. No window, no register: the window reads
// its fields, calls this and writes the result into the display.

#include <string>
#include <string_view>

namespace lorven {

// The sentence shown when the equation has no real root.
inline constexpr std::string_view noRealRootsText = "Данное уравнение не имеет решения";

// Reads A, B and C in this order (ParseReal, each stored into a double; the first text that is not a
// number, or a value beyond the double range, ends the computation with its fault) and solves:
//   two roots: "x1 x2", x1 the root of −B + √D, x2 the root of −B − √D, whichever is larger;
//   one root (the discriminant is exactly zero as a double): its text;
//   no real root: noRealRootsText.
// Throws EConvertError for a text that is not a number, EOverflow for a coefficient, discriminant or
// root beyond the double range, and for A = 0 the fault of the division by 2·A: EInvalidOp when the
// dividend of the first root (or the single root) is zero, EZeroDivide otherwise.
std::string quadraticRootsText(std::string_view textA, std::string_view textB, std::string_view textC);

} // namespace lorven
