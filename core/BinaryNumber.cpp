/*
 * Carries values between exact rationals and MPFR binaries: the constructor rounds a Number in,
 * and numberOf takes a computed result back exactly or faults.
 */
#include "core/BinaryNumber.h"

#include "core/Faults.h"

namespace lorven {

BinaryNumber::BinaryNumber(const Number& number, mpfr_prec_t bits)
{
    mpfr_init2(value_, bits);
    mpfr_set_q(value_, number.exact().get_mpq_t(), MPFR_RNDN);
}

Number numberOf(const BinaryNumber& binary)
{
    const mpfr_srcptr value = binary.get();
    if (mpfr_nan_p(value))
        throw EInvalidOp();
    if (mpfr_inf_p(value))
        throw EOverflow();
    // Zero has to leave here, because MPFR defines an exponent only for non-zero finite values.
    if (mpfr_zero_p(value))
        return Number();
    const mpfr_exp_t exponent = mpfr_get_exp(value); // 2^(exponent−1) <= |value| < 2^exponent
    if (exponent > 1100)
        throw EOverflow();
    if (exponent < -1100)
        return Number();
    mpq_class exact;
    mpfr_get_q(exact.get_mpq_t(), value);
    return Number(std::move(exact));
}

void setRadiansPerDegree(BinaryNumber& target)
{
    mpfr_const_pi(target.get(), MPFR_RNDN);
    mpfr_div_ui(target.get(), target.get(), 180, MPFR_RNDN);
}

void setDegreesPerRadian(BinaryNumber& target)
{
    // π is rounded into the target first and then serves as the divisor in place.
    mpfr_const_pi(target.get(), MPFR_RNDN);
    mpfr_ui_div(target.get(), 180, target.get(), MPFR_RNDN);
}

} // namespace lorven
