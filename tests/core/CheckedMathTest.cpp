// The checked arithmetic on exact numbers: which operations fault with which kind, and what they give
// (exactly, where the result is rational).
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace lorven;

namespace {

// Value means that the operation returned; the other three name the fault class that outcomeOf
// caught. One column of a table can so ask either for a number or for a fault.
enum class Outcome { Value, InvalidOp, ZeroDivide, Overflow };

// The operation is a callable, so a faulting expression does not run while the table is built but
// only inside the try of outcomeOf. In a fault row expected stays 0 and is not compared.
struct Row {
    const char* what;
    std::function<Number()> operation;
    Outcome outcome;
    Number expected = 0; // for Outcome::Value
};

// Runs the operation once. Success writes only value and a fault writes only message, so the
// caller's starting content survives in the other one. An exception of another class passes
// through to the test.
Outcome outcomeOf(const std::function<Number()>& operation, Number& value, std::string& message)
{
    try {
        value = operation();
        return Outcome::Value;
    } catch (const EInvalidOp& fault) {
        message = fault.message();
        return Outcome::InvalidOp;
    } catch (const EZeroDivide& fault) {
        message = fault.message();
        return Outcome::ZeroDivide;
    } catch (const EOverflow& fault) {
        message = fault.message();
        return Outcome::Overflow;
    }
}

const char* messageOf(Outcome outcome)
{
    // The texts must match the messages of the fault classes word for word, because checkRows
    // compares them. Value has no message and leaves the switch for the empty string.
    switch (outcome) {
    case Outcome::InvalidOp: return "Invalid floating point operation";
    case Outcome::ZeroDivide: return "Floating point division by zero";
    case Outcome::Overflow: return "Floating point overflow";
    case Outcome::Value: break;
    }
    return "";
}

// a / b exactly.
Number ratio(long a, long b) { return Number(mpq_class(a, b)); }

// 2^exponent, exactly.
Number powerOfTwo(long exponent)
{
    // Shifting an exact 1 avoids a detour through double, where 2^-1075 or 2^-1200 would already
    // be 0. The shift count is unsigned, so a negative exponent is negated first: -3 divides by
    // 2^3 and gives 1/8.
    mpq_class power(1);
    if (exponent >= 0)
        mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    return Number(power);
}

// Held as a Number so that dblMax.exact() can be squared or raised by 2^970 in rational
// arithmetic; the same steps in double would end in infinity.
const Number dblMax = DBL_MAX;

// Each row's operation gives its value, or faults with its kind and message.
template <std::size_t N> void checkRows(const Row (&rows)[N])
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // No row expects -12345, so an operation that faults where a number was due also fails the
        // comparison of values.
        Number value = -12345;
        std::string message;
        const Outcome outcome = outcomeOf(row.operation, value, message);
        EXPECT_EQ(outcome, row.outcome);
        // The branch follows the expected outcome, not the actual one, so a wrong kind of fault
        // also shows its message next to the wanted one.
        if (row.outcome == Outcome::Value)
            EXPECT_EQ(value, row.expected);
        else
            EXPECT_EQ(message, messageOf(row.outcome));
    }
}

} // namespace

