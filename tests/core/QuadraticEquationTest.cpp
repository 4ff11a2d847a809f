// The quadratic equation's computation: from the three coefficient texts to the real roots, with the
// faults and the order in which the texts are read.
#include "core/QuadraticEquation.h"

#include "core/Faults.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

using namespace lorven;

namespace {

struct Coefficients {
    const char* a;
    const char* b;
    const char* c;
};

std::string describe(const Coefficients& row)
{
    return std::string("A='") + row.a + "' B='" + row.b + "' C='" + row.c + "'";
}

class QuadraticEquation : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(","); }
    void TearDown() override { SetDecimalSeparator(","); }
};

enum class Kind { ConvertError, InvalidOp, ZeroDivide, Overflow };

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::ConvertError: return "EConvertError";
    case Kind::InvalidOp: return "EInvalidOp";
    case Kind::ZeroDivide: return "EZeroDivide";
    case Kind::Overflow: return "EOverflow";
    }
    return "";
}

// The roots to the 15 significant digits that the display shows them with (FormatReal), separated by
// a space; "no root" for none.
std::string toFifteenDigits(const std::vector<Number>& roots)
{
    if (roots.empty())
        return "no root";
    std::string text;
    for (const Number& root : roots)
        text += (text.empty() ? "" : " ") + FormatReal(root);
    return text;
}

std::string solved(const Coefficients& row) { return toFifteenDigits(quadraticRoots(row.a, row.b, row.c)); }

// Runs the computation and tells which fault kind ended it, with its message.
std::string faultOf(const Coefficients& row, std::string& message)
{
    try {
        return "no fault, roots '" + solved(row) + "'";
    } catch (const EConvertError& fault) {
        message = fault.message();
        return "EConvertError";
    } catch (const EInvalidOp& fault) {
        message = fault.message();
        return "EInvalidOp";
    } catch (const EZeroDivide& fault) {
        message = fault.message();
        return "EZeroDivide";
    } catch (const EOverflow& fault) {
        message = fault.message();
        return "EOverflow";
    }
}

} // namespace

