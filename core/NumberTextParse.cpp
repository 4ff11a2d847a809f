// ParseReal: a text to the exact number it writes.
//
// The grammar is read here; the value is put together by GMP from the mantissa digits N and the
// power of ten q (value = N × 10^q), exactly, whatever the length of the text.
#include "core/NumberText.h"

#include "core/Faults.h"
#include "core/NumberTextScan.h"

#include <cstring>

namespace lorven {

using namespace numbertext;

namespace {

[[noreturn]] void invalidReal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// Numbers stop at the power of ten below the largest 80-bit extended value (1.19E4932), as they
// always have: a value of 10^4932 or more is no number, and neither is a mantissa of 4933 digits.
constexpr long kMaxDigits = 4933;
// Far below every value a register can hold (the smallest double is 4.9E-324): read as 0.
constexpr long kZeroMagnitude = -4950; // a value below 10^-4950

} // namespace

Number ParseReal(std::string_view text)
{
    const std::string& separator = DecimalSeparator();
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = skipSpacesAndSign(p, end);
    const char* const intBegin = p;
    while (p != end && isDigit(*p))
        ++p;
    const char* const intEnd = p;
    const char* fracBegin = p;
    bool hasSeparator = false;
    if (!separator.empty() && static_cast<std::size_t>(end - p) >= separator.size()
        && std::memcmp(p, separator.data(), separator.size()) == 0) {
        hasSeparator = true;
        p += separator.size();
        fracBegin = p;
        while (p != end && isDigit(*p))
            ++p;
    }
    const char* const fracEnd = hasSeparator ? p : fracBegin;
    if (intEnd == intBegin && !hasSeparator)
        invalidReal(text);

    long exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool exponentNegative = false;
        if (p != end && (*p == '+' || *p == '-')) {
            exponentNegative = *p == '-';
            ++p;
        }
        // Reading stops right after the digit that brings the exponent to 500 or more.
        while (p != end && isDigit(*p)) {
            exponent = exponent * 10 + (*p - '0');
            ++p;
            if (exponent >= 500)
                break;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    while (p != end && *p == ' ')
        ++p;
    if (p != end)
        invalidReal(text);

    // N: all mantissa digits as one whole number, without its leading zeros. They are counted before
    // any is copied, so that a text of millions of digits is refused at once.
    const char* significant = intBegin;
    while (significant != intEnd && *significant == '0')
        ++significant;
    const char* fracSignificant = fracBegin;
    if (significant == intEnd)
        while (fracSignificant != fracEnd && *fracSignificant == '0')
            ++fracSignificant;
    const long count = (intEnd - significant) + (fracEnd - fracSignificant);
    if (count == 0)
        return Number();
    if (count >= kMaxDigits)
        invalidReal(text);
    const long q = exponent - static_cast<long>(fracEnd - fracBegin); // value = N × 10^q
    const long magnitude = count + q; // 10^(magnitude−1) <= value < 10^magnitude
    if (magnitude >= kMaxDigits)
        invalidReal(text);
    if (magnitude <= kZeroMagnitude)
        return Number();

    std::string digits(significant, intEnd);
    digits.append(fracSignificant, fracEnd);
    const mpz_class n(digits, 10);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(q < 0 ? -q : q));
    mpq_class value;
    if (q >= 0)
        value = mpq_class(n * power);
    else
        value = mpq_class(n, power);
    if (negative)
        value = -value;
    return Number(std::move(value));
}

} // namespace lorven
