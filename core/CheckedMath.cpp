#include "core/CheckedMath.h"

#include <cfloat>
#include <cmath>

namespace lorven {

double checkedStore(Extended value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

Extended checkedResult(Extended value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::isinf(value))
        throw EOverflow();
    return value;
}

Extended checkedAdd(Extended a, Extended b) { return checkedResult(a + b); }
Extended checkedSubtract(Extended a, Extended b) { return checkedResult(a - b); }
Extended checkedMultiply(Extended a, Extended b) { return checkedResult(a * b); }

Extended checkedDivide(Extended dividend, Extended divisor)
{
    if (divisor == 0) {
        if (dividend == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return checkedResult(dividend / divisor);
}

Extended checkedSqrt(Extended value)
{
    if (value < 0)
        throw EInvalidOp();
    return std::sqrt(value);
}

Extended checkedLn(Extended value)
{
    if (value == 0)
        throw EZeroDivide();
    if (value < 0)
        throw EInvalidOp();
    return std::log(value);
}

Extended checkedExp(Extended value) { return checkedResult(std::exp(value)); }

Extended checkedPower(Extended base, Extended exponent)
{
    if (base == 0) {
        if (exponent > 0)
            return 0;
        if (exponent == 0)
            return 1;
        throw EZeroDivide();
    }
    if (base < 0 && std::trunc(exponent) != exponent)
        throw EInvalidOp();
    // powl is exact for small whole exponents and follows the sign of (-1)^y for whole y.
    return checkedResult(std::pow(base, exponent));
}

} // namespace lorven
