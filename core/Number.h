#pragma once
// The numbers the calculator keeps in its registers: exact rational numbers (GMP's mpq).
//
// A typed decimal such as 10,1 is held as exactly 101/10, never as its binary neighbour, so sums,
// differences, products, quotients and percentages of typed numbers are exact and the display rounds
// the true result. A value that is no rational number (a square root, a power, a trigonometric value)
// is computed by MPFR far beyond the 15 digits shown (core/BinaryFunctions.h) and kept as the exact
// value of that binary result. There is no negative zero: -0 and 0 are the same number.

#include <gmpxx.h>

#include <compare>
#include <iosfwd>

namespace lorven {

class Number {
public:
    Number() = default;
    Number(int value) : value_(value) { }
    Number(long value) : value_(value) { }
    // The double's exact binary value (0.1 gives 3602879701896397/36028797018963968), not its
    // shortest decimal form.
    Number(double value) : value_(value) { }
    explicit Number(mpq_class value) : value_(std::move(value)) { value_.canonicalize(); }

    const mpq_class& exact() const { return value_; }
    int sign() const { return sgn(value_); }
    bool isZero() const { return sign() == 0; }
    bool isInteger() const { return value_.get_den() == 1; }

    Number operator-() const { return Number(mpq_class(-value_)); }
    Number magnitude() const { return Number(mpq_class(abs(value_))); }

    friend bool operator==(const Number& a, const Number& b) { return a.value_ == b.value_; }
    friend std::strong_ordering operator<=>(const Number& a, const Number& b) { return cmp(a.value_, b.value_) <=> 0; }

private:
    mpq_class value_;
};

// The exact value as a fraction ("101/10", "-3"); for test messages and debugging.
std::ostream& operator<<(std::ostream& out, const Number& number);

} // namespace lorven
