// The conversions between numbers and their texts.
//
// Both real conversions work in integer arithmetic only: an extended value is taken apart into its
// sign, exponent and 64-bit significand and put together from them. No floating-point instruction
// runs, so no floating-point flag is raised, no trap can fire, and the caller's precision and
// rounding settings play no part. Both are exact: ParseReal rounds the decimal value correctly to
// the nearest extended (ties to even), FormatReal rounds to 18 significant digits exactly.
//
// Most texts and values take a short path in 64- and 128-bit integers; the rest (long digit
// strings, exponents beyond 10^±27) are settled with big integers, whose size the range checks
// bound (at most about 23 100 bits).
#include "shell/NumberText.h"

#include "shell/Faults.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace lorven {

namespace {

using u128 = unsigned __int128;

// ---------------------------------------------------------------------------------------------
// The extended format: 1 sign bit, 15 exponent bits (bias 16383), 64-bit significand with the
// leading bit explicit. A normal value is sig × 2^(be − 16446); a subnormal (be = 0) sig × 2^−16445.

constexpr int kExponentBias = 16383;
constexpr int kMaxBiasedExponent = 0x7FFF; // infinities and NaNs
constexpr int kSubnormalExponent = 1 - kExponentBias - 63; // −16445
constexpr std::uint64_t kLeadingBit = std::uint64_t(1) << 63;

struct ExtendedBits {
    bool negative = false;
    int biasedExponent = 0;
    std::uint64_t significand = 0;
};

ExtendedBits bitsOf(Extended value)
{
    static_assert(sizeof(Extended) >= 10, "Extended must be the x87 80-bit format");
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof value);
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, bytes + 8, 2);
    bits.negative = (signAndExponent & 0x8000) != 0;
    bits.biasedExponent = signAndExponent & 0x7FFF;
    return bits;
}

Extended extendedOf(bool negative, int biasedExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>(biasedExponent | (negative ? 0x8000 : 0));
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The non-negative finite extended values in order: index = biasedExponent × 2^63 + the 63 bits
// after the leading bit (a subnormal's index is its significand). The next value up is index + 1;
// the first index beyond the largest finite value is kOverflowIndex.
using ValueIndex = u128;
constexpr ValueIndex kOverflowIndex = ValueIndex(kMaxBiasedExponent) << 63;

Extended extendedOfIndex(bool negative, ValueIndex index)
{
    const int biased = static_cast<int>(index >> 63);
    const std::uint64_t low = static_cast<std::uint64_t>(index) & (kLeadingBit - 1);
    return extendedOf(negative, biased, biased == 0 ? low : (low | kLeadingBit));
}

// Index of sig × 2^exponent, sig with its leading bit set and exactly representable at that
// place (the caller has rounded it). Exponents below the normal range are never passed here.
ValueIndex indexOfNormal(std::uint64_t sig, long exponent)
{
    const long biased = exponent + 63 + kExponentBias;
    if (biased >= kMaxBiasedExponent)
        return kOverflowIndex;
    return (ValueIndex(biased) << 63) | (sig & (kLeadingBit - 1));
}

int bitLength64(std::uint64_t x) { return x == 0 ? 0 : 64 - __builtin_clzll(x); }
int bitLength128(u128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + bitLength64(high) : bitLength64(static_cast<std::uint64_t>(x));
}

// 128-bit by 64-bit division with a 128-bit quotient.
u128 divide128(u128 numerator, std::uint64_t divisor, std::uint64_t& remainder)
{
    const auto high = static_cast<std::uint64_t>(numerator >> 64);
    const auto low = static_cast<std::uint64_t>(numerator);
    const std::uint64_t quotientHigh = high / divisor;
    std::uint64_t rest = high % divisor;
    std::uint64_t quotientLow;
#if defined(__x86_64__)
    // rest < divisor, so the quotient fits 64 bits and divq cannot fault.
    __asm__("divq %[d]" : "=a"(quotientLow), "=d"(rest) : "a"(low), "d"(rest), [d] "rm"(divisor));
#else
    const u128 part = (u128(rest) << 64) | low;
    quotientLow = static_cast<std::uint64_t>(part / divisor);
    rest = static_cast<std::uint64_t>(part % divisor);
#endif
    remainder = rest;
    return (u128(quotientHigh) << 64) | quotientLow;
}

constexpr std::uint64_t kPow5[28] = {
    1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull, 390625ull, 1953125ull,
    9765625ull, 48828125ull, 244140625ull, 1220703125ull, 6103515625ull, 30517578125ull,
    152587890625ull, 762939453125ull, 3814697265625ull, 19073486328125ull, 95367431640625ull,
    476837158203125ull, 2384185791015625ull, 11920928955078125ull, 59604644775390625ull,
    298023223876953125ull, 1490116119384765625ull, 7450580596923828125ull};
constexpr int kMaxSmallPow5 = 27;

constexpr std::uint64_t kPow10[20] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull};

