#pragma once
// What the number text tests share: the bits of an extended value, random values, ParseReal's outcome,
// the fault messages, and the fixture that starts every test with the Russian separator.
#include "core/Faults.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace lorven::number_text_test {

struct Bits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    bool operator==(const Bits&) const = default;
};

inline Bits bitsOf(Extended value)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof value);
    Bits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.signAndExponent, bytes + 8, 2);
    return bits;
}

inline Extended extendedOf(std::uint16_t signAndExponent, std::uint64_t significand)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A finite extended value of random bits: a random biased exponent below the infinities and a random
// significand with its leading bit as the format wants it (set, or clear for a subnormal).
enum class Sign { Positive, Negative, Random };
inline Extended randomExtended(std::mt19937_64& random, Sign sign = Sign::Positive)
{
    const auto biased = static_cast<std::uint16_t>(random() % 0x7FFF);
    std::uint64_t significand = random();
    constexpr std::uint64_t leadingBit = std::uint64_t(1) << 63;
    significand = biased != 0 ? significand | leadingBit : significand & ~leadingBit;
    const std::uint16_t signBit = sign == Sign::Negative ? 0x8000
        : sign == Sign::Random                           ? static_cast<std::uint16_t>(random() & 0x8000)
                                                         : 0;
    return extendedOf(static_cast<std::uint16_t>(biased | signBit), significand);
}

inline std::string describe(Extended value)
{
    const Bits bits = bitsOf(value);
    char text[96];
    std::snprintf(text, sizeof text, "%.21Lg [%04x %016llx]", value, bits.signAndExponent,
        static_cast<unsigned long long>(bits.significand));
    return text;
}

// ParseReal's value, or the message of its fault.
struct ParseOutcome {
    std::optional<Extended> value;
    std::string message;
};

inline ParseOutcome parse(std::string_view text)
{
    try {
        return {ParseReal(text), {}};
    } catch (const EConvertError& fault) {
        return {std::nullopt, fault.message()};
    }
}

inline std::string realMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// Every test starts with the Russian separator and leaves the separator as it found it.
class NumberText : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = DecimalSeparator();
        SetDecimalSeparator(",");
    }
    void TearDown() override { SetDecimalSeparator(saved_); }

private:
    std::string saved_;
};

inline const Extended kLargest = std::numeric_limits<Extended>::max();
inline const Extended kSmallestNormal = std::numeric_limits<Extended>::min();
inline const Extended kSmallestSubnormal = std::numeric_limits<Extended>::denorm_min();

} // namespace lorven::number_text_test
