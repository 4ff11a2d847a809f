// FormatReal: a number to the shown text.
//
// The exact value is rounded once to 15 significant digits with GMP's whole numbers, so every digit
// shown is the true value's; an exact half (a value whose 16th significant digit is a 5 with nothing
// after it) rounds away from zero.
#include "core/NumberText.h"

#include <charconv>

namespace lorven {

namespace {

constexpr int kShownDigits = 15;

mpz_class powerOfTen(long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

// round(|value| × 10^(15 − k)) for the k with 10^(k−1) <= |value| < 10^k, and that k. The first
// guess of k comes from the bit lengths of numerator and denominator and is at most one off; the
// quotient's size corrects it.
mpz_class roundedDigits(const mpq_class& magnitude, long& k)
{
    const mpz_class& numerator = magnitude.get_num();
    const mpz_class& denominator = magnitude.get_den();
    const long bits = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2))
        - static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2));
    k = bits * 30103 / 100000 + 1; // log10(2) ≈ 0,30103, in whole numbers: no floating point here

    const mpz_class lowest = powerOfTen(kShownDigits - 1);
    const mpz_class beyond = powerOfTen(kShownDigits);
    mpz_class quotient, remainder, scaledDenominator;
    for (;;) {
        const long shift = kShownDigits - k;
        mpz_class scaledNumerator = numerator;
        scaledDenominator = denominator;
        if (shift >= 0)
            scaledNumerator *= powerOfTen(shift);
        else
            scaledDenominator *= powerOfTen(-shift);
        mpz_tdiv_qr(
            quotient.get_mpz_t(), remainder.get_mpz_t(), scaledNumerator.get_mpz_t(), scaledDenominator.get_mpz_t());
        if (quotient >= beyond)
            ++k;
        else if (quotient < lowest)
            --k;
        else
            break;
    }
    // The dropped part is remainder / scaledDenominator: a half or more rounds up.
    remainder *= 2;
    if (remainder >= scaledDenominator)
        ++quotient;
    if (quotient == beyond) { // 9,99…95 became 10: one digit more before the separator
        quotient = lowest;
        ++k;
    }
    return quotient;
}

} // namespace

std::string FormatReal(const Number& value)
{
    if (value.isZero())
        return "0";

    long k;
    const mpz_class rounded = roundedDigits(value.magnitude().exact(), k);
    std::string digits = rounded.get_str();
    while (digits.back() == '0')
        digits.pop_back();
    const long count = static_cast<long>(digits.size());

    const std::string& separator = DecimalSeparator();
    std::string text;
    text.reserve(24);
    if (value.sign() < 0)
        text += '-';
    if (k >= 1 && k <= kShownDigits) {
        if (count <= k) {
            text += digits;
            text.append(static_cast<std::size_t>(k - count), '0');
        } else {
            text.append(digits, 0, static_cast<std::size_t>(k));
            text += separator;
            text.append(digits, static_cast<std::size_t>(k));
        }
    } else if (k >= -3 && k <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-k), '0');
        text += digits;
    } else {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text.append(digits, 1);
        }
        text += 'E';
        const long power = k - 1;
        if (power < 0)
            text += '-';
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, power < 0 ? -power : power);
        text.append(buffer, result.ptr);
    }
    return text;
}

} // namespace lorven