TEST(CheckedMath, FaultRulesTable)
{
    // Zero over zero is invalid, while any other number over zero is a division by zero. Values
    // are compared without tolerance: the root of 9/4 must be exactly 3/2. The product max * max
    // does not fault, because the double range is tested when a value is stored, not when it is
    // computed.
    const Row rows[] = {
        {"5 / 0", [] { return checkedDivide(5, 0); }, Outcome::ZeroDivide},
        {"-5 / 0", [] { return checkedDivide(-5, 0); }, Outcome::ZeroDivide},
        {"0 / 0", [] { return checkedDivide(0, 0); }, Outcome::InvalidOp},
        {"7 / 2", [] { return checkedDivide(7, 2); }, Outcome::Value, ratio(7, 2)},
        {"1 / 3 is exactly a third", [] { return checkedDivide(1, 3); }, Outcome::Value, ratio(1, 3)},
        {"10,1 - 10", [] { return checkedSubtract(ratio(101, 10), 10); }, Outcome::Value, ratio(1, 10)},
        {"1,1 * 1,1", [] { return checkedMultiply(ratio(11, 10), ratio(11, 10)); }, Outcome::Value, ratio(121, 100)},
        {"0,1 + 0,2", [] { return checkedAdd(ratio(1, 10), ratio(2, 10)); }, Outcome::Value, ratio(3, 10)},
        {"sqrt -4", [] { return checkedSqrt(-4); }, Outcome::InvalidOp},
        {"sqrt -tiny", [] { return checkedSqrt(-powerOfTwo(-1074)); }, Outcome::InvalidOp},
        {"sqrt 625", [] { return checkedSqrt(625); }, Outcome::Value, 25},
        {"sqrt 2,25", [] { return checkedSqrt(ratio(9, 4)); }, Outcome::Value, ratio(3, 2)},
        {"sqrt 0,0001", [] { return checkedSqrt(ratio(1, 10000)); }, Outcome::Value, ratio(1, 100)},
        {"sqrt 0", [] { return checkedSqrt(0); }, Outcome::Value, 0},
        {"max * max is exact", [] { return checkedMultiply(dblMax, dblMax); }, Outcome::Value,
            Number(mpq_class(dblMax.exact() * dblMax.exact()))},
    };
    checkRows(rows);
}

TEST(CheckedMath, AnIrrationalRootIsFarMorePreciseThanTheDisplay)
{
    // √2 to 60 digits: 1,41421356237309504880168872420969807856967187537694807317667…
    const Number root = checkedSqrt(2);
    // These are 60 digits over 10^59, cut off and not rounded, so the true root is strictly
    // greater than this bound.
    const Number below(mpq_class("141421356237309504880168872420969807856967187537694807317667/"
                                 "100000000000000000000000000000000000000000000000000000000000"));
    // One unit of the 59th decimal higher. The root must lie strictly between the two bounds, so
    // an answer computed in double, right to about 16 digits, would fail.
    const Number above(mpq_class(below.exact() + mpq_class(1, mpz_class("1" + std::string(59, '0')))));
    EXPECT_GT(root, below);
    EXPECT_LT(root, above);
}

TEST(CheckedMath, StoreFaultsBeyondTheDoubleRangeAndKeepsTheTarget)
{
    struct StoreRow {
        const char* what;
        Number value;
        bool overflows;
    };
    // The largest double is 2^1024 − 2^971; halfway from it to 2^1024 a value rounds to infinity.
    const Number halfwayAboveMax(mpq_class(dblMax.exact() + powerOfTwo(970).exact()));
    // Near 2^1024 neighbouring doubles lie 2^971 apart, so a gap of 2^-1000 disappears in any
    // double. The row passes only if the limit is compared with the exact value.
    const Number justBelowHalfway(mpq_class(halfwayAboveMax.exact() - powerOfTwo(-1000).exact()));
    // The halfway point is 2^1024 − 2^970 and counts as overflow, since a tie rounds to the even
    // neighbour, here 2^1024. The limit holds for both signs.
    const StoreRow rows[] = {
        {"1E308", 1e308, false},
        {"the largest double", dblMax, false},
        {"just below halfway to 2^1024", justBelowHalfway, false},
        {"halfway to 2^1024", halfwayAboveMax, true},
        {"1E400", Number(mpq_class(mpz_class("1" + std::string(400, '0')))), true},
        {"-1E400", Number(mpq_class(-mpz_class("1" + std::string(400, '0')))), true},
        {"the smallest double", powerOfTwo(-1074), false},
        {"minus the largest double", -dblMax, false},
    };
    for (const StoreRow& row : rows) {
        SCOPED_TRACE(row.what);
        Number target = 42;
        if (row.overflows) {
            EXPECT_THROW(storeInto(target, row.value), EOverflow);
            // The old 42 shows that the range is checked before the target is assigned.
            EXPECT_EQ(target, 42);
        } else {
            EXPECT_NO_THROW(storeInto(target, row.value));
            // The store tests whether a double could hold the value but does not round it to one:
            // the number just below halfway comes back whole, not as the largest double.
            EXPECT_EQ(target, row.value) << "kept exactly";
        }
    }
}