// Round half to even: keep, plus one when the dropped part is above half, or exactly half and
// keep is odd. `above` < 0, 0, > 0 says how the dropped part compares with half.
std::uint64_t roundHalfEven(std::uint64_t keep, int above)
{
    return (above > 0 || (above == 0 && (keep & 1))) ? keep + 1 : keep;
}

// ---------------------------------------------------------------------------------------------
// Unsigned big integers of fixed capacity, little-endian 64-bit limbs. The conversions below
// never need more than about 23 100 bits; the capacity leaves room and is checked.

class BigUnsigned {
public:
    static constexpr int kCapacity = 400; // 25 600 bits

    explicit BigUnsigned(std::uint64_t value = 0) { assign(value); }
    BigUnsigned(const BigUnsigned& other) : size_(other.size_)
    {
        std::memcpy(limbs_, other.limbs_, sizeof(std::uint64_t) * size_);
    }
    BigUnsigned& operator=(const BigUnsigned& other)
    {
        size_ = other.size_;
        std::memcpy(limbs_, other.limbs_, sizeof(std::uint64_t) * size_);
        return *this;
    }

    void assign(std::uint64_t value)
    {
        limbs_[0] = value;
        size_ = value != 0 ? 1 : 0;
    }

    bool isZero() const { return size_ == 0; }

    int bitLength() const { return size_ == 0 ? 0 : 64 * (size_ - 1) + bitLength64(limbs_[size_ - 1]); }

    // this = this × factor + addend
    void multiplyAdd(std::uint64_t factor, std::uint64_t addend)
    {
        std::uint64_t carry = addend;
        for (int i = 0; i < size_; ++i) {
            const u128 product = u128(limbs_[i]) * factor + carry;
            limbs_[i] = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
        if (carry != 0)
            push(carry);
    }

    // this = this × 5^exponent (exponent < 2^14).
    void multiplyPow5(long exponent);

    // this = this × other
    void multiply(const BigUnsigned& other)
    {
        if (size_ == 0 || other.size_ == 0) {
            size_ = 0;
            return;
        }
        const int resultSize = size_ + other.size_;
        ensureCapacity(resultSize);
        std::uint64_t result[kCapacity];
        std::memset(result, 0, sizeof(std::uint64_t) * resultSize);
        for (int i = 0; i < size_; ++i) {
            std::uint64_t carry = 0;
            const std::uint64_t factor = limbs_[i];
            for (int j = 0; j < other.size_; ++j) {
                const u128 product = u128(factor) * other.limbs_[j] + result[i + j] + carry;
                result[i + j] = static_cast<std::uint64_t>(product);
                carry = static_cast<std::uint64_t>(product >> 64);
            }
            result[i + other.size_] = carry;
        }
        std::memcpy(limbs_, result, sizeof(std::uint64_t) * resultSize);
        size_ = resultSize;
        trim();
    }

    // this = a × factor + b
    void assignMultiplyAdd(const BigUnsigned& a, std::uint64_t factor, const BigUnsigned& b)
    {
        const int longest = a.size_ > b.size_ ? a.size_ : b.size_;
        ensureCapacity(longest + 1);
        std::uint64_t carry = 0;
        for (int i = 0; i < longest; ++i) {
            const u128 value = u128(a.limbAt(i)) * factor + b.limbAt(i) + carry;
            limbs_[i] = static_cast<std::uint64_t>(value);
            carry = static_cast<std::uint64_t>(value >> 64);
        }
        limbs_[longest] = carry;
        size_ = longest + 1;
        trim();
    }

    void shiftLeft(long bits)
    {
        if (size_ == 0 || bits <= 0)
            return;
        const int limbShift = static_cast<int>(bits / 64);
        const int bitShift = static_cast<int>(bits % 64);
        const int newSize = size_ + limbShift + 1;
        ensureCapacity(newSize);
        if (bitShift == 0) {
            for (int i = size_ - 1; i >= 0; --i)
                limbs_[i + limbShift] = limbs_[i];
            limbs_[size_ + limbShift] = 0;
        } else {
            limbs_[size_ + limbShift] = limbs_[size_ - 1] >> (64 - bitShift);
            for (int i = size_ - 1; i > 0; --i)
                limbs_[i + limbShift] = (limbs_[i] << bitShift) | (limbs_[i - 1] >> (64 - bitShift));
            limbs_[limbShift] = limbs_[0] << bitShift;
        }
        for (int i = 0; i < limbShift; ++i)
            limbs_[i] = 0;
        size_ = newSize;
        trim();
    }

    void add(const BigUnsigned& other)
    {
        const int longest = size_ > other.size_ ? size_ : other.size_;
        ensureCapacity(longest + 1);
        for (int i = size_; i < longest; ++i)
            limbs_[i] = 0;
        std::uint64_t carry = 0;
        for (int i = 0; i < longest; ++i) {
            const u128 sum = u128(limbs_[i]) + (i < other.size_ ? other.limbs_[i] : 0) + carry;
            limbs_[i] = static_cast<std::uint64_t>(sum);
            carry = static_cast<std::uint64_t>(sum >> 64);
        }
        size_ = longest;
        if (carry != 0)
            push(carry);
    }

    // this −= other; the caller guarantees this >= other.
    void subtract(const BigUnsigned& other)
    {
        std::uint64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t subtrahend = i < other.size_ ? other.limbs_[i] : 0;
            const u128 difference = u128(limbs_[i]) - subtrahend - borrow;
            limbs_[i] = static_cast<std::uint64_t>(difference);
            borrow = static_cast<std::uint64_t>(difference >> 64) != 0 ? 1 : 0;
        }
        trim();
    }

