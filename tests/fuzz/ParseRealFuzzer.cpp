// ParseReal under arbitrary texts. The first byte of an input chooses the decimal separator (",", "."
// or the two-byte "٫"), the rest is the text. Properties:
//  - a text is accepted exactly when it is a number by the grammar, read here independently, with its
//    mantissa digits as one whole number N below 10^4933 and its value below 10^4932; the value is
//    exactly N × 10^q with the text's sign (0 below 10^-4950), put together here with GMP's whole
//    numbers;
//  - FormatReal shows an accepted value with at most 15 significant digits, as a text that ParseReal
//    reads back to a number within half a unit of the 15th digit of the value (checked exactly, with
//    rationals), and that is shown the same again; only the top of the range, from
//    9,999999999999995E4931 on, shows as 1E4932, which is no number;
//  - a rejected text throws exactly EConvertError with "'<text>' is not a valid floating point value",
//    the text quoted whole;
//  - no conversion raises a floating-point fault flag or changes the rounding.
#include "FuzzCheck.h"

#include "core/Faults.h"
#include "core/NumberText.h"

#include <cfenv>
#include <cstdint>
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
    std::string digits; // all mantissa digits as one whole number N, leading zeros removed
    long q = 0; // the value is N × 10^q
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
    number.q = (exponentNegative ? -exponent : exponent) - static_cast<long>(fraction.size());
    return number;
}

constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// ParseReal, with the checks that hold for every call: the floating-point state is left alone, and
// a rejection is exactly the conversion fault quoting the text.
std::optional<Number> parse(std::string_view text)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    const int rounding = std::fegetround();
    std::optional<Number> value;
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
    return value;
}

mpz_class powerOfTen(long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

// value × 10^shift, exactly.
mpq_class scaled(const mpq_class& value, long shift)
{
    mpq_class result = value;
    if (shift >= 0)
        result *= mpq_class(powerOfTen(shift));
    else
        result /= mpq_class(powerOfTen(-shift));
    return result;
}

std::size_t significantDigits(const std::string& shown)
{
    const std::string mantissa = shown.substr(0, shown.find('E'));
    std::string digits;
    for (char c : mantissa)
        if (isDigit(c))
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : digits.size() - first;
}

// The value (nonzero, 10^(k−1) <= |value| < 10^k) is shown with at most 15 digits, within half a unit of
// the 15th digit, and the shown text reads back to a number shown the same.
void checkShownAndReadBack(std::string_view text, const Number& value, long k)
{
    const std::string shown = FormatReal(value);
    const auto context = [&] { return std::string(text) + " shows as " + shown; };
    check(significantDigits(shown) <= 15, "FormatReal shows more than 15 significant digits", context);
    if (shown == "1E4932" || shown == "-1E4932") {
        // Only from 9,999999999999995E4931 on; a register never holds such a value.
        check(abs(value.exact()) >= scaled(mpq_class(9999999999999995), 4931 - 15), "FormatReal showed 1E4932 early",
            context);
        return;
    }
    const std::optional<Number> again = parse(shown);
    check(again.has_value(), "a shown value is not read back", context);
    // |shown − value| × 10^(15 − k) <= 1/2, exactly.
    const mpq_class error = scaled(mpq_class(abs(again->exact() - value.exact())), 15 - k);
    check(error * 2 <= 1, "a shown value is more than half a unit of its 15th digit from the value",
        [&] { return context() + ", off by " + error.get_str() + " units"; });
    check(FormatReal(*again) == shown, "a shown value read back is shown differently",
        [&] { return context() + ", then as " + FormatReal(*again); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = kSeparators[data[0] % 3];
    SetDecimalSeparator(separator);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<Number> value = parse(text);
    const std::optional<ReadNumber> number = readByGrammar(text, separator);

    // Which texts are numbers, and their values.
    if (!number) {
        check(!value, "ParseReal accepted a text outside the grammar", text);
        return 0;
    }
    const long count = static_cast<long>(number->digits.size());
    const long k = count + number->q; // 10^(k−1) <= |value| < 10^k for a nonzero value
    if (count >= 4933 || (count > 0 && k >= 4933)) {
        check(!value, "ParseReal accepted a number of 10^4932 or more (or of 4933 digits)", text);
        return 0;
    }
    check(value.has_value(), "ParseReal rejected a number of the grammar below 10^4932", text);
    if (count == 0 || k <= -4950) {
        check(value->isZero(), "ParseReal did not read 0, or a value below 10^-4950, as 0", text);
        check(FormatReal(*value) == "0", "0 is not shown as 0", text);
        return 0;
    }
    mpq_class expected = scaled(mpq_class(mpz_class(number->digits)), number->q);
    if (number->negative)
        expected = -expected;
    check(value->exact() == expected, "ParseReal is not the exact value of the text",
        [&] { return std::string(text) + " gave " + value->exact().get_str(); });

    checkShownAndReadBack(text, *value, k);
    return 0;
}
