#pragma once
// Whole-number arithmetic beyond 64 bits: 128-bit helpers, the small powers of five and ten, and
// unsigned big integers of fixed capacity. The number texts settle their hard cases with them, and
// the factorial forms its product exactly in them.

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace lorven::numbertext {

using u128 = unsigned __int128;

inline int bitLength64(std::uint64_t x) { return x == 0 ? 0 : 64 - __builtin_clzll(x); }
inline int bitLength128(u128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + bitLength64(high) : bitLength64(static_cast<std::uint64_t>(x));
}

// 128-bit by 64-bit division with a 128-bit quotient.
inline u128 divide128(u128 numerator, std::uint64_t divisor, std::uint64_t& remainder)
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

inline constexpr std::uint64_t kPow5[28] = {1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull, 390625ull,
    1953125ull, 9765625ull, 48828125ull, 244140625ull, 1220703125ull, 6103515625ull, 30517578125ull, 152587890625ull,
    762939453125ull, 3814697265625ull, 19073486328125ull, 95367431640625ull, 476837158203125ull, 2384185791015625ull,
    11920928955078125ull, 59604644775390625ull, 298023223876953125ull, 1490116119384765625ull, 7450580596923828125ull};
inline constexpr int kMaxSmallPow5 = 27;

inline constexpr std::uint64_t kPow10[20]
    = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull,
        10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull,
        10000000000000000ull, 100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull};

// Round half to even: keep, plus one when the dropped part is above half, or exactly half and
// keep is odd. `above` < 0, 0, > 0 says how the dropped part compares with half.
inline std::uint64_t roundHalfEven(std::uint64_t keep, int above)
{
    return (above > 0 || (above == 0 && (keep & 1))) ? keep + 1 : keep;
}

// Unsigned big integers of fixed capacity, little-endian 64-bit limbs. The number texts never
// need more than about 23 100 bits, the factorial stops at 1 024; the capacity leaves room and is
// checked.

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

    // The number rounded to `bits` significant bits (1 to 64), ties to even: the result has its
    // leading bit at bits − 1, and this ≈ result × 2^exponent. Not for zero.
    std::uint64_t roundedTop(int bits, long& exponent) const;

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

    bool bit(long position) const { return position >= 0 && ((limbAt(position / 64) >> (position % 64)) & 1) != 0; }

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

} // namespace lorven::numbertext