TEST(CheckedMath, StoreOfValuesTooSmallForADoubleGivesZero)
{
    EXPECT_EQ(checkedStore(Number(mpq_class(mpz_class(1), mpz_class("1" + std::string(400, '0'))))), 0);
    // A tie between 0 and 2^-1074 goes to the even neighbour, which is 0.
    EXPECT_EQ(checkedStore(powerOfTwo(-1075)), 0) << "half the smallest double rounds to 0";
    EXPECT_EQ(checkedStore(-powerOfTwo(-1075)), 0);
    // Slightly more than half of 2^-1074 would round up to the smallest double, so the value
    // counts as storable and comes back unrounded, not as 2^-1074.
    const Number aboveHalf(mpq_class(powerOfTwo(-1075).exact() + powerOfTwo(-1200).exact()));
    EXPECT_EQ(checkedStore(aboveHalf), aboveHalf) << "a value a double holds as its smallest is kept";
    EXPECT_EQ(checkedStore(ratio(1, 3)), ratio(1, 3));
}

TEST(CheckedMath, PowerTable)
{
    // Each result as a register would keep it (checkedStore), as every caller stores it.
    auto stored
        = [](Number base, Number exponent) { return [=] { return checkedStore(checkedPower(base, exponent)); }; };
    // A negative base needs a whole exponent, so -8^(1/3) is invalid although -2 is a real cube
    // root. 1,0000001^1E12 is about e^100000, far beyond the double range. With an exponent of
    // 1E300 the exact power could not be written out, so its size has to decide between overflow
    // and 0. The table does not tell whether the power or the store raised the overflow.
    const Row rows[] = {
        {"2^10", stored(2, 10), Outcome::Value, 1024},
        {"9^0,5", stored(9, ratio(1, 2)), Outcome::Value, 3},
        {"5^0", stored(5, 0), Outcome::Value, 1},
        {"1,1^2", stored(ratio(11, 10), 2), Outcome::Value, ratio(121, 100)},
        {"0,5^-3", stored(ratio(1, 2), -3), Outcome::Value, 8},
        {"0^2", stored(0, 2), Outcome::Value, 0},
        {"0^0", stored(0, 0), Outcome::Value, 1},
        {"0^-1", stored(0, -1), Outcome::ZeroDivide},
        {"-2^2", stored(-2, 2), Outcome::Value, 4},
        {"-2^3", stored(-2, 3), Outcome::Value, -8},
        {"-2^-1", stored(-2, -1), Outcome::Value, ratio(-1, 2)},
        {"-8^(1/3) is not whole", stored(-8, ratio(1, 3)), Outcome::InvalidOp},
        {"-2^0,5", stored(-2, ratio(1, 2)), Outcome::InvalidOp},
        {"2^1023", stored(2, 1023), Outcome::Value, powerOfTwo(1023)},
        {"2^1024", stored(2, 1024), Outcome::Overflow},
        {"10^5000", stored(10, 5000), Outcome::Overflow},
        {"-10^5001", stored(-10, 5001), Outcome::Overflow},
        {"1,0000001^1E12", stored(ratio(10000001, 10000000), 1000000000000L), Outcome::Overflow},
        {"10^1E300", stored(10, 1e300), Outcome::Overflow},
        {"2^-20000 becomes 0", stored(2, -20000), Outcome::Value, 0},
        {"0,5^1E300 becomes 0", stored(ratio(1, 2), 1e300), Outcome::Value, 0},
    };
    checkRows(rows);
}

TEST(CheckedMath, FaultKindsFormOneHierarchy)
{
    // Catching by the base class is itself a check: an EZeroDivide outside EMathError would
    // escape. EConvertError must not be in its ancestry, so a handler for conversion faults does
    // not take arithmetic ones.
    try {
        throw EZeroDivide();
    } catch (const EMathError& fault) {
        EXPECT_NE(dynamic_cast<const EExternal*>(&fault), nullptr);
        EXPECT_NE(dynamic_cast<const Exception*>(&fault), nullptr);
        EXPECT_EQ(dynamic_cast<const EConvertError*>(&fault), nullptr);
    }
    const EConvertError convert("'x' is not a valid floating point value");
    EXPECT_EQ(convert.message(), "'x' is not a valid floating point value");
}
