#pragma once
// The values that are no rational number (square roots, powers, trigonometric functions and their
// inverses) are computed by MPFR in binary at kWorkingBits, far beyond the 15 digits shown, and
// taken back as the exact value of the binary result. Used only inside the core.

#include "core/Number.h"

#include <mpfr.h>

namespace lorven {

// 256 bits: 77 significant digits. A result shown with 15 digits is wrong only when the true value
// lies within about 10^-75 of a rounding boundary, which no function value of a typed number does.
constexpr mpfr_prec_t kWorkingBits = 256;
// The arguments are carried a little further, so that the conversion of π and of the argument adds
// nothing that the result's rounding would see.
constexpr mpfr_prec_t kArgumentBits = kWorkingBits + 32;

// An MPFR number that frees itself.
class BinaryNumber {
public:
    explicit BinaryNumber(mpfr_prec_t bits = kWorkingBits) { mpfr_init2(value_, bits); }
    // The number rounded to the nearest value of `bits` bits.
    BinaryNumber(const Number& number, mpfr_prec_t bits);
    BinaryNumber(const BinaryNumber&) = delete;
    BinaryNumber& operator=(const BinaryNumber&) = delete;
    ~BinaryNumber() { mpfr_clear(value_); }

    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }

private:
    mpfr_t value_;
};

// The exact value of a binary result. An infinite result throws EOverflow, a NaN EInvalidOp; a
// magnitude of 2^1100 or more (far beyond every double) throws EOverflow, and one below 2^-1100 (far
// below the smallest double) gives 0, so that no result far outside a register's range is made exact.
Number numberOf(const BinaryNumber& binary);

// π/180 and 180/π at kArgumentBits.
void setRadiansPerDegree(BinaryNumber& target);
void setDegreesPerRadian(BinaryNumber& target);

} // namespace lorven