    friend int compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.size_ != b.size_)
            return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

    // Bits [position, position + 128) as a 128-bit number; position >= 0.
    u128 window(long position) const
    {
        const long index = position / 64;
        const int offset = static_cast<int>(position % 64);
        const std::uint64_t w0 = limbAt(index), w1 = limbAt(index + 1), w2 = limbAt(index + 2);
        const std::uint64_t low = offset == 0 ? w0 : (w0 >> offset) | (w1 << (64 - offset));
        const std::uint64_t high = offset == 0 ? w1 : (w1 >> offset) | (w2 << (64 - offset));
        return (u128(high) << 64) | low;
    }

    bool bit(long position) const
    {
        return position >= 0 && ((limbAt(position / 64) >> (position % 64)) & 1) != 0;
    }

    // Whether any of the bits [0, count) is set.
    bool anyBitBelow(long count) const
    {
        if (count <= 0)
            return false;
        const long whole = count / 64;
        for (long i = 0; i < whole && i < size_; ++i)
            if (limbs_[i] != 0)
                return true;
        const int rest = static_cast<int>(count % 64);
        return rest != 0 && (limbAt(whole) & ((std::uint64_t(1) << rest) - 1)) != 0;
    }

    // The top 128 bits, shifted so that bit 127 is set: this ≈ result × 2^exponent (truncated;
    // exact when the number has at most 128 bits). Not for zero.
    u128 top128(long& exponent) const
    {
        const int length = bitLength();
        if (length <= 128) {
            exponent = length - 128;
            return window(0) << (128 - length);
        }
        exponent = length - 128;
        return window(length - 128);
    }

private:
    std::uint64_t limbAt(long index) const { return index < size_ ? limbs_[index] : 0; }

    void ensureCapacity(int size) const
    {
        if (size > kCapacity)
            std::abort(); // the range checks make this unreachable
    }

    void push(std::uint64_t limb)
    {
        ensureCapacity(size_ + 1);
        limbs_[size_++] = limb;
    }

    void trim()
    {
        while (size_ > 0 && limbs_[size_ - 1] == 0)
            --size_;
    }

    int size_ = 0;
    std::uint64_t limbs_[kCapacity];
};

// 5^(2^i) for i = 7 to 13: a power of five up to 5^16383 takes at most seven big products.
class PowersOfFive {
public:
    static constexpr int kFirst = 7;
    static constexpr int kLast = 13;

    static const BigUnsigned& power(int i)
    {
        static const PowersOfFive table;
        return table.powers_[i - kFirst];
    }

private:
    PowersOfFive()
    {
        BigUnsigned value(1);
        for (int i = 0; i < (1 << kFirst) / kMaxSmallPow5; ++i)
            value.multiplyAdd(kPow5[kMaxSmallPow5], 0);
        value.multiplyAdd(kPow5[(1 << kFirst) % kMaxSmallPow5], 0);
        powers_[0] = value;
        for (int i = 1; i <= kLast - kFirst; ++i) {
            value.multiply(powers_[i - 1]);
            powers_[i] = value;
        }
    }

    BigUnsigned powers_[kLast - kFirst + 1];
};

void BigUnsigned::multiplyPow5(long exponent)
{
    for (int i = PowersOfFive::kLast; i >= PowersOfFive::kFirst; --i)
        if (exponent & (1L << i))
            multiply(PowersOfFive::power(i));
    exponent &= (1L << PowersOfFive::kFirst) - 1;
    for (; exponent >= kMaxSmallPow5; exponent -= kMaxSmallPow5)
        multiplyAdd(kPow5[kMaxSmallPow5], 0);
    if (exponent > 0)
        multiplyAdd(kPow5[exponent], 0);
}

