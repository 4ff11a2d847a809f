#include "core/CheckedMath.h"

#include "core/BinaryNumber.h"

namespace lorven {

namespace {

mpq_class powerOfTwo(long exponent)
{
    mpq_class power(1);
    if (exponent >= 0)
        mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    return power;
}

// Halfway between the largest double (2^1024 − 2^971) and 2^1024: from there on a value rounds to
// infinity (the tie goes to the even 2^1024).
const mpq_class& overflowThreshold()
{
    static const mpq_class threshold = powerOfTwo(1024) - powerOfTwo(970);
    return threshold;
}

// Half the smallest double: this and anything smaller rounds to 0 (the tie goes to the even 0).
const mpq_class& zeroThreshold()
{
    static const mpq_class threshold = powerOfTwo(-1075);
    return threshold;
}

// A whole power written out exactly when it stays below about 2^65536.
constexpr unsigned long kExactPowerBits = 65536;

bool exactPower(const Number& base, const Number& exponent, Number& result)
{
    if (!exponent.isInteger())
        return false;
    const mpz_class& whole = exponent.exact().get_num();
    if (!mpz_fits_ulong_p(mpz_class(abs(whole)).get_mpz_t()))
        return false;
    const unsigned long count = mpz_class(abs(whole)).get_ui();
    const mpz_class& numerator = base.exact().get_num();
    const mpz_class& denominator = base.exact().get_den();
    const unsigned long bits
        = std::max(mpz_sizeinbase(numerator.get_mpz_t(), 2), mpz_sizeinbase(denominator.get_mpz_t(), 2));
    if (count != 0 && bits > kExactPowerBits / count)
        return false;
    mpz_class top, bottom;
    mpz_pow_ui(top.get_mpz_t(), numerator.get_mpz_t(), count);
    mpz_pow_ui(bottom.get_mpz_t(), denominator.get_mpz_t(), count);
    result = whole < 0 ? Number(mpq_class(bottom, top)) : Number(mpq_class(top, bottom));
    return true;
}

} // namespace

Number checkedStore(const Number& value)
{
    const mpq_class magnitude = abs(value.exact());
    if (magnitude >= overflowThreshold())
        throw EOverflow();
    if (magnitude <= zeroThreshold())
        return Number();
    return value;
}

Number checkedAdd(const Number& a, const Number& b) { return Number(mpq_class(a.exact() + b.exact())); }
Number checkedSubtract(const Number& a, const Number& b) { return Number(mpq_class(a.exact() - b.exact())); }
Number checkedMultiply(const Number& a, const Number& b) { return Number(mpq_class(a.exact() * b.exact())); }

Number checkedDivide(const Number& dividend, const Number& divisor)
{
    if (divisor.isZero()) {
        if (dividend.isZero())
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Number(mpq_class(dividend.exact() / divisor.exact()));
}

Number checkedSqrt(const Number& value)
{
    if (value.sign() < 0)
        throw EInvalidOp();
    const mpz_class& numerator = value.exact().get_num();
    const mpz_class& denominator = value.exact().get_den();
    if (mpz_perfect_square_p(numerator.get_mpz_t()) && mpz_perfect_square_p(denominator.get_mpz_t()))
        return Number(mpq_class(sqrt(numerator), sqrt(denominator)));
    const BinaryNumber argument(value, kArgumentBits);
    BinaryNumber root;
    mpfr_sqrt(root.get(), argument.get(), MPFR_RNDN);
    return numberOf(root);
}

Number checkedPower(const Number& base, const Number& exponent)
{
    if (base.isZero()) {
        if (exponent.sign() > 0)
            return Number();
        if (exponent.isZero())
            return Number(1);
        throw EZeroDivide();
    }
    if (base.sign() < 0 && !exponent.isInteger())
        throw EInvalidOp();

    Number exact;
    if (exactPower(base, exponent, exact))
        return exact;

    // |x|^y in binary. An error of the base grows |y| times in the result, and one of the exponent
    // |y·ln x| times (at most about 745 for a result inside the double range), so both get that many
    // more bits; a whole exponent is taken exactly.
    const mpz_class& exponentTop = exponent.exact().get_num();
    const auto exponentBits = static_cast<mpfr_prec_t>(mpz_sizeinbase(exponentTop.get_mpz_t(), 2));
    const BinaryNumber magnitude(base.magnitude(), kArgumentBits + exponentBits);
    const BinaryNumber power(exponent, kArgumentBits + exponentBits + 16);
    BinaryNumber result;
    mpfr_pow(result.get(), magnitude.get(), power.get(), MPFR_RNDN);
    const bool negative = base.sign() < 0 && mpz_odd_p(exponentTop.get_mpz_t());
    return negative ? -numberOf(result) : numberOf(result);
}

} // namespace lorven
