#include "core/QuadraticEquation.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <cmath>

namespace lorven {

namespace {

// B² − 4·A·C in extended precision with both products taken exactly. A product of two doubles has at
// most 106 significant bits: fma gives the part that its extended rounding dropped, exactly. When the
// two products nearly cancel, their difference and the difference of the dropped parts are exact too,
// so the one rounding left is that of the result; otherwise the dropped parts are far below it.
// Nothing here can leave the extended range: the coefficients are doubles.
Extended discriminant(double a, double b, double c)
{
    const Extended bb = Extended(b) * Extended(b);
    const Extended bbRest = std::fma(Extended(b), Extended(b), -bb);
    const Extended fourA = 4 * Extended(a);
    const Extended fourAC = fourA * Extended(c);
    const Extended fourACRest = std::fma(fourA, Extended(c), -fourAC);
    return (bb - fourAC) + (bbRest - fourACRest);
}

} // namespace

std::vector<double> quadraticRoots(std::string_view textA, std::string_view textB, std::string_view textC)
{
    // Each coefficient is read and stored before the next text is looked at.
    const double A = checkedStore(ParseReal(textA));
    const double B = checkedStore(ParseReal(textB));
    const double C = checkedStore(ParseReal(textC));

    const Extended exactD = discriminant(A, B, C);
    const double D = checkedStore(exactD); // the case is chosen by the discriminant as a double

    if (D < 0)
        return {};

    if (D == 0)
        return {checkedStore(checkedDivide(-Extended(B), 2 * Extended(A)))};

    if (A == 0) {
        // No second-degree term: the first root's division by 2·A is a division by zero. Its dividend
        // −B + √D, with √D = |B| here, is zero for B > 0 (EInvalidOp) and 2·|B| for B < 0 (EZeroDivide).
        checkedDivide(-Extended(B) + std::fabs(Extended(B)), 2 * Extended(A)); // throws
    }

    // The two roots without cancellation: q = −(B + sign(B)·√D) / 2 adds two numbers of the same sign;
    // one root is q / A, the other C / q (their product is C / A). q is never zero here.
    const Extended rootOfD = std::sqrt(exactD);
    const Extended q = B < 0 ? (rootOfD - Extended(B)) / 2 : -(Extended(B) + rootOfD) / 2;
    const Extended viaA = checkedDivide(q, Extended(A));
    const Extended viaC = checkedDivide(Extended(C), q);
    // The first root is the one of −B + √D: q / A when B < 0, C / q otherwise.
    const double first = checkedStore(B < 0 ? viaA : viaC);
    const double second = checkedStore(B < 0 ? viaC : viaA);
    return {first, second};
}

} // namespace lorven
