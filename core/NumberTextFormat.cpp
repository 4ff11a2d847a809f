// FormatReal: an extended value to the shown text.
//
// The value is taken apart into its sign, exponent and 64-bit significand (core/NumberTextExtended.h)
// and rounded to 18 significant digits exactly in integer arithmetic: no floating-point instruction
// runs, and the caller's precision and rounding settings play no part. Most values take a short path
// in 64- and 128-bit integers; the ends of the range are settled with big integers.
#include "core/NumberText.h"

#include "core/NumberTextBigUnsigned.h"
#include "core/NumberTextExtended.h"

#include <charconv>

namespace lorven {

using namespace numbertext;

namespace {

// round(sig × 2^e × 10^t) to the nearest whole number, ties to even. A result of 2^63 or more
// (far above any 18-digit number) comes back as kTooLarge, so that a first guess of the decimal
// exponent that is too small is only ever corrected, never taken.
constexpr std::uint64_t kTooLarge = ~std::uint64_t(0);

std::uint64_t scaledRound(std::uint64_t sig, long e, long t)
{
    if (t >= 0 && t <= kMaxSmallPow5) {
        const u128 product = u128(sig) * kPow5[t];
        const long shift = e + t;
        if (shift >= 0)
            return shift >= 64 || (product >> (63 - shift)) != 0 ? kTooLarge
                                                                 : static_cast<std::uint64_t>(product << shift);
        if (shift > -128) {
            const int drop = static_cast<int>(-shift);
            const u128 kept = product >> drop;
            if ((kept >> 63) != 0)
                return kTooLarge;
            const u128 rest = product & ((u128(1) << drop) - 1);
            const u128 half = u128(1) << (drop - 1);
            return roundHalfEven(static_cast<std::uint64_t>(kept), rest < half ? -1 : rest > half ? 1 : 0);
        }
    } else if (t < 0 && t >= -kMaxSmallPow5) {
        const long k = -t;
        const long shift = e - k; // value × 10^t = sig × 2^shift / 5^k
        u128 numerator = 0;
        std::uint64_t divisor = 0;
        if (shift >= 0 && shift <= 64) {
            numerator = u128(sig) << shift;
            divisor = kPow5[k];
        } else if (shift < 0 && bitLength64(kPow5[k]) - shift <= 64) {
            numerator = sig;
            divisor = kPow5[k] << -shift;
        }
        if (divisor != 0) {
            std::uint64_t remainder;
            const u128 quotient = divide128(numerator, divisor, remainder);
            if ((quotient >> 63) != 0)
                return kTooLarge;
            const std::uint64_t other = divisor - remainder;
            return roundHalfEven(static_cast<std::uint64_t>(quotient),
                remainder < other       ? -1
                    : remainder > other ? 1
                                        : 0);
        }
    }

    if (t >= 0) {
        // sig × 5^t × 2^(e + t), the power of two dropping bits (a tiny value).
        BigUnsigned product(sig);
        product.multiplyPow5(t);
        const long shift = e + t;
        if (product.bitLength() + shift > 63)
            return kTooLarge;
        if (shift >= 0) {
            product.shiftLeft(shift);
            return static_cast<std::uint64_t>(product.window(0));
        }
        const long drop = -shift;
        const auto kept = static_cast<std::uint64_t>(product.window(drop));
        const int above = !product.bit(drop - 1) ? -1 : (product.anyBitBelow(drop - 1) ? 1 : 0);
        return roundHalfEven(kept, above);
    }

    // A huge value: sig × 2^(e − k) / 5^k with a big divisor. The quotient estimated from the
    // leading bits is at most a few units low; the exact remainder settles it.
    const long k = -t;
    BigUnsigned numerator(sig);
    BigUnsigned divisor(1);
    divisor.multiplyPow5(k);
    if (e - k >= 0)
        numerator.shiftLeft(e - k);
    else
        divisor.shiftLeft(k - e);
    if (numerator.bitLength() - divisor.bitLength() > 63)
        return kTooLarge;
    long nExponent, dExponent;
    const u128 nTop = numerator.top128(nExponent);
    const u128 dTop128 = divisor.top128(dExponent);
    const auto dTop = static_cast<std::uint64_t>(dTop128 >> 64);
    dExponent += 64;
    std::uint64_t unused;
    const u128 ratio = divide128(nTop, dTop, unused); // quotient ≈ ratio × 2^(nExp − dExp)
    const long scale = nExponent - dExponent; // the length check keeps this below 0
    const u128 estimate = scale <= -128 ? 0 : scale < 0 ? ratio >> -scale : ratio << scale;
    if ((estimate >> 63) != 0)
        return kTooLarge;
    std::uint64_t quotient = static_cast<std::uint64_t>(estimate);
    quotient = quotient > 2 ? quotient - 2 : 0;

    BigUnsigned product(divisor);
    product.multiplyAdd(quotient, 0);
    while (compare(product, numerator) > 0) { // not expected; keeps the remainder non-negative
        product.subtract(divisor);
        --quotient;
    }
    BigUnsigned remainder(numerator);
    remainder.subtract(product);
    while (compare(remainder, divisor) >= 0) {
        remainder.subtract(divisor);
        ++quotient;
    }
    remainder.shiftLeft(1);
    return roundHalfEven(quotient, compare(remainder, divisor));
}

void appendDigits(std::string& out, const char* digits, int count) { out.append(digits, count); }

} // namespace

std::string FormatReal(Extended value)
{
    const ExtendedBits bits = bitsOf(value);
    if (bits.biasedExponent == kMaxBiasedExponent) {
        if (bits.significand == kLeadingBit)
            return bits.negative ? "-INF" : "INF";
        return "NAN";
    }
    if (bits.biasedExponent != 0 && (bits.significand & kLeadingBit) == 0)
        return "NAN"; // an unnormal: the x87 unit refuses it as an operand
    if (bits.significand == 0)
        return "0";

    // |v| = sig × 2^e with the leading bit of sig set.
    std::uint64_t sig = bits.significand;
    long e = (bits.biasedExponent == 0 ? 1 : bits.biasedExponent) - kExponentBias - 63;
    const int leadingZeros = __builtin_clzll(sig);
    sig <<= leadingZeros;
    e -= leadingZeros;

    // 18 significant digits: 10^17 <= d < 10^18 with |v| ≈ d × 10^(k − 18). The first guess of k
    // comes from log2 |v| >= e + 63 + x (x: the 16 bits after the leading bit, as log2(1 + x) >= x)
    // times log10(2) taken a little low; it is rarely one too small, and the loop corrects it.
    const long log2Low = (e + 63) * 65536 + static_cast<long>((sig << 1) >> 48); // 16 fraction bits
    const long log10Of2 = log2Low >= 0 ? 1292913986L : 1292913987L; // × 2^32, rounded down
    long k = ((log2Low * log10Of2) >> 48) + 1;
    std::uint64_t d;
    for (;;) {
        d = scaledRound(sig, e, 18 - k);
        if (d >= kPow10[18])
            ++k;
        else if (d < kPow10[17])
            --k;
        else
            break;
    }

    // Cut to 15 digits: the 16th digit rounds half up.
    std::uint64_t kept = d / 1000;
    if (d % 1000 >= 500)
        ++kept;
    if (kept == kPow10[15]) {
        kept = kPow10[14];
        ++k;
    }
    char digits[16];
    int count = 15;
    while (kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    for (int i = count - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }

    const std::string& separator = DecimalSeparator();
    std::string text;
    text.reserve(24);
    if (bits.negative)
        text += '-';
    if (k >= 1 && k <= 15) {
        if (count <= k) {
            appendDigits(text, digits, count);
            text.append(static_cast<std::size_t>(k - count), '0');
        } else {
            appendDigits(text, digits, static_cast<int>(k));
            text += separator;
            appendDigits(text, digits + k, count - static_cast<int>(k));
        }
    } else if (k >= -3 && k <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-k), '0');
        appendDigits(text, digits, count);
    } else {
        text += digits[0];
        if (count > 1) {
            text += separator;
            appendDigits(text, digits + 1, count - 1);
        }
        text += 'E';
        const long power = k - 1;
        if (power < 0)
            text += '-';
        char buffer[8];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, power < 0 ? -power : power);
        text.append(buffer, result.ptr);
    }
    return text;
}

} // namespace lorven
