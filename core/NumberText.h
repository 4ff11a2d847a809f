#pragma once
// The four conversions between numbers and their texts, and the decimal separator they share.
// Texts are UTF-8; only ASCII characters (and the separator) have a meaning in a number.

#include <cstdint>
#include <string>
#include <string_view>

namespace lorven {

using Extended = long double; // the x87 80-bit format: 64-bit significand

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

// Text to extended real, rounded correctly to the nearest extended (ties to even); a value too
// small becomes a subnormal or zero. Throws EConvertError("'<text>' is not a valid floating
// point value") for a text outside the grammar, and when the mantissa digits taken as one whole
// number, or the value, round beyond the largest extended. Integer arithmetic only: raises no
// floating-point flag and does not depend on the x87 settings. Linear in the text's length.
Extended ParseReal(std::string_view text);

// Extended real to the shown text: 18 significant digits rounded exactly (ties to even), cut to
// at most 15 with the 16th digit rounding half up; positional from 0,0001 to below 10^15,
// scientific ("1,5E300", "1E-5") otherwise; "0" for both zeros, "INF", "-INF", "NAN".
std::string FormatReal(Extended value);

// Text to a 32-bit signed whole number (decimal, or hexadecimal with "$", "x", "X", "0x", "0X").
// Throws EConvertError("'<text>' is not a valid integer value").
std::int32_t ParseInteger(std::string_view text);

// 32-bit signed whole number to its decimal text.
std::string FormatInteger(std::int32_t value);

} // namespace lorven
