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

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/NumberTextBigUnsigned.h"

#include <cmath>
#include <cstdint>

namespace lorven {

namespace {

// π and its use for converting angles, at extended precision.
constexpr Extended pi = 3.141592653589793238462643383279502884L;
constexpr Extended radiansPerDegree = pi / 180;
constexpr Extended degreesPerRadian = 180 / pi;

// The sine and the cosine of an angle in degrees, for every finite angle.
//
// The angle is reduced exactly in degrees (fmod is exact, and so is each subtraction below, as both
// operands lie within a factor of two of each other), first to [0°, 360°), then to a quadrant and to
// an angle between 0° and 45°; only that small angle is converted to radians. So multiples of 90° give
// exact zeros and ones, and a huge angle is as accurate as a small one. The angles 30°, 45° and 60° are
// taken exactly, so that sin 30 = 0,5 and tan 45 = 1 hold in the registers, not only on the display.
struct SineCosine {
    Extended sine;
    Extended cosine;
};

SineCosine sineCosineOfAcuteDegrees(Extended degrees) // 0 <= degrees <= 45
{
    if (degrees == 0)
        return {0, 1};
    if (degrees == 30)
        return {0.5L, std::sqrt(3.0L) / 2};
    if (degrees == 45) {
        const Extended half = std::sqrt(0.5L);
        return {half, half};
    }
    const Extended radians = degrees * radiansPerDegree;
    return {std::sin(radians), std::cos(radians)};
}

SineCosine sineCosineDegrees(double angle)
{
    const bool negative = std::signbit(angle);
    const Extended turn = std::fmod(std::fabs(static_cast<Extended>(angle)), 360.0L); // [0, 360), exact
    const int quadrant = turn < 90 ? 0 : turn < 180 ? 1 : turn < 270 ? 2 : 3;
    const Extended inQuadrant = turn - 90 * quadrant; // [0, 90), exact

    SineCosine acute;
    if (inQuadrant <= 45) {
        acute = sineCosineOfAcuteDegrees(inQuadrant);
    } else {
        const SineCosine complement = sineCosineOfAcuteDegrees(90 - inQuadrant); // exact subtraction
        acute = {complement.cosine, complement.sine};
    }

    SineCosine result;
    switch (quadrant) {
    case 0: result = {acute.sine, acute.cosine}; break;
    case 1: result = {acute.cosine, -acute.sine}; break;
    case 2: result = {-acute.sine, -acute.cosine}; break;
    default: result = {-acute.cosine, acute.sine}; break;
    }
    if (negative)
        result.sine = -result.sine;
    // An exact zero is shown and kept as 0, never as a negative zero.
    result.sine += 0.0L;
    result.cosine += 0.0L;
    return result;
}

// n! as the double nearest to it: the product is formed exactly in whole numbers and rounded once.
// A product beyond the double range faults EOverflow; a negative count has no factorial (EInvalidOp).
double factorialOf(std::int32_t count)
{
    if (count < 0)
        throw EInvalidOp();

    numbertext::BigUnsigned product(1);
    for (std::uint32_t factor = 2; factor <= static_cast<std::uint32_t>(count); ++factor) {
        product.multiplyAdd(factor, 0);
        // 2^1024 is beyond every double: stop long before a count of two billion is multiplied out.
        if (product.bitLength() > 1024)
            throw EOverflow();
    }

    // Rounded once to 53 significant bits, to nearest with ties to even.
    long exponent;
    const std::uint64_t significand = product.roundedTop(53, exponent);
    return checkedStore(std::ldexp(static_cast<Extended>(significand), static_cast<int>(exponent)));
}

// When a single-value function clears the display: before it computes, so that a fault leaves the
// display empty, or after, so that a fault leaves the number shown.
enum class Clear { BeforeComputing, AfterComputing };

using SingleValueFunction = Extended (*)(double value);

// The steps of a single-value function: the shown number is read into a value of its own; the display is
// cleared before or after the function's value is computed and stored in LastResult (a fault at the
// reading, the computation or the store ends the steps there); then the result is shown.
void applyToShownNumber(TextField& display, double& lastResult, Clear clear, SingleValueFunction function)
{
    const double value = checkedStore(ParseReal(display.text()));
    if (clear == Clear::BeforeComputing)
        display.clear();
    storeInto(lastResult, function(value));
    if (clear == Clear::AfterComputing)
        display.clear();
    display.setText(FormatReal(lastResult));
}

Extended squareRootOf(double value) { return checkedSqrt(value); }

Extended sineOf(double angle) { return sineCosineDegrees(angle).sine; }

Extended cosineOf(double angle) { return sineCosineDegrees(angle).cosine; }

// An odd multiple of 90° has the cosine 0 exactly: a division by zero.
Extended tangentOf(double angle)
{
    const SineCosine sc = sineCosineDegrees(angle);
    return checkedDivide(sc.sine, sc.cosine) + 0.0L; // 0, never -0
}

// A multiple of 180° has the sine 0 exactly: a division by zero. An angle so small that the quotient
// leaves the double range overflows in the store.
Extended cotangentOf(double angle)
{
    const SineCosine sc = sineCosineDegrees(angle);
    return checkedDivide(sc.cosine, sc.sine) + 0.0L; // 0, never -0
}

Extended arcsineOf(double value)
{
    if (std::fabs(value) > 1)
        throw EInvalidOp();
    return std::asin(static_cast<Extended>(value)) * degreesPerRadian;
}

Extended arccosineOf(double value)
{
    if (std::fabs(value) > 1)
        throw EInvalidOp();
    return std::acos(static_cast<Extended>(value)) * degreesPerRadian;
}

Extended arctangentOf(double value) { return std::atan(static_cast<Extended>(value)) * degreesPerRadian; }

// The angle of the point (value, 1): in (0°, 180°), 90° for 0 of either sign, and no cancellation for
// large values, where π/2 − arctan would lose the digits.
Extended arccotangentOf(double value)
{
    const Extended radians = value == 0 ? pi / 2 : std::atan2(1.0L, static_cast<Extended>(value));
    return radians * degreesPerRadian;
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
    const double product = factorialOf(count);
    display_.clear();
    display_.setText(FormatReal(product));
}

void Calculator::changeSign()
{
    const double value = checkedStore(ParseReal(display_.text()));
    display_.setText(FormatReal(-static_cast<Extended>(value)));
}

} // namespace lorven
