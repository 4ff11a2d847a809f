#pragma once
// The four conversions between numbers and their texts, and the decimal separator they share.
// Texts are UTF-8; only ASCII characters (and the separator) have a meaning in a number.

#include "core/Number.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lorven {

// The process-wide decimal separator: one character (held as its UTF-8 bytes). "," under
// Russian settings. ParseReal and FormatReal read it at every call.
const std::string& DecimalSeparator();
// Sets the separator; anything but exactly one character (one UTF-8 code point) sets ".".
void SetDecimalSeparator(std::string_view separator);

// Reads the user's regional decimal symbol from the numeric locale of the environment
// (LC_ALL, LC_NUMERIC, LANG): one character gives that character, anything longer or
// unreadable gives ".". Sets the separator and returns it.
const std::string& ReadDecimalSeparator();

// Decides the separator from a locale's decimal symbol: one character gives itself,
// anything else ".".
std::string SeparatorFromSymbol(std::string_view symbol);

// Text to the exact number it writes: "10,1" is 101/10. Spaces before and after, a sign, digits
// with at most one separator, and an exponent "E" or "e" with an optional sign and digits (reading
// of the exponent stops at the digit that brings it to 500). Throws EConvertError("'<text>' is not
// a valid floating point value") for a text outside that grammar, for a value of 10^4932 or more
// ("1E4931" is a number, "1E4932" is not), and for mantissa digits that, taken as one whole number,
// have 4933 digits or more. A value below 10^-4950 is read as 0.
Number ParseReal(std::string_view text);

// A number to the shown text: the exact value rounded to 15 significant digits (an exact half
// rounds away from zero), without trailing zeros; positional from 0,0001 to below 10^15,
// scientific ("1,5E300", "1E-5") otherwise; "0" for zero.
std::string FormatReal(const Number& value);

// Text to a 32-bit signed whole number (decimal, or hexadecimal with "$", "x", "X", "0x", "0X").
// Throws EConvertError("'<text>' is not a valid integer value").
std::int32_t ParseInteger(std::string_view text);

// 32-bit signed whole number to its decimal text.
std::string FormatInteger(std::int32_t value);

} // namespace lorven
