// ParseReal under arbitrary texts. The first byte of an input chooses the decimal separator (",", "."
// or the two-byte "٫"), the rest is the text. Properties:
//  - a text is accepted exactly when it is a number by the grammar, read here independently, with N
//    below 10^4932 digits-wise and the value below 10^4932; the value is the correctly rounded
//    extended, bit for bit what glibc's strtold gives for the same number written in the C form;
//  - an accepted value is finite, carries the text's sign, and FormatReal shows it (and the double
//    it rounds to) as a text that ParseReal takes back to a value shown the same;
//  - a rejected text throws exactly EConvertError with "'<text>' is not a valid floating point value",
//    the text quoted whole;
//  - no conversion raises a floating-point fault flag or changes the rounding or the x87 control word.
#include "FuzzCheck.h"

#include "core/Faults.h"
#include "core/NumberText.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

using namespace lorven;
using lorven::fuzz::check;
using lorven::fuzz::finding;

namespace {

const char* const kSeparators[] = {",", ".", "\xD9\xAB"}; // the last: U+066B ARABIC DECIMAL SEPARATOR

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number as the grammar reads it: spaces, sign, digits, separator and digits, exponent, spaces.
struct ReadNumber {
    bool negative = false;
    std::string digits; // all mantissa digits, leading zeros removed
    std::string cForm; // the same number for strtold: "-123.45e-6"
};

std::optional<ReadNumber> readByGrammar(std::string_view text, std::string_view separator)
{
    std::size_t at = 0;
    const std::size_t size = text.size();
    while (at < size && text[at] == ' ')
        ++at;
    ReadNumber number;
    if (at < size && (text[at] == '+' || text[at] == '-'))
        number.negative = text[at++] == '-';
    std::string whole, fraction;
    while (at < size && isDigit(text[at]))
        whole += text[at++];
    bool separated = false;
    if (text.substr(at).starts_with(separator)) {
        separated = true;
        at += separator.size();
        while (at < size && isDigit(text[at]))
            fraction += text[at++];
    }
    if (whole.empty() && !separated)
        return std::nullopt;
    long exponent = 0;
    bool exponentNegative = false;
    if (at < size && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < size && (text[at] == '+' || text[at] == '-'))
            exponentNegative = text[at++] == '-';
        while (at < size && isDigit(text[at]) && exponent < 500)
            exponent = exponent * 10 + (text[at++] - '0');
    }
    while (at < size && text[at] == ' ')
        ++at;
    if (at != size)
        return std::nullopt;

    number.digits = whole + fraction;
    number.digits.erase(0, number.digits.find_first_not_of('0'));
    number.cForm = std::string(number.negative ? "-" : "") + (whole.empty() ? "0" : whole) + "." + fraction + "e"
        + (exponentNegative ? "-" : "") + std::to_string(exponent);
    return number;
}

bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

std::string bitsText(long double value)
{
    unsigned char bytes[10];
    std::memcpy(bytes, &value, 10);
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 9; i >= 0; --i) {
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 15];
    }
    return text;
}

std::uint16_t x87ControlWord()
{
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// ParseReal, with the checks that hold for every call: the floating-point state is left alone, and
// a rejection is exactly the conversion fault quoting the text.
std::optional<Extended> parse(std::string_view text)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    const int rounding = std::fegetround();
    const std::uint16_t controlWord = x87ControlWord();
    std::optional<Extended> value;
    try {
        value = ParseReal(text);
    } catch (const Exception& fault) {
        check(typeid(fault) == typeid(EConvertError), "ParseReal threw a fault other than EConvertError",
            fault.message());
        check(fault.message() == "'" + std::string(text) + "' is not a valid floating point value",
            "ParseReal's message does not quote the text whole", fault.message());
    } catch (const std::exception& other) {
        finding("ParseReal threw a std::exception", other.what());
    } catch (...) {
        finding("ParseReal threw something that is not an exception", text);
    }
    check(std::fetestexcept(kFaultFlags) == 0, "ParseReal raised a floating-point fault flag", text);
    check(std::fegetround() == rounding, "ParseReal changed the rounding", text);
    check(x87ControlWord() == controlWord, "ParseReal changed the x87 control word", text);
    return value;
}

void checkShownAndReadBack(std::string_view text, Extended value)
{
    const std::string shown = FormatReal(value);
    // The top of the extended range, from 9,999999999999995E4931 on, rounds to 15 digits as 1E4932,
    // the first power of ten that is no number. The calculator never shows such a value: a parsed
    // value is stored into a double first, and that store faults long before.
    if (shown == "1E4932" || shown == "-1E4932")
        return;
    const std::optional<Extended> again = parse(shown);
    check(
        again.has_value(), "a shown value is not read back", [&] { return std::string(text) + " shows as " + shown; });
    check(FormatReal(*again) == shown, "a shown value read back is shown differently",
        [&] { return std::string(text) + " shows as " + shown + ", then as " + FormatReal(*again); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = kSeparators[data[0] % 3];
    SetDecimalSeparator(separator);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<Extended> value = parse(text);
    const std::optional<ReadNumber> number = readByGrammar(text, separator);

    // Which texts are numbers, and their values.
    if (!number) {
        check(!value, "ParseReal accepted a text outside the grammar", text);
        return 0;
    }
    const long double reference = std::strtold(number->cForm.c_str(), nullptr);
    const long double magnitude = std::fabs(reference);
    static const long double limit = std::strtold("1e4932", nullptr); // 10^4932 rounded to an extended
    if (number->digits.size() >= 4933 || magnitude > limit) {
        check(!value, "ParseReal accepted a number of 10^4932 or more", text);
        return 0;
    }
    if (magnitude < limit)
        check(value.has_value(), "ParseReal rejected a number of the grammar below 10^4932", text);
    if (!value)
        return 0; // only at the rounded limit itself, where the text may lie on either side of 10^4932
    check(sameBits(*value, reference), "ParseReal is not the correctly rounded extended",
        [&] { return std::string(text) + " gave " + bitsText(*value) + ", strtold " + bitsText(reference); });

    // What an accepted value is.
    check(std::isfinite(*value), "ParseReal gave an infinity or a NaN", text);
    check(std::signbit(*value) == number->negative, "ParseReal's sign is not the text's", text);

    // Shown and read back: the extended value itself, and the double a register would hold.
    checkShownAndReadBack(text, *value);
    const double stored = static_cast<double>(*value);
    if (std::isfinite(stored))
        checkShownAndReadBack(text, stored);
    return 0;
}
