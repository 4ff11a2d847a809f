// ParseReal: a text to the nearest extended value.
//
// The conversion works in integer arithmetic only: the value is put together from its sign, exponent
// and 64-bit significand (core/NumberTextExtended.h), so no floating-point instruction runs, no flag
// is raised, no trap can fire, and the caller's precision and rounding settings play no part. The
// decimal value is rounded correctly to the nearest extended (ties to even).
//
// Most texts take a short path in 64- and 128-bit integers; the rest (long digit strings, exponents
// beyond 10^±27) are settled with big integers, whose size the range checks bound (at most about
// 23 100 bits).
#include "core/NumberText.h"

#include "core/Faults.h"
#include "core/NumberTextBigUnsigned.h"
#include "core/NumberTextExtended.h"
#include "core/NumberTextScan.h"

#include <cstring>

namespace lorven {

using namespace numbertext;

namespace {

// Rounds a big number × 2^exponent (a value of at least 1) to the nearest extended.
ValueIndex roundBigToIndex(const BigUnsigned& number, long exponent)
{
    long scale;
    const std::uint64_t sig = number.roundedTop(64, scale);
    return indexOfNormal(sig, exponent + scale);
}

// Rounds a 128-bit number × 2^exponent, with `tail` telling whether anything non-zero lies below
// the 128 bits (a division remainder), to the nearest extended. The result is a normal value.
ValueIndex round128ToIndex(u128 number, long exponent, bool tail)
{
    const int length = bitLength128(number);
    if (length <= 64) { // exact (tail is never set with so short a number)
        const auto value = static_cast<std::uint64_t>(number);
        return indexOfNormal(value << (64 - length), exponent - (64 - length));
    }
    const int dropped = length - 64;
    std::uint64_t sig = static_cast<std::uint64_t>(number >> dropped);
    const u128 rest = number & ((u128(1) << dropped) - 1);
    const u128 half = u128(1) << (dropped - 1);
    const int above = rest < half ? -1 : (rest > half || tail) ? 1 : 0;
    sig = roundHalfEven(sig, above);
    long scale = exponent + dropped;
    if (sig == 0) {
        sig = kLeadingBit;
        ++scale;
    }
    return indexOfNormal(sig, scale);
}

[[noreturn]] void invalidReal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// Where the mantissa digits of N lie: the significant ones (from the first non-zero digit on)
// are [first, intEnd) followed by [fracFirst, fracEnd); the separator between is skipped.
struct Digits {
    const char* first;
    const char* intEnd;
    const char* fracFirst;
    const char* fracEnd;
    long count; // significant digits of N

    template <typename Visit> void forEach(Visit visit) const
    {
        for (const char* p = first; p != intEnd; ++p)
            visit(*p - '0');
        for (const char* p = fracFirst; p != fracEnd; ++p)
            visit(*p - '0');
    }
};

// The first 19 significant digits as a number, whether any later digit is non-zero, and how many
// digits were taken.
std::uint64_t leadingDigits(const Digits& digits, bool& restNonZero, int& taken)
{
    std::uint64_t value = 0;
    taken = 0;
    restNonZero = false;
    auto take = [&](const char* from, const char* to) {
        for (const char* p = from; p != to; ++p) {
            if (taken < 19) {
                value = value * 10 + static_cast<std::uint64_t>(*p - '0');
                ++taken;
            } else if (*p != '0') {
                restNonZero = true;
                return false;
            }
        }
        return true;
    };
    if (take(digits.first, digits.intEnd))
        take(digits.fracFirst, digits.fracEnd);
    return value;
}

BigUnsigned bigOfDigits(const Digits& digits)
{
    BigUnsigned number;
    std::uint64_t chunk = 0;
    int chunkDigits = 0;
    digits.forEach([&](int digit) {
        chunk = chunk * 10 + static_cast<std::uint64_t>(digit);
        if (++chunkDigits == 19) {
            number.multiplyAdd(kPow10[19], chunk);
            chunk = 0;
            chunkDigits = 0;
        }
    });
    if (chunkDigits != 0)
        number.multiplyAdd(kPow10[chunkDigits], chunk);
    return number;
}

// w × 10^q for w < 2^64 and |q| <= 27, exactly rounded, in 128-bit arithmetic.
ValueIndex smallToIndex(std::uint64_t w, int q)
{
    if (q >= 0)
        return round128ToIndex(u128(w) * kPow5[q], q, false);
    // w / (5^k × 2^k): the numerator is shifted so that the quotient keeps at least 65 bits.
    const int k = -q;
    const int shift = 128 - bitLength64(w);
    std::uint64_t remainder;
    const u128 quotient = divide128(u128(w) << shift, kPow5[k], remainder);
    return round128ToIndex(quotient, -static_cast<long>(shift) - k, remainder != 0);
}

// N × 10^−k for a big N, exactly rounded (normal, subnormal, zero or beyond the range). The
// estimate from the leading bits is within a few steps; each step compares N × 10^−k exactly
// with the midpoint between two neighbouring extended values.
ValueIndex bigFractionToIndex(const BigUnsigned& n, long k)
{
    BigUnsigned pow5(1);
    pow5.multiplyPow5(k);

    long nExponent, pExponent;
    const u128 nTop = n.top128(nExponent);
    long pTopExponent;
    const u128 pTop128 = pow5.top128(pTopExponent);
    const auto pTop = static_cast<std::uint64_t>(pTop128 >> 64);
    pExponent = pTopExponent + 64;
    std::uint64_t unused;
    u128 quotient = divide128(nTop, pTop, unused); // in (2^63, 2^65)
    long exponent = nExponent - pExponent - k;
    while ((quotient >> 64) != 0) {
        quotient >>= 1;
        ++exponent;
    }
    const auto estimate = static_cast<std::uint64_t>(quotient);
    ValueIndex index;
    const long biased = exponent + 63 + kExponentBias;
    if (biased >= 1)
        index = (ValueIndex(biased) << 63) | (estimate & (kLeadingBit - 1));
    else
        index = (1 - biased) >= 64 ? 0 : estimate >> (1 - biased);

    // value vs the midpoint between index and index + 1, i.e. (2·sig + 1) × 2^(E − 1):
    // N × 2^−k / 5^k  vs  (2·sig + 1) × 2^(E − 1)  ⇔  N  vs  (2·sig + 1) × 5^k × 2^(E − 1 + k).
    // The power of two goes to one side once per binade: N × 2^a  vs  2·5^k·2^b × sig + 5^k·2^b.
    long scaledFor = 0;
    bool scaledValid = false;
    BigUnsigned scaledN, scaledP, scaledTwiceP, midpoint;
    auto compareWithMidpointAbove = [&](ValueIndex at) {
        std::uint64_t sig;
        long e;
        if (at < (ValueIndex(1) << 63)) {
            sig = static_cast<std::uint64_t>(at);
            e = kSubnormalExponent;
        } else {
            sig = (static_cast<std::uint64_t>(at) & (kLeadingBit - 1)) | kLeadingBit;
            e = static_cast<long>(at >> 63) - kExponentBias - 63;
        }
        if (!scaledValid || scaledFor != e) {
            const long shift = e - 1 + k;
            scaledN = n;
            scaledP = pow5;
            if (shift >= 0)
                scaledP.shiftLeft(shift);
            else
                scaledN.shiftLeft(-shift);
            scaledTwiceP = scaledP;
            scaledTwiceP.shiftLeft(1);
            scaledFor = e;
            scaledValid = true;
        }
        midpoint.assignMultiplyAdd(scaledTwiceP, sig, scaledP);
        return compare(scaledN, midpoint);
    };

    for (;;) {
        const int above = compareWithMidpointAbove(index);
        if (above > 0 || (above == 0 && (index & 1))) {
            ++index;
            continue;
        }
        if (index > 0) {
            const int below = compareWithMidpointAbove(index - 1);
            if (below < 0 || (below == 0 && (index & 1))) {
                --index;
                continue;
            }
        }
        return index;
    }
}

} // namespace

Extended ParseReal(std::string_view text)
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

