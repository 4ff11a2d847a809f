#include "core/QuadraticEquation.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

namespace lorven {

std::vector<Number> quadraticRoots(std::string_view textA, std::string_view textB, std::string_view textC)
{
    // Each coefficient is read and stored before the next text is looked at.
    const Number A = checkedStore(ParseReal(textA));
    const Number B = checkedStore(ParseReal(textB));
    const Number C = checkedStore(ParseReal(textC));

    // B² − 4·A·C, exactly; the case is chosen by the discriminant as a register would keep it.
    const Number D = checkedStore(Number(mpq_class(B.exact() * B.exact() - 4 * A.exact() * C.exact())));

    if (D.sign() < 0)
        return {};

    if (D.isZero())
        return {checkedStore(checkedDivide(-B, Number(mpq_class(2 * A.exact()))))};

    if (A.isZero()) {
        // No second-degree term: the first root's division by 2·A is a division by zero. Its dividend
        // −B + √D, with √D = |B| here, is zero for B > 0 (EInvalidOp) and 2·|B| for B < 0 (EZeroDivide).
        checkedDivide(Number(mpq_class(-B.exact() + abs(B.exact()))), A); // throws
    }

    // The two roots without cancellation: q = −(B + sign(B)·√D) / 2 adds two numbers of the same sign;
    // one root is q / A, the other C / q (their product is C / A). q is never zero here. √D is exact
    // where it is rational, and otherwise far more precise than the digits shown.
    const Number rootOfD = checkedSqrt(D);
    const Number q = B.sign() < 0 ? Number(mpq_class((rootOfD.exact() - B.exact()) / 2))
                                  : Number(mpq_class(-(B.exact() + rootOfD.exact()) / 2));
    const Number viaA = checkedDivide(q, A);
    const Number viaC = checkedDivide(C, q);
    // The first root is the one of −B + √D: q / A when B < 0, C / q otherwise.
    const Number first = checkedStore(B.sign() < 0 ? viaA : viaC);
    const Number second = checkedStore(B.sign() < 0 ? viaC : viaA);
    return {first, second};
}

} // namespace lorven