TEST_F(QuadraticEquation, WorkedRowsGiveTheirRoots)
{
    const struct {
        Coefficients coefficients;
        const char* shown;
    } rows[] = {
        {{"1", "5", "6"}, "-2 -3"},
        {{"1", "-3", "2"}, "2 1"},
        {{"2", "-3", "1"}, "1 0,5"},
        {{"2", "5", "2"}, "-0,5 -2"},
        {{"-1", "-5", "-6"}, "-3 -2"}, // the same equation as 1 5 6: the root of +√D comes first
        {{"3", "-7", "2"}, "2 0,333333333333333"},
        {{"1", "0", "-2"}, "1,4142135623731 -1,4142135623731"},
        {{"0,5", "-1,5", "1"}, "2 1"},
        {{"1", "1", "0"}, "0 -1"},
        {{"1", "-2", "1"}, "1"},
        {{"4", "4", "1"}, "-0,5"},
        {{"1", "0", "0"}, "0"}, // a root of -0 shows as 0
        {{"1", "0", "1"}, "no root"},
        // Spaces, signs and exponents as ParseReal reads them.
        {{" 1 ", "+5", "6E0"}, "-2 -3"},
        {{"1", "-0", "-4"}, "2 -2"},
        {{"-1", "0", "4"}, "-2 2"},
        {{"1E-100", "0", "-4E-100"}, "2 -2"},
        {{"2", "0", "0"}, "0"},
        {{"1", "2", "5"}, "no root"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(solved(row.coefficients), row.shown) << describe(row.coefficients);
}

// The roots as the numbers they are kept as: two with the root of −B + √D first, one, or none; exact
// where they are rational.
TEST_F(QuadraticEquation, RootsComeAsNumbersInTheirOrder)
{
    const struct {
        Coefficients coefficients;
        std::vector<Number> roots;
    } rows[] = {
        {{"1", "-3", "2"}, {2, 1}},
        {{"-1", "-5", "-6"}, {-3, -2}},
        {{"2", "-3", "1"}, {1, 0.5}},
        {{"1", "-0,3", "0,02"}, {Number(mpq_class(2, 10)), Number(mpq_class(1, 10))}},
        {{"0,1", "0,1", "-0,2"}, {1, -2}},
        {{"1", "-2", "1"}, {1}},
        {{"4", "4", "1"}, {-0.5}},
        {{"1", "0", "1"}, {}},
        {{"1", "2", "5"}, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(quadraticRoots(row.coefficients.a, row.coefficients.b, row.coefficients.c), row.roots)
            << describe(row.coefficients);

    // √2 and −√2, far more precise than the 15 digits shown: their squares are 2 within 10^-70.
    const std::vector<Number> roots = quadraticRoots("1", "0", "-2");
    ASSERT_EQ(roots.size(), 2u);
    const mpq_class tolerance(1, mpz_class("1" + std::string(70, '0')));
    for (const Number& root : roots)
        EXPECT_LT(abs(root.exact() * root.exact() - 2), tolerance) << root;
    EXPECT_GT(roots[0], roots[1]);
}

// Rows whose exact roots were worked out with exact rational arithmetic (Python fractions and a
// 120-digit decimal square root); the textbook formula loses digits on all of them by cancellation.
TEST_F(QuadraticEquation, RootsAreRightToFifteenDigitsWhereTheTextbookFormulaCancels)
{
    const struct {
        Coefficients coefficients;
        const char* shown;
    } rows[] = {
        // B² ≫ 4AC: −B + √D cancels for one root.
        {{"1", "1E8", "1"}, "-1E-8 -100000000"}, // -1.0000000000000001e-8, -99999999.99999999
        {{"1", "-1E10", "1"}, "10000000000 1E-10"}, // 9999999999.9999999999, 1.0000000000000000000001e-10
        {{"0,001", "100000", "0,001"}, "-1E-8 -100000000"}, // -1.00000000000000012e-8, -99999999.9999999879
        {{"1", "1E150", "1"}, "-1E-150 -1E150"},
        // B² ≈ 4AC: the discriminant itself cancels. It is exact, so the roots are those of the typed
        // coefficients (in brackets what doubles of them gave).
        {{"1", "-2", "0,9999999999999999"}, "1,00000001 0,99999999"}, // 1,00000001053671 0,999999989463288
        {{"1", "-2", "0,99999999999999989"}, "1,00000001048809 0,999999989511912"},
        {{"1", "0,1", "0,0025"}, "-0,05"}, // -0,0499999995251168 -0,0500000004748832
        {{"1", "0,2", "0,01"}, "-0,1"}, // -0,0999999990502336 -0,100000000949766
    };
    for (const auto& row : rows)
        EXPECT_EQ(solved(row.coefficients), row.shown) << describe(row.coefficients);
}

TEST_F(QuadraticEquation, OneRootOnlyWhenTheDiscriminantIsExactlyZero)
{
    // B = −2^-25 and C = 2^-52: B² = 4AC exactly, so one root, −B / 2A = 2^-26.
    EXPECT_EQ(
        quadraticRoots("1", "-0,0000000298023223876953125", "0,0000000000000002220446049250313080847263336181640625"),
        std::vector<Number>{0x1p-26});
    EXPECT_EQ(quadraticRoots("1", "-0,2", "0,01"), std::vector<Number>{Number(mpq_class(1, 10))});
    // A little more or less C makes none or two.
    EXPECT_EQ(quadraticRoots("1", "-2", "1,0000000000000000000001"), std::vector<Number>{});
    EXPECT_EQ(solved({"1", "-2", "0,9999999999999999999999"}), "1,00000000001 0,99999999999");
}

TEST_F(QuadraticEquation, FaultsEndTheComputationAtTheFirstFailingStep)
{
    const struct {
        Coefficients coefficients;
        Kind kind;
        const char* message;
    } rows[] = {
        // The fields are read in the order A, B, C; the first text that is not a number is quoted.
        {{"", "", ""}, Kind::ConvertError, "'' is not a valid floating point value"},
        {{"1", "", "zzz"}, Kind::ConvertError, "'' is not a valid floating point value"},
        {{"x", "y", "z"}, Kind::ConvertError, "'x' is not a valid floating point value"},
        {{"1", "5", "6 x"}, Kind::ConvertError, "'6 x' is not a valid floating point value"},
        {{"1.5", "5", "6"}, Kind::ConvertError, "'1.5' is not a valid floating point value"},
        {{"1", "2,5,", "6"}, Kind::ConvertError, "'2,5,' is not a valid floating point value"},
        // A coefficient beyond the double range faults when it is stored, before the next text is read.
        {{"1E400", "x", "y"}, Kind::Overflow, "Floating point overflow"},
        {{"1", "-1E400", "y"}, Kind::Overflow, "Floating point overflow"},
        {{"x", "1E400", "1"}, Kind::ConvertError, "'x' is not a valid floating point value"},
        {{"1", "2", "1E309"}, Kind::Overflow, "Floating point overflow"},
        // The discriminant beyond the double range.
        {{"1", "1E200", "1"}, Kind::Overflow, "Floating point overflow"},
        {{"1E300", "1", "-1E300"}, Kind::Overflow, "Floating point overflow"},
        // A root beyond the double range.
        {{"1E-310", "1", "0"}, Kind::Overflow, "Floating point overflow"},
        {{"1E-300", "1E10", "1"}, Kind::Overflow, "Floating point overflow"},
        // A = 0: the division by 2·A, with a dividend of zero (−B + |B| for B > 0, or −B for B = 0) ...
        {{"0", "5", "6"}, Kind::InvalidOp, "Invalid floating point operation"},
        {{"0", "0,1", "6"}, Kind::InvalidOp, "Invalid floating point operation"},
        {{"-0", "3", "-6"}, Kind::InvalidOp, "Invalid floating point operation"},
        {{"0", "0", "7"}, Kind::InvalidOp, "Invalid floating point operation"},
        {{"0", "0", "0"}, Kind::InvalidOp, "Invalid floating point operation"},
        {{"0", "-0", "-7"}, Kind::InvalidOp, "Invalid floating point operation"},
        // ... and with any other dividend.
        {{"0", "-5", "6"}, Kind::ZeroDivide, "Floating point division by zero"},
        {{"0", "-0,1", "6"}, Kind::ZeroDivide, "Floating point division by zero"},
        {{"0", "1E-200", "1"}, Kind::ZeroDivide, "Floating point division by zero"}, // B² is 0 in a register: one root
        // A = 0 with B² beyond the double range faults at the discriminant first.
        {{"0", "1E200", "1"}, Kind::Overflow, "Floating point overflow"},
    };
    for (const auto& row : rows) {
        std::string message;
        EXPECT_EQ(faultOf(row.coefficients, message), nameOf(row.kind)) << describe(row.coefficients);
        EXPECT_EQ(message, row.message) << describe(row.coefficients);
    }
}

TEST_F(QuadraticEquation, CoefficientsAreReadWithTheDecimalSeparator)
{
    SetDecimalSeparator(".");
    EXPECT_EQ(quadraticRoots("2", "-3", "1"), (std::vector<Number>{1, 0.5}));
    EXPECT_EQ(quadraticRoots("0.5", "-1.5", "1"), (std::vector<Number>{2, 1}));
    std::string message;
    EXPECT_EQ(faultOf({"0,5", "1", "1"}, message), "EConvertError");
    EXPECT_EQ(message, "'0,5' is not a valid floating point value");
}
