// The checked extended arithmetic: which operations fault with which kind, and what they give.
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace lorven;

namespace {

enum class Outcome { Value, InvalidOp, ZeroDivide, Overflow };

struct Row {
    const char* what;
    std::function<Extended()> operation;
    Outcome outcome;
    Extended expected = 0; // for Outcome::Value
};

Outcome outcomeOf(const std::function<Extended()>& operation, Extended& value, std::string& message)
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
    switch (outcome) {
    case Outcome::InvalidOp: return "Invalid floating point operation";
    case Outcome::ZeroDivide: return "Floating point division by zero";
    case Outcome::Overflow: return "Floating point overflow";
    case Outcome::Value: break;
    }
    return "";
}

const Extended dblMax = DBL_MAX;

// Each row's operation gives its value, or faults with its kind and message.
template <std::size_t N> void checkRows(const Row (&rows)[N])
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Extended value = -12345;
        std::string message;
        const Outcome outcome = outcomeOf(row.operation, value, message);
        EXPECT_EQ(outcome, row.outcome);
        if (row.outcome == Outcome::Value)
            EXPECT_EQ(value, row.expected);
        else
            EXPECT_EQ(message, messageOf(row.outcome));
    }
}

} // namespace

TEST(CheckedMath, FaultRulesTable)
{
    const Row rows[] = {
        {"5 / 0", [] { return checkedDivide(5, 0); }, Outcome::ZeroDivide},
        {"-5 / -0", [] { return checkedDivide(-5, -0.0L); }, Outcome::ZeroDivide},
        {"0 / 0", [] { return checkedDivide(0, 0); }, Outcome::InvalidOp},
        {"7 / 2", [] { return checkedDivide(7, 2); }, Outcome::Value, 3.5L},
        {"sqrt -4", [] { return checkedSqrt(-4); }, Outcome::InvalidOp},
        {"sqrt -tiny", [] { return checkedSqrt(-LDBL_TRUE_MIN); }, Outcome::InvalidOp},
        {"sqrt 625", [] { return checkedSqrt(625); }, Outcome::Value, 25},
        {"ln 0", [] { return checkedLn(0); }, Outcome::ZeroDivide},
        {"ln -0", [] { return checkedLn(-0.0L); }, Outcome::ZeroDivide},
        {"ln -1", [] { return checkedLn(-1); }, Outcome::InvalidOp},
        {"ln 1", [] { return checkedLn(1); }, Outcome::Value, 0},
        {"exp 11357", [] { return checkedExp(11357); }, Outcome::Overflow},
        {"exp 11356", [] { return checkedExp(11356); }, Outcome::Value, std::exp(11356.0L)},
        {"exp -20000 underflows silently", [] { return checkedExp(-20000); }, Outcome::Value, 0},
        {"max * max in extended", [] { return checkedMultiply(dblMax, dblMax); }, Outcome::Value, dblMax * dblMax},
        {"LDBL_MAX * 2", [] { return checkedMultiply(LDBL_MAX, 2); }, Outcome::Overflow},
        {"LDBL_MAX + LDBL_MAX", [] { return checkedAdd(LDBL_MAX, LDBL_MAX); }, Outcome::Overflow},
        {"-LDBL_MAX - LDBL_MAX", [] { return checkedSubtract(-LDBL_MAX, LDBL_MAX); }, Outcome::Overflow},
        {"1 / LDBL_TRUE_MIN", [] { return checkedDivide(1, LDBL_TRUE_MIN); }, Outcome::Overflow},
    };
    checkRows(rows);
}

TEST(CheckedMath, StoreFaultsBeyondTheDoubleRangeAndKeepsTheTarget)
{
    struct StoreRow {
        Extended value;
        bool overflows;
    };
    const Extended halfUlpAboveMax = dblMax + std::ldexp(1.0L, 1023 - 53); // rounds to infinity (tie to even)
    const Extended justBelowTie = dblMax + std::ldexp(1.0L, 1023 - 54); // rounds back to DBL_MAX
    const StoreRow rows[] = {
        {1e308L, false},
        {dblMax, false},
        {justBelowTie, false},
        {halfUlpAboveMax, true},
        {1e400L, true},
        {-1e400L, true},
        {1e-400L, false},
        {-dblMax, false},
        {LDBL_MAX, true},
        {LDBL_TRUE_MIN, false},
    };
    for (const StoreRow& row : rows) {
        SCOPED_TRACE(static_cast<double>(row.value));
        double target = 42;
        if (row.overflows) {
            EXPECT_THROW(storeInto(target, row.value), EOverflow);
            EXPECT_EQ(target, 42);
        } else {
            EXPECT_NO_THROW(storeInto(target, row.value));
            EXPECT_EQ(target, static_cast<double>(row.value));
        }
    }
}

TEST(CheckedMath, StoreOfTinyValuesUnderflowsSilentlyToZeroOrSubnormal)
{
    EXPECT_EQ(checkedStore(1e-400L), 0.0);
    EXPECT_EQ(checkedStore(std::ldexp(1.0L, -1074)), std::ldexp(1.0, -1074));
    EXPECT_TRUE(std::signbit(checkedStore(-0.0L)));
}

TEST(CheckedMath, SquareRootOfNegativeZeroIsNegativeZero)
{
    const Extended root = checkedSqrt(-0.0L);
    EXPECT_EQ(root, 0);
    EXPECT_TRUE(std::signbit(root));
}

TEST(CheckedMath, PowerTable)
{
    const Row rows[] = {
        {"2^10", [] { return checkedPower(2, 10); }, Outcome::Value, 1024},
        {"9^0.5", [] { return checkedPower(9, 0.5L); }, Outcome::Value, 3},
        {"5^0", [] { return checkedPower(5, 0); }, Outcome::Value, 1},
        {"0^2", [] { return checkedPower(0, 2); }, Outcome::Value, 0},
        {"0^0", [] { return checkedPower(0, 0); }, Outcome::Value, 1},
        {"-0^0", [] { return checkedPower(-0.0L, 0); }, Outcome::Value, 1},
        {"0^-1", [] { return checkedPower(0, -1); }, Outcome::ZeroDivide},
        {"-2^2", [] { return checkedPower(-2, 2); }, Outcome::Value, 4},
        {"-2^3", [] { return checkedPower(-2, 3); }, Outcome::Value, -8},
        {"-2^-1", [] { return checkedPower(-2, -1); }, Outcome::Value, -0.5L},
        {"-8^(1/3) is not whole", [] { return checkedPower(-8, 1.0L / 3); }, Outcome::InvalidOp},
        {"-2^0.5", [] { return checkedPower(-2, 0.5L); }, Outcome::InvalidOp},
        {"2^1023", [] { return checkedPower(2, 1023); }, Outcome::Value, std::ldexp(1.0L, 1023)},
        {"2^1024 fits the extended type", [] { return checkedPower(2, 1024); }, Outcome::Value, std::ldexp(1.0L, 1024)},
        {"10^5000", [] { return checkedPower(10, 5000); }, Outcome::Overflow},
        {"-10^5001", [] { return checkedPower(-10, 5001); }, Outcome::Overflow},
        {"2^-20000 underflows silently", [] { return checkedPower(2, -20000); }, Outcome::Value, 0},
    };
    checkRows(rows);
}

TEST(CheckedMath, PowerOf1024StoredFaultsOverflow)
{
    double target = 7;
    EXPECT_THROW(storeInto(target, checkedPower(2, 1024)), EOverflow);
    EXPECT_EQ(target, 7);
}

TEST(CheckedMath, FaultKindsFormOneHierarchy)
{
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
