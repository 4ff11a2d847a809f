#pragma once
// The extended format taken apart and put together in integers: 1 sign bit, 15 exponent bits
// (bias 16383), a 64-bit significand with the leading bit explicit. A normal value is
// sig × 2^(be − 16446); a subnormal (be = 0) sig × 2^−16445. Used only by the number texts.

#include "core/NumberText.h"
#include "core/NumberTextBigUnsigned.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

// The conversions read and write the bits of Extended directly; on any other long double they
// would compute wrong numbers, so the build stops instead.
static_assert(std::numeric_limits<lorven::Extended>::radix == 2 && std::numeric_limits<lorven::Extended>::digits == 64
        && std::numeric_limits<lorven::Extended>::max_exponent == 16384
        && std::numeric_limits<lorven::Extended>::min_exponent == -16381,
    "Lorven needs long double to be the x87 80-bit extended format (64-bit significand, 15-bit "
    "exponent): build it for x86-64 or x86 with GCC or Clang");
#if !defined(__x86_64__) && !defined(__i386__)
#error "Lorven needs the x87 80-bit extended long double of x86-64 or x86"
#endif

namespace lorven::numbertext {

constexpr int kExponentBias = 16383;
constexpr int kMaxBiasedExponent = 0x7FFF; // infinities and NaNs
constexpr int kSubnormalExponent = 1 - kExponentBias - 63; // −16445
constexpr std::uint64_t kLeadingBit = std::uint64_t(1) << 63;

// The x87 layout: significand in bytes 0 to 7, sign and exponent in bytes 8 and 9, little-endian.
struct ExtendedBytes {
    unsigned char bytes[sizeof(Extended)];
};
#if defined(__GNUC__) && !defined(__clang__)
// GCC reads a long double's bytes at compile time (Clang refuses, for its padding bytes).
static_assert(std::bit_cast<ExtendedBytes>(-1.5L).bytes[7] == 0xC0 && std::bit_cast<ExtendedBytes>(-1.5L).bytes[6] == 0
        && std::bit_cast<ExtendedBytes>(-1.5L).bytes[8] == 0xFF && std::bit_cast<ExtendedBytes>(-1.5L).bytes[9] == 0xBF,
    "Lorven needs long double in the x87 byte layout: significand in bytes 0-7, sign and exponent in 8-9");
#endif

struct ExtendedBits {
    bool negative = false;
    int biasedExponent = 0;
    std::uint64_t significand = 0;
};

inline ExtendedBits bitsOf(Extended value)
{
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

inline Extended extendedOf(bool negative, int biasedExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    const std::uint16_t signAndExponent = static_cast<std::uint16_t>(biasedExponent | (negative ? 0x8000 : 0));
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

inline Extended extendedOfIndex(bool negative, ValueIndex index)
{
    const int biased = static_cast<int>(index >> 63);
    const std::uint64_t low = static_cast<std::uint64_t>(index) & (kLeadingBit - 1);
    return extendedOf(negative, biased, biased == 0 ? low : (low | kLeadingBit));
}

// Index of sig × 2^exponent, sig with its leading bit set and exactly representable at that
// place (the caller has rounded it). Exponents below the normal range are never passed here.
inline ValueIndex indexOfNormal(std::uint64_t sig, long exponent)
{
    const long biased = exponent + 63 + kExponentBias;
    if (biased >= kMaxBiasedExponent)
        return kOverflowIndex;
    return (ValueIndex(biased) << 63) | (sig & (kLeadingBit - 1));
}

} // namespace lorven::numbertext
