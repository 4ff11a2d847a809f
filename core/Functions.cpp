// The single-value functions: square root, the trigonometric functions in degrees and their inverses,
// the factorial and the sign change.
//
// Each one reads the shown number into a value of its own, so that the operands of a pending operation
// stay as the operator command left them (9 + 16, square root, = gives 13). When the display is cleared
// decides what a fault leaves behind, and each command names it (applyToShownNumber): the square root
// clears the display before it computes, so the root of a negative number leaves the display empty; the
// tangent computes before it clears, so a tangent of 90 leaves the angle shown. LastResult is written
// only by a successful store.
#include "core/Calculator.h"

#include "core/BinaryNumber.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <cstdint>

namespace lorven {

namespace {

// The sine and the cosine of an angle in degrees, for every typed angle.
//
// The angle is reduced exactly on its decimal value (a rational number), first to [0°, 360°), then to
// a quadrant and to an angle between 0° and 45°; only that small angle is converted to radians, by
// MPFR. So multiples of 90° give exact zeros and ones, sin 30 = 0,5 exactly, and an angle of 10^300
// degrees is as accurate as a small one: it is 280° (modulo 360°), not the binary neighbour of 10^300.
struct SineCosine {
    BinaryNumber sine;
    BinaryNumber cosine;
};

void sineCosineOfAcuteDegrees(const mpq_class& degrees, SineCosine& result) // 0 <= degrees <= 45
{
    if (degrees == 0) {
        mpfr_set_zero(result.sine.get(), 1);
        mpfr_set_ui(result.cosine.get(), 1, MPFR_RNDN);
    } else if (degrees == 30) {
        mpfr_set_ui_2exp(result.sine.get(), 1, -1, MPFR_RNDN);
        mpfr_sqrt_ui(result.cosine.get(), 3, MPFR_RNDN);
        mpfr_div_2ui(result.cosine.get(), result.cosine.get(), 1, MPFR_RNDN);
    } else if (degrees == 45) {
        mpfr_sqrt_ui(result.sine.get(), 2, MPFR_RNDN);
        mpfr_div_2ui(result.sine.get(), result.sine.get(), 1, MPFR_RNDN);
        mpfr_set(result.cosine.get(), result.sine.get(), MPFR_RNDN);
    } else {
        BinaryNumber radians(Number(degrees), kArgumentBits);
        BinaryNumber factor(kArgumentBits);
        setRadiansPerDegree(factor);
        mpfr_mul(radians.get(), radians.get(), factor.get(), MPFR_RNDN);
        mpfr_sin_cos(result.sine.get(), result.cosine.get(), radians.get(), MPFR_RNDN);
    }
}

void sineCosineDegrees(const Number& angle, SineCosine& result)
{
    // |angle| modulo 360, exactly: the numerator's remainder modulo 360 times the denominator.
    const mpq_class& exact = angle.exact();
    const mpz_class turnDenominator = exact.get_den() * 360;
    mpz_class turnNumerator;
    mpz_fdiv_r(turnNumerator.get_mpz_t(), mpz_class(abs(exact.get_num())).get_mpz_t(), turnDenominator.get_mpz_t());
    const mpq_class turn = mpq_class(turnNumerator, exact.get_den()); // [0, 360)
    const int quadrant = turn < 90 ? 0 : turn < 180 ? 1 : turn < 270 ? 2 : 3;
    const mpq_class inQuadrant = turn - 90 * quadrant; // [0, 90)

    SineCosine acute;
    if (inQuadrant <= 45) {
        sineCosineOfAcuteDegrees(inQuadrant, acute);
    } else {
        sineCosineOfAcuteDegrees(mpq_class(90 - inQuadrant), acute);
        mpfr_swap(acute.sine.get(), acute.cosine.get());
    }

    switch (quadrant) {
    case 0:
        mpfr_set(result.sine.get(), acute.sine.get(), MPFR_RNDN);
        mpfr_set(result.cosine.get(), acute.cosine.get(), MPFR_RNDN);
        break;
    case 1:
        mpfr_set(result.sine.get(), acute.cosine.get(), MPFR_RNDN);
        mpfr_neg(result.cosine.get(), acute.sine.get(), MPFR_RNDN);
        break;
    case 2:
        mpfr_neg(result.sine.get(), acute.sine.get(), MPFR_RNDN);
        mpfr_neg(result.cosine.get(), acute.cosine.get(), MPFR_RNDN);
        break;
    default:
        mpfr_neg(result.sine.get(), acute.cosine.get(), MPFR_RNDN);
        mpfr_set(result.cosine.get(), acute.sine.get(), MPFR_RNDN);
        break;
    }
    if (angle.sign() < 0)
        mpfr_neg(result.sine.get(), result.sine.get(), MPFR_RNDN);
}

// n! written out exactly. A product beyond the double range faults EOverflow (171! is the first);
// a negative count has no factorial (EInvalidOp).
Number factorialOf(std::int32_t count)
{
    if (count < 0)
        throw EInvalidOp();
    if (count > 170)
        throw EOverflow();
    mpz_class product;
    mpz_fac_ui(product.get_mpz_t(), static_cast<unsigned long>(count));
    return checkedStore(Number(mpq_class(product)));
}

// When a single-value function clears the display: before it computes, so that a fault leaves the
// display empty, or after, so that a fault leaves the number shown.
enum class Clear { BeforeComputing, AfterComputing };

using SingleValueFunction = Number (*)(const Number& value);

// The steps of a single-value function: the shown number is read into a value of its own; the display is
// cleared before or after the function's value is computed and stored in LastResult (a fault at the
// reading, the computation or the store ends the steps there); then the result is shown.
void applyToShownNumber(TextField& display, Number& lastResult, Clear clear, SingleValueFunction function)
{
    const Number value = checkedStore(ParseReal(display.text()));
    if (clear == Clear::BeforeComputing)
        display.clear();
    storeInto(lastResult, function(value));
    if (clear == Clear::AfterComputing)
        display.clear();
    display.setText(FormatReal(lastResult));
}

Number squareRootOf(const Number& value) { return checkedSqrt(value); }

Number sineOf(const Number& angle)
{
    SineCosine sc;
    sineCosineDegrees(angle, sc);
    return numberOf(sc.sine);
}

Number cosineOf(const Number& angle)
{
    SineCosine sc;
    sineCosineDegrees(angle, sc);
    return numberOf(sc.cosine);
}

// The quotient of two binary values with the division's fault rules (the two are never both 0).
Number quotientOf(const BinaryNumber& dividend, const BinaryNumber& divisor)
{
    if (mpfr_zero_p(divisor.get()))
        throw EZeroDivide();
    BinaryNumber quotient;
    mpfr_div(quotient.get(), dividend.get(), divisor.get(), MPFR_RNDN);
    return numberOf(quotient);
}

// An odd multiple of 90° has the cosine 0 exactly: a division by zero.
Number tangentOf(const Number& angle)
{
    SineCosine sc;
    sineCosineDegrees(angle, sc);
    return quotientOf(sc.sine, sc.cosine);
}

// A multiple of 180° has the sine 0 exactly: a division by zero. An angle so small that the quotient
// leaves the double range overflows in the store.
Number cotangentOf(const Number& angle)
{
    SineCosine sc;
    sineCosineDegrees(angle, sc);
    return quotientOf(sc.cosine, sc.sine);
}

// The inverse functions' values that are whole numbers of degrees, exactly.
struct ExactAngle {
    mpq_class value;
    int degrees;
};

bool exactAngle(const Number& value, std::initializer_list<ExactAngle> table, Number& degrees)
{
    for (const ExactAngle& row : table) {
        if (value.exact() == row.value) {
            degrees = Number(row.degrees);
            return true;
        }
    }
    return false;
}

const mpq_class half(1, 2);

// An inverse function's value in radians, computed by `function` at the working precision, in degrees.
Number degreesOf(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const Number& value)
{
    const BinaryNumber argument(value, kArgumentBits);
    BinaryNumber radians(kArgumentBits);
    function(radians.get(), argument.get(), MPFR_RNDN);
    BinaryNumber factor(kArgumentBits);
    setDegreesPerRadian(factor);
    BinaryNumber degrees;
    mpfr_mul(degrees.get(), radians.get(), factor.get(), MPFR_RNDN);
    return numberOf(degrees);
}

Number arcsineOf(const Number& value)
{
    if (value.magnitude() > Number(1))
        throw EInvalidOp();
    Number degrees;
    if (exactAngle(value, {{0, 0}, {half, 30}, {-half, -30}, {1, 90}, {-1, -90}}, degrees))
        return degrees;
    return degreesOf(mpfr_asin, value);
}

Number arccosineOf(const Number& value)
{
    if (value.magnitude() > Number(1))
        throw EInvalidOp();
    Number degrees;
    if (exactAngle(value, {{1, 0}, {half, 60}, {0, 90}, {-half, 120}, {-1, 180}}, degrees))
        return degrees;
    return degreesOf(mpfr_acos, value);
}

Number arctangentOf(const Number& value)
{
    Number degrees;
    if (exactAngle(value, {{0, 0}, {1, 45}, {-1, -45}}, degrees))
        return degrees;
    return degreesOf(mpfr_atan, value);
}

// The angle of the point (value, 1): in (0°, 180°), 90° for 0, and no cancellation for large values,
// where 90° − arctan would lose the digits.
int arccotangentRadians(mpfr_ptr radians, mpfr_srcptr value, mpfr_rnd_t rounding)
{
    BinaryNumber one(2);
    mpfr_set_ui(one.get(), 1, MPFR_RNDN);
    return mpfr_atan2(radians, one.get(), value, rounding);
}

Number arccotangentOf(const Number& value)
{
    Number degrees;
    if (exactAngle(value, {{0, 90}, {1, 45}, {-1, 135}}, degrees))
        return degrees;
    return degreesOf(arccotangentRadians, value);
}

} // namespace

// The square root and the sine clear the display before they compute; the others after.
void Calculator::squareRoot()
{
    applyToShownNumber(display_, registers.LastResult, Clear::BeforeComputing, squareRootOf);
}
void Calculator::sine() { applyToShownNumber(display_, registers.LastResult, Clear::BeforeComputing, sineOf); }
void Calculator::cosine() { applyToShownNumber(display_, registers.LastResult, Clear::AfterComputing, cosineOf); }
void Calculator::tangent() { applyToShownNumber(display_, registers.LastResult, Clear::AfterComputing, tangentOf); }
void Calculator::cotangent() { applyToShownNumber(display_, registers.LastResult, Clear::AfterComputing, cotangentOf); }
void Calculator::arcsine() { applyToShownNumber(display_, registers.LastResult, Clear::AfterComputing, arcsineOf); }
void Calculator::arccosine() { applyToShownNumber(display_, registers.LastResult, Clear::AfterComputing, arccosineOf); }
void Calculator::arctangent()
{
    applyToShownNumber(display_, registers.LastResult, Clear::AfterComputing, arctangentOf);
}
void Calculator::arccotangent()
{
    applyToShownNumber(display_, registers.LastResult, Clear::AfterComputing, arccotangentOf);
}

void Calculator::factorial()
{
    const std::int32_t count = ParseInteger(display_.text());
    const Number product = factorialOf(count);
    display_.clear();
    display_.setText(FormatReal(product));
}

void Calculator::changeSign()
{
    const Number value = checkedStore(ParseReal(display_.text()));
    display_.setText(FormatReal(-value));
}

} // namespace lorven