    // N: all mantissa digits as one whole number; its leading zeros do not count.
    Digits digits;
    digits.first = intBegin;
    while (digits.first != intEnd && *digits.first == '0')
        ++digits.first;
    digits.intEnd = intEnd;
    digits.fracFirst = fracBegin;
    if (digits.first == intEnd)
        while (digits.fracFirst != fracEnd && *digits.fracFirst == '0')
            ++digits.fracFirst;
    digits.fracEnd = fracEnd;
    digits.count = (intEnd - digits.first) + (fracEnd - digits.fracFirst);
    if (digits.count == 0)
        return extendedOf(negative, 0, 0);

    // The largest extended is 1.19E4932; numbers stop at the power of ten below it: a value of
    // 10^4932 or more is not a number ("1E4931" is, "1E4932" is not), and neither is an N of 4933
    // digits or more, whatever its exponent.
    constexpr long kMaxDigits = 4933;
    if (digits.count >= kMaxDigits)
        invalidReal(text);
    const long q = exponent - static_cast<long>(fracEnd - fracBegin); // value = N × 10^q
    const long magnitude = digits.count + q; // 10^(magnitude−1) <= value < 10^magnitude

    auto finish = [&](ValueIndex index) {
        if (index >= kOverflowIndex)
            invalidReal(text);
        return extendedOfIndex(negative, index);
    };

    if (digits.count <= 19 && q >= -kMaxSmallPow5 && q <= kMaxSmallPow5) {
        bool unusedRest;
        int unusedTaken;
        return finish(smallToIndex(leadingDigits(digits, unusedRest, unusedTaken), static_cast<int>(q)));
    }
    if (magnitude >= kMaxDigits) // at least 10^4932
        invalidReal(text);
    if (digits.count > 19 && digits.count < kMaxDigits) {
        // The first 19 digits bound the value from both sides; when both bounds round alike,
        // that is the value's rounding.
        bool restNonZero;
        int taken;
        const std::uint64_t w = leadingDigits(digits, restNonZero, taken);
        const long scaledQ = q + (digits.count - taken);
        if (scaledQ >= -kMaxSmallPow5 && scaledQ <= kMaxSmallPow5) {
            const ValueIndex low = smallToIndex(w, static_cast<int>(scaledQ));
            if (!restNonZero)
                return finish(low);
            if (smallToIndex(w + 1, static_cast<int>(scaledQ)) == low)
                return finish(low);
        }
    }

    const BigUnsigned n = bigOfDigits(digits);
    if (digits.count == kMaxDigits && roundBigToIndex(n, 0) >= kOverflowIndex)
        invalidReal(text); // N itself is beyond the largest extended, whatever the exponent
    if (magnitude <= -4951) // below 10^−4951: less than half the smallest subnormal (3.6E−4951)
        return extendedOf(negative, 0, 0);
    if (q >= 0) {
        BigUnsigned scaled(n);
        scaled.multiplyPow5(q);
        return finish(roundBigToIndex(scaled, q));
    }
    return finish(bigFractionToIndex(n, -q));
}

} // namespace lorven
