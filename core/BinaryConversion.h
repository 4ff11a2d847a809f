#pragma once
// The computation of the decimal-to-binary window: the text of a whole number to its binary digits.

#include <string>
#include <string_view>

namespace lorven {

// ParseInteger of the text (decimal, or hexadecimal with "$", "x", "0x"), then its binary numeral
// without leading zeros: "0" for zero, and for a negative number "-" with the digits of its
// magnitude ("-5" gives "-101"). Throws EConvertError for a text that is not a 32-bit whole number.
std::string binaryDigitsText(std::string_view decimalText);

} // namespace lorven
