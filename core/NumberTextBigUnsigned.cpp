// The powers of five that the big integers multiply by, and rounding a big integer to a few bits.
#include "core/NumberTextBigUnsigned.h"

namespace lorven::numbertext {

namespace {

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

} // namespace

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

std::uint64_t BigUnsigned::roundedTop(int bits, long& exponent) const
{
    const int length = bitLength();
    if (length <= bits) {
        exponent = length - bits;
        return static_cast<std::uint64_t>(window(0)) << (bits - length);
    }
    const long dropped = length - bits;
    const auto kept = static_cast<std::uint64_t>(window(dropped));
    const int above = !bit(dropped - 1) ? -1 : (anyBitBelow(dropped - 1) ? 1 : 0);
    const u128 rounded = (above > 0 || (above == 0 && (kept & 1))) ? u128(kept) + 1 : u128(kept);
    exponent = dropped;
    if ((rounded >> bits) != 0) { // carried into one bit more
        ++exponent;
        return static_cast<std::uint64_t>(rounded >> 1);
    }
    return static_cast<std::uint64_t>(rounded);
}

} // namespace lorven::numbertext