// Rounds a big number × 2^exponent (a value of at least 1) to the nearest extended.
ValueIndex roundBigToIndex(const BigUnsigned& number, long exponent)
{
    const int length = number.bitLength();
    if (length <= 64) {
        const auto value = static_cast<std::uint64_t>(number.window(0));
        return indexOfNormal(value << (64 - length), exponent - (64 - length));
    }
    const long dropped = length - 64;
    std::uint64_t sig = static_cast<std::uint64_t>(number.window(dropped));
    const int above = !number.bit(dropped - 1) ? -1 : (number.anyBitBelow(dropped - 1) ? 1 : 0);
    sig = roundHalfEven(sig, above);
    long scale = exponent + dropped;
    if (sig == 0) { // carried out of 64 bits
        sig = kLeadingBit;
        ++scale;
    }
    return indexOfNormal(sig, scale);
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

// ---------------------------------------------------------------------------------------------
// ParseReal

[[noreturn]] void invalidReal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

// ---------------------------------------------------------------------------------------------
// The decimal separator

namespace {
std::string& separatorStorage()
{
    static std::string separator = ".";
    return separator;
}

// The length of the UTF-8 sequence at the start of text when it is one well-formed code point,
// otherwise 0.
std::size_t codePointLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length;
    std::uint32_t point;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (overlong || surrogate || point > 0x10FFFF)
        return 0;
    return length;
}
} // namespace

const std::string& DecimalSeparator() { return separatorStorage(); }

void SetDecimalSeparator(std::string_view separator) { separatorStorage() = SeparatorFromSymbol(separator); }

std::string SeparatorFromSymbol(std::string_view symbol)
{
    const std::size_t length = codePointLength(symbol);
    return length != 0 && length == symbol.size() ? std::string(symbol) : std::string(".");
}

const std::string& ReadDecimalSeparator()
{
    // The numeric locale the environment names (LC_ALL, then LC_NUMERIC, then LANG), read afresh
    // and apart from the process's own locale; a locale that is not installed gives ".".
    std::string symbol;
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        if (const char* radix = nl_langinfo_l(RADIXCHAR, numeric))
            symbol = radix;
        freelocale(numeric);
    }
    SetDecimalSeparator(symbol);
    return DecimalSeparator();
}

// ---------------------------------------------------------------------------------------------

namespace {
// Both number grammars begin alike: spaces (0x20 only), then an optional sign. Moves p past them and
// tells whether the sign was "-".
bool skipSpacesAndSign(const char*& p, const char* end)
{
    while (p != end && *p == ' ')
        ++p;
    if (p != end && (*p == '+' || *p == '-'))
        return *p++ == '-';
    return false;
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

// ---------------------------------------------------------------------------------------------
// FormatReal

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
            return shift >= 64 || (product >> (63 - shift)) != 0
                ? kTooLarge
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
                remainder < other ? -1 : remainder > other ? 1 : 0);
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
    const long scale = nExponent - dExponent;         // the length check keeps this below 0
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
    const long log10Of2 = log2Low >= 0 ? 1292913986L : 1292913987L;            // × 2^32, rounded down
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

// ---------------------------------------------------------------------------------------------
// Whole numbers

namespace {
[[noreturn]] void invalidInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
} // namespace

std::int32_t ParseInteger(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = skipSpacesAndSign(p, end);
    bool hex = false;
    if (p != end && (*p == '$' || *p == 'x' || *p == 'X')) {
        hex = true;
        ++p;
    } else if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        hex = true;
        p += 2;
    }
    if (p == end)
        invalidInteger(text);

    std::uint64_t magnitude = 0;
    if (hex) {
        for (; p != end; ++p) {
            const int digit = hexDigitValue(*p);
            if (digit < 0)
                invalidInteger(text);
            magnitude = magnitude * 16 + static_cast<std::uint64_t>(digit);
            if (magnitude > 0xFFFFFFFFull)
                invalidInteger(text);
        }
        // The 32 bits are read as a signed number; "-" negates with wrap-around.
        std::uint32_t bits32 = static_cast<std::uint32_t>(magnitude);
        if (negative)
            bits32 = 0u - bits32;
        return static_cast<std::int32_t>(bits32);
    }
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    for (; p != end; ++p) {
        if (!isDigit(*p))
            invalidInteger(text);
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
        if (magnitude > limit)
            invalidInteger(text);
    }
    const std::uint32_t bits32 = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits32 : bits32);
}

std::string FormatInteger(std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace lorven
