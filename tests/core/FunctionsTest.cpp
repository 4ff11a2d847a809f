// The single-value functions and the memory cells on the calculator core, with plain strings for the
// display and the cells: what each command shows, what it leaves in the registers, and what a fault
// leaves behind.
#include "core/Calculator.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "tests/support/SeparatorGuard.h"
#include "tests/support/StringCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace lorven;

namespace {

using Command = void (Calculator::*)();

// A pointer to a member function with a label for the test output. Tests tell commands apart by
// the pointer, not by the label.
struct NamedCommand {
    const char* name;
    Command command;
};

// The first nine commands put their result into LastResult as well as the display. The last two,
// factorial and changeSign, work on the display alone.
const NamedCommand squareRoot{"sqrt", &Calculator::squareRoot};
const NamedCommand sine{"sin", &Calculator::sine};
const NamedCommand cosine{"cos", &Calculator::cosine};
const NamedCommand tangent{"tan", &Calculator::tangent};
const NamedCommand cotangent{"cot", &Calculator::cotangent};
const NamedCommand arcsine{"arcsin", &Calculator::arcsine};
const NamedCommand arccosine{"arccos", &Calculator::arccosine};
const NamedCommand arctangent{"arctan", &Calculator::arctangent};
const NamedCommand arccotangent{"arccot", &Calculator::arccotangent};
const NamedCommand factorial{"factorial", &Calculator::factorial};
const NamedCommand changeSign{"sign", &Calculator::changeSign};

// Values that no function computes, so that a register left alone is recognised.
constexpr double firstSentinel = 111.25;
// The three sentinels are whole quarters or halves, which a double holds exactly, so they can be
// compared without tolerance.
constexpr double secondSentinel = 222.5;
constexpr double lastSentinel = 333.75;

// Has no testing base of its own, because the suites join it with testing::Test or with
// TestWithParam; a second Test base would make them ambiguous. The protected constructor keeps it
// usable only as a base.
class CalculatorFixture {
protected:
    CalculatorFixture()
    {
        // The log of writes is what the StepOrder tests read. Their rows hold only what the
        // command wrote, without the text given to start().
        display.recordWrites = true;
        calculator.registers.FirstOperand = firstSentinel;
        calculator.registers.SecondOperand = secondSentinel;
        calculator.registers.LastResult = lastSentinel;
        // A new calculator has 0 here, so a pending '+' also reveals a command that resets the
        // operation.
        calculator.registers.PendingOp = '+';
    }

    // The tables are written with decimal commas. Members are built in the order of their
    // declaration, so the separator is set before the calculator exists and restored after it is
    // gone.
    support::SeparatorGuard separator{","};
    support::StringCalculator desk;
    // This and the references below point into desk, which therefore has to stay declared above
    // them.
    support::StringDisplay& display = desk.display;
    support::StringDisplay &cell1 = desk.cells[0], &cell2 = desk.cells[1], &cell3 = desk.cells[2];
    support::RecordingCues& cues = desk.cues;
    Calculator& calculator = desk.calculator;

    // The inner parentheses are needed, since a call binds more tightly than the .* operator.
    void run(const NamedCommand& command) { (calculator.*command.command)(); }

    // LastResult is left out, because most functions are meant to change it; each test checks that
    // register by its own rule.
    void expectOperandsUntouched()
    {
        EXPECT_EQ(calculator.registers.FirstOperand, firstSentinel);
        EXPECT_EQ(calculator.registers.SecondOperand, secondSentinel);
        EXPECT_EQ(calculator.registers.PendingOp, '+');
    }
};

// ---- Results ---------------------------------------------------------------------------------------

struct ResultRow {
    NamedCommand command;
    // Put into the display as it stands, so a row can also hold blanks, as " 1E3 " does.
    const char* input;
    const char* shown;
    // The exact register value where the result is exactly representable.
    std::optional<double> exact = std::nullopt;
};

// GoogleTest prints a parameter through this operator, so a failing row appears as sin(30) and not
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const ResultRow& row)
{
    return out << row.command.name << "(" << row.input << ")";
}

class FunctionResults : public CalculatorFixture, public testing::TestWithParam<ResultRow> { };

TEST_P(FunctionResults, ShowTheResultAndKeepItInLastResultOnly)
{
    const ResultRow& row = GetParam();
    display.start(row.input);
    run(row.command);
    EXPECT_EQ(display.text(), row.shown);
    // Factorial and sign change show their result but must leave the sentinel in LastResult; this
    // picks the branch that checks it.
    const bool writesLastResult = row.command.command != factorial.command && row.command.command != changeSign.command;
    if (writesLastResult) {
        EXPECT_EQ(FormatReal(calculator.registers.LastResult), row.shown) << "the display shows LastResult";
        // A row gives an exact value only where a double can hold the result. The root of 0,0001
        // has none, since 0,01 is not a binary fraction, and is compared as text only.
        if (row.exact) {
            EXPECT_EQ(calculator.registers.LastResult, *row.exact);
        }
    } else {
        EXPECT_EQ(calculator.registers.LastResult, lastSentinel);
    }
    expectOperandsUntouched();
    // None of these commands starts a cue, unlike "=" and clear.
    EXPECT_EQ(cues.played, std::vector<Cue>{});
}

// Expected digits: the true values, rounded to 15 significant digits (computed independently).
const ResultRow ordinaryResults[] = {
    {squareRoot, "625", "25", 25.0},
    {squareRoot, "2", "1,4142135623731"},
    {squareRoot, "0,0001", "0,01"},
    {squareRoot, "1E300", "1E150"},
    {squareRoot, "0", "0", 0.0},
    {squareRoot, "-0", "0"},
    {sine, "45", "0,707106781186548"},
    {sine, "60", "0,866025403784439"},
    {sine, "1", "0,0174524064372835"},
    {sine, "0,5", "0,00872653549837393"},
    {sine, "-123,456", "-0,834309433314807"},
    {sine, "1E21", "-0,984807753012208"}, // 10^21 is 280 modulo 360
    {cosine, "1", "0,999847695156391"},
    {cosine, "-135", "-0,707106781186548"},
    {cosine, "1E21", "0,17364817766693"},
    {tangent, "60", "1,73205080756888"},
    {tangent, "30", "0,577350269189626"},
    {tangent, "89,9", "572,957213354288"}, // of 89,9 itself, not of the double nearest to it
    {tangent, "-100", "5,67128181961771"},
    {cotangent, "30", "1,73205080756888"},
    {cotangent, "1", "57,2899616307594"},
    {cotangent, "-10", "-5,67128181961771"},
    {cotangent, "1E300", "-0,176326980708465"}, // 280°: the typed angle, not its binary neighbour (a multiple of 180°)
    // The digits a binary register lost: each argument typed with three decimals.
    {sine, "51713,172", "-0,800438537190477"},
    {cosine, "72630,001", "1,74532925190572E-5"},
    {arccosine, "0,999986", "0,30318112124242"},
    {arcsine, "0,1", "5,73917047726679"},
    {arcsine, "-0,7", "-44,4270040008057"},
    {arccosine, "0,1", "84,2608295227332"},
    {arccosine, "-0,3", "107,457603123722"},
    {arctangent, "2", "63,434948822922"},
    {arctangent, "-1E10", "-89,9999999942704"},
    {arccotangent, "2", "26,565051177078"},
    {arccotangent, "-2", "153,434948822922"},
    {arccotangent, "1E300", "5,72957795130823E-299"},
    {arccotangent, "-1E300", "180"},
    {changeSign, "5", "-5"},
    {changeSign, "-5", "5"},
    {changeSign, "0", "0"},
    {changeSign, "2,50", "-2,5"},
    {changeSign, " 1E3 ", "-1000"},
};
// Trailing zeros are dropped after rounding: the root of 2 is 1,41421356237310 to 15 digits and
// shows as 1,4142135623731. The arccotangent runs from 0 to 180, so for -2 it gives 180 −
// 26,565051177078 = 153,434948822922 and not a negative angle.
INSTANTIATE_TEST_SUITE_P(Ordinary, FunctionResults, testing::ValuesIn(ordinaryResults));

// Angles whose sine, cosine or tangent is a simple number come out exactly, whatever the turn.
const ResultRow specialAngles[] = {
    {sine, "0", "0", 0.0},
    {sine, "30", "0,5", 0.5},
    {sine, "90", "1", 1.0},
    {sine, "150", "0,5", 0.5},
    {sine, "180", "0", 0.0},
    {sine, "210", "-0,5", -0.5},
    {sine, "270", "-1", -1.0},
    {sine, "360", "0", 0.0},
    {sine, "390", "0,5", 0.5},
    {sine, "-30", "-0,5", -0.5},
    {sine, "-180", "0", 0.0},
    {sine, "36000030", "0,5", 0.5},
    {sine, "1E300", "-0,984807753012208"}, // 10^300 is 280 modulo 360 (its double neighbour is a multiple of 360)
    {sine, "3,6E300", "0", 0.0}, // 36 × 10^299 is a multiple of 360
    {sine, "123456789012345678901234568190", "0,5", 0.5}, // 30 modulo 360
    {cosine, "-123456789012345678901234568220", "0,5", 0.5}, // -60 modulo 360
    {cosine, "0", "1", 1.0},
    {cosine, "60", "0,5", 0.5},
    {cosine, "90", "0", 0.0},
    {cosine, "120", "-0,5", -0.5},
    {cosine, "180", "-1", -1.0},
    {cosine, "270", "0", 0.0},
    {cosine, "-60", "0,5", 0.5},
    {cosine, "-90", "0", 0.0},
    {cosine, "720", "1", 1.0},
    {tangent, "0", "0", 0.0},
    {tangent, "45", "1", 1.0},
    {tangent, "135", "-1", -1.0},
    {tangent, "180", "0", 0.0},
    {tangent, "225", "1", 1.0},
    {tangent, "-45", "-1", -1.0},
    {tangent, "-180", "0", 0.0},
    {tangent, "51881467707308113920", "0", 0.0}, // 45 × 2^60, a multiple of 180
    {cotangent, "45", "1", 1.0},
    {cotangent, "90", "0", 0.0},
    {cotangent, "135", "-1", -1.0},
    {cotangent, "270", "0", 0.0},
    {cotangent, "-90", "0", 0.0},
    {cotangent, "-45", "-1", -1.0},
    {cotangent, "6333186975989850", "0", 0.0}, // 90 × (2^46 + 1), an odd multiple of 90
    {arcsine, "1", "90", 90.0},
    {arcsine, "-1", "-90", -90.0},
    {arcsine, "0,5", "30", 30.0},
    {arcsine, "-0,5", "-30", -30.0},
    {arcsine, "0", "0", 0.0},
    {arccosine, "1", "0", 0.0},
    {arccosine, "-1", "180", 180.0},
    {arccosine, "0", "90", 90.0},
    {arccosine, "0,5", "60", 60.0},
    {arccosine, "-0,5", "120", 120.0},
    {arctangent, "1", "45", 45.0},
    {arctangent, "-1", "-45", -45.0},
    {arctangent, "0", "0", 0.0},
    {arctangent, "1E300", "90", 90.0},
    {arccotangent, "1", "45", 45.0},
    {arccotangent, "0", "90", 90.0},
    {arccotangent, "-0", "90", 90.0},
    {arccotangent, "-1", "135", 135.0},
};
// Large angles must be reduced from the typed digits: 36000030 is 100000 turns and 30 degrees, so
// its sine is exactly 0,5. A zero result shows no minus, even for -180. The arctangent of 1E300
// must leave exactly 90 in the register, although the true angle is smaller by about 5,7E-299.
INSTANTIATE_TEST_SUITE_P(SpecialAngles, FunctionResults, testing::ValuesIn(specialAngles));

// ---- Faults ----------------------------------------------------------------------------------------

enum class Kind { ConvertError, InvalidOp, ZeroDivide, Overflow, None };

struct FaultRow {
    NamedCommand command;
    const char* input;
    // No row holds None, so a command that runs through without a fault fails its row.
    Kind kind;
    const char* message;
    // Shows how far the command came: the input if it faulted before clearing, an empty text if it
    // had already cleared.
    const char* displayAfter;
};

// The quotes make an empty input and a trailing blank visible, as in factorial('5 ').
std::ostream& operator<<(std::ostream& out, const FaultRow& row)
{
    return out << row.command.name << "('" << row.input << "')";
}

// Any other class of fault also ends as None. The test still copies its message, so the failure
// output tells it from a command that did not fault.
Kind kindOf(const Exception& fault)
{
    if (dynamic_cast<const EConvertError*>(&fault))
        return Kind::ConvertError;
    if (dynamic_cast<const EInvalidOp*>(&fault))
        return Kind::InvalidOp;
    if (dynamic_cast<const EZeroDivide*>(&fault))
        return Kind::ZeroDivide;
    if (dynamic_cast<const EOverflow*>(&fault))
        return Kind::Overflow;
    return Kind::None;
}

class FunctionFaults : public CalculatorFixture, public testing::TestWithParam<FaultRow> { };

TEST_P(FunctionFaults, LeaveTheDisplayAsTheStepOrderSaysAndNoRegisterChanged)
{
    const FaultRow& row = GetParam();
    display.start(row.input);
    // None and the empty message are what remains when nothing is thrown; neither occurs in a row,
    // so both comparisons then fail.
    Kind kind = Kind::None;
    std::string message;
    try {
        run(row.command);
    } catch (const Exception& fault) {
        kind = kindOf(fault);
        message = fault.message();
    }
    EXPECT_EQ(kind, row.kind);
    EXPECT_EQ(message, row.message);
    EXPECT_EQ(display.text(), row.displayAfter);
    // Holds for the square root too: it clears the display before it computes, but a fault comes
    // before the register is written.
    EXPECT_EQ(calculator.registers.LastResult, lastSentinel);
    expectOperandsUntouched();
}

// The texts are repeated here in full, so a changed message in the core fails the tests.
constexpr const char* invalidOp = "Invalid floating point operation";
constexpr const char* zeroDivide = "Floating point division by zero";
constexpr const char* overflow = "Floating point overflow";

// Joins five common rows for each command in the loop with rows for single commands. Factorial is
// not in the loop, because it reads a whole number and its conversion fault has a different text.
std::vector<FaultRow> faultRows()
{
    std::vector<FaultRow> rows;
    // Every function that reads a real number refuses a text that is none, and a number beyond the
    // double range, before it changes anything.
    for (const NamedCommand& command :
        {squareRoot, sine, cosine, tangent, cotangent, arcsine, arccosine, arctangent, arccotangent, changeSign}) {
        // Here the display is empty before and after, so this row cannot show whether the command
        // cleared it. The next one can: "Edit2" has to stay.
        rows.push_back({command, "", Kind::ConvertError, "'' is not a valid floating point value", ""});
        rows.push_back({command, "Edit2", Kind::ConvertError, "'Edit2' is not a valid floating point value", "Edit2"});
        // The point is refused because the fixture has set the comma as the separator.
        rows.push_back({command, "1.5", Kind::ConvertError, "'1.5' is not a valid floating point value", "1.5"});
        // A well-formed number that is too large is an overflow and not a conversion fault. The
        // text stays even for the square root, which clears only after it has read its argument.
        rows.push_back({command, "1E400", Kind::Overflow, overflow, "1E400"});
        rows.push_back({command, "-1E400", Kind::Overflow, overflow, "-1E400"});
    }
    // The tangent has no value at odd multiples of 90, such as 450 = 360 + 90, nor the cotangent
    // at multiples of 180. For 1E-320 the cotangent would be about 57,3 / 1E-320 = 5,7E321, beyond
    // the double range, so it overflows although the angle is not 0. 2147483648 is one more than a
    // signed 32-bit integer holds and fails as text, while 2147483647 is read and then refused as
    // too large a count. 171! is about 1,2E309, the first factorial beyond a double.
    const FaultRow specific[] = {
        // The square root clears the display before it computes.
        {squareRoot, "-4", Kind::InvalidOp, invalidOp, ""},
        {squareRoot, "-1E-300", Kind::InvalidOp, invalidOp, ""},
        // The tangent and the cotangent compute before they clear.
        {tangent, "90", Kind::ZeroDivide, zeroDivide, "90"},
        {tangent, "-90", Kind::ZeroDivide, zeroDivide, "-90"},
        {tangent, "270", Kind::ZeroDivide, zeroDivide, "270"},
        {tangent, "450", Kind::ZeroDivide, zeroDivide, "450"},
        {tangent, "6333186975989850", Kind::ZeroDivide, zeroDivide, "6333186975989850"},
        {cotangent, "0", Kind::ZeroDivide, zeroDivide, "0"},
        {cotangent, "-0", Kind::ZeroDivide, zeroDivide, "-0"},
        {cotangent, "180", Kind::ZeroDivide, zeroDivide, "180"},
        {cotangent, "-360", Kind::ZeroDivide, zeroDivide, "-360"},
        {cotangent, "1,8E300", Kind::ZeroDivide, zeroDivide, "1,8E300"}, // a multiple of 180
        {cotangent, "51881467707308113920", Kind::ZeroDivide, zeroDivide, "51881467707308113920"},
        // So close to 0 that the cotangent leaves the double range.
        {cotangent, "1E-320", Kind::Overflow, overflow, "1E-320"},
        {cotangent, "-1E-310", Kind::Overflow, overflow, "-1E-310"},
        // The inverse sine and cosine exist only from -1 to 1; the text stays.
        {arcsine, "2", Kind::InvalidOp, invalidOp, "2"},
        {arcsine, "-1,0000001", Kind::InvalidOp, invalidOp, "-1,0000001"},
        {arccosine, "2", Kind::InvalidOp, invalidOp, "2"},
        {arccosine, "-1E300", Kind::InvalidOp, invalidOp, "-1E300"},
        // The factorial reads a whole number and checks the count before it clears.
        {factorial, "", Kind::ConvertError, "'' is not a valid integer value", ""},
        {factorial, "2,5", Kind::ConvertError, "'2,5' is not a valid integer value", "2,5"},
        {factorial, "5 ", Kind::ConvertError, "'5 ' is not a valid integer value", "5 "},
        {factorial, "2147483648", Kind::ConvertError, "'2147483648' is not a valid integer value", "2147483648"},
        {factorial, "Edit2", Kind::ConvertError, "'Edit2' is not a valid integer value", "Edit2"},
        {factorial, "-3", Kind::InvalidOp, invalidOp, "-3"},
        {factorial, "-2147483648", Kind::InvalidOp, invalidOp, "-2147483648"},
        {factorial, "$FFFFFFFF", Kind::InvalidOp, invalidOp, "$FFFFFFFF"}, // -1
        {factorial, "171", Kind::Overflow, overflow, "171"},
        {factorial, "1000", Kind::Overflow, overflow, "1000"},
        {factorial, "2147483647", Kind::Overflow, overflow, "2147483647"},
    };
    rows.insert(rows.end(), std::begin(specific), std::end(specific));
    return rows;
}
// ValuesIn copies the rows, so the returned vector need not outlive this line; the texts in them
// are literals and stay valid.
INSTANTIATE_TEST_SUITE_P(Table, FunctionFaults, testing::ValuesIn(faultRows()));

// ---- Factorial -------------------------------------------------------------------------------------

struct FactorialRow {
    // Read as a whole number, so hexadecimal forms are allowed here but a decimal comma is not.
    const char* input;
    const char* shown;
};

class Factorial : public CalculatorFixture, public testing::TestWithParam<FactorialRow> { };

TEST_P(Factorial, ShowsTheFactorialAsARealAndTouchesNoRegister)
{
    display.start(GetParam().input);
    run(factorial);
    EXPECT_EQ(display.text(), GetParam().shown);
    // The result goes to the display only, so the sentinel must still be there.
    EXPECT_EQ(calculator.registers.LastResult, lastSentinel);
    expectOperandsUntouched();
}

// 17! has 15 digits and is still shown in full; 18! has 16 and changes to the exponent form. 13!
// no longer fits 32 bits and 21! no longer fits 64, so these rows would reveal integer arithmetic.
// $A and 0x0C are hexadecimal for 10 and 12. A leading blank is accepted, while the fault table
// refuses a trailing one.
const FactorialRow factorialRows[] = {
    {"0", "1"},
    {"1", "1"},
    {"5", "120"},
    {"12", "479001600"},
    {"13", "6227020800"},
    {"17", "355687428096000"},
    {"18", "6,402373705728E15"},
    {"20", "2,43290200817664E18"},
    {"21", "5,10909421717094E19"},
    {"34", "2,95232799039604E38"},
    {"170", "7,257415615308E306"},
    {"$A", "3628800"},
    {"0x0C", "479001600"},
    {" 7", "5040"},
    {"+3", "6"},
    {"007", "5040"},
};
INSTANTIATE_TEST_SUITE_P(Table, Factorial, testing::ValuesIn(factorialRows));

// ---- Step order ------------------------------------------------------------------------------------

struct StepRow {
    NamedCommand command;
    const char* input;
    // The texts the command puts into the display, in order; an empty one is the clear.
    std::vector<std::string> written;
};

class StepOrder : public CalculatorFixture, public testing::TestWithParam<StepRow> { };

// The final text alone could not show a clear, so the whole sequence of writes is compared. A
// missing, additional or swapped write fails the row.
TEST_P(StepOrder, ClearsOnlyWhereTheCommandDoes)
{
    display.start(GetParam().input);
    run(GetParam().command);
    EXPECT_EQ(display.written, GetParam().written);
}

const StepRow stepRows[] = {
    {squareRoot, "625", {"", "25"}}, {sine, "30", {"", "0,5"}}, {cosine, "60", {"", "0,5"}}, {tangent, "45", {"", "1"}},
    {cotangent, "45", {"", "1"}}, {arcsine, "1", {"", "90"}}, {arccosine, "-1", {"", "180"}},
    {arctangent, "1", {"", "45"}}, {arccotangent, "0", {"", "90"}}, {factorial, "5", {"", "120"}},
    {factorial, "0", {"", "1"}}, {changeSign, "5", {"-5"}}, // replaced, never cleared
};
INSTANTIATE_TEST_SUITE_P(Table, StepOrder, testing::ValuesIn(stepRows));

// ---- The operands of a pending operation ------------------------------------------------------------

struct Entry {
    const char* what;
    std::vector<std::string> steps; // digits and "," are typed; the rest are commands
    const char* shown;
};

// Does not use CalculatorFixture, because its sentinels and pending '+' would take part in the
// calculation; these entries need a calculator in its starting state.
class PendingOperation : public testing::TestWithParam<Entry> {
protected:
    support::SeparatorGuard separator{","};
    support::StringCalculator desk;
};

TEST_P(PendingOperation, UsesTheOperandTheOperatorKept)
{
    // The operator has moved the first number into FirstOperand, and the function then works on
    // the display, from which "=" reads the second. For 9 + 16 sqrt = this gives 9 + 4 = 13; a
    // function that overwrote FirstOperand would give 8.
    for (const std::string& step : GetParam().steps)
        desk.press(step);
    EXPECT_EQ(desk.display.text(), GetParam().shown);
}

// After 2 + 3 = the display holds 5 and the sign change makes it -5. The repeated "=" takes that
// as the second operand beside the kept 2, which gives -3. With two functions in a row 81 becomes
// 9 and then 3, and 1 + 3 is 4.
const Entry entries[] = {
    {"square root of the second operand", {"9", "+", "16", "sqrt", "="}, "13"},
    {"sign change of the second operand", {"12", "+", "3", "sign", "="}, "9"},
    {"sine of the second operand", {"5", "*", "30", "sin", "="}, "2,5"},
    {"arctangent of the second operand", {"1", "+", "1", "arctan", "="}, "46"},
    {"arccotangent of the second operand", {"100", "-", "0", "arccot", "="}, "10"},
    {"factorial of the second operand", {"2", "+", "3", "!", "="}, "8"},
    {"sign change of a result, then repeated", {"2", "+", "3", "=", "sign", "="}, "-3"},
    {"two functions in a row", {"1", "+", "81", "sqrt", "sqrt", "="}, "4"},
};
INSTANTIATE_TEST_SUITE_P(Table, PendingOperation, testing::ValuesIn(entries));

// Follows one entry step by step and looks at the registers between the commands, where the table
// above sees only the final display.
TEST(PendingOperationRegisters, FunctionsWriteLastResultButNeverTheOperands)
{
    support::SeparatorGuard separator{","};
    support::StringCalculator desk;
    Calculator& calculator = desk.calculator;
    const support::StringDisplay& display = desk.display;
    calculator.append("9");
    calculator.applyOperator('+');
    calculator.append("1");
    calculator.append("6");
    calculator.squareRoot();
    EXPECT_EQ(calculator.registers.FirstOperand, 9.0);
    // LastResult now holds the 4 of the root while FirstOperand still waits with 9, so the pending
    // sum is not disturbed.
    EXPECT_EQ(calculator.registers.LastResult, 4.0);
    EXPECT_EQ(calculator.registers.PendingOp, '+');
    calculator.changeSign();
    EXPECT_EQ(display.text(), "-4");
    EXPECT_EQ(calculator.registers.FirstOperand, 9.0);
    EXPECT_EQ(calculator.registers.LastResult, 4.0) << "the sign change leaves LastResult";
    // Display and LastResult differ at this point, -4 against 4. The sum must use the display: 9 +
    // -4 = 5, where LastResult would give 13.
    calculator.evaluate();
    EXPECT_EQ(display.text(), "5");
    EXPECT_EQ(calculator.registers.SecondOperand, -4.0);
}

// ---- Memory cells ----------------------------------------------------------------------------------

class MemoryCells : public CalculatorFixture, public testing::Test {
protected:
    // Lets the loops reach a cell by the same index, 0 to 2, that the calculator's commands take;
    // the failure messages count from 1.
    support::StringDisplay* cells[3] = {&cell1, &cell2, &cell3};
};

TEST_F(MemoryCells, StartEmptyAndAnEmptyCellEmptiesTheDisplay)
{
    for (int cell = 0; cell < 3; ++cell) {
        // The display needs some text first, or a recall that did nothing would pass as well.
        display.start("12");
        calculator.recallMemory(cell);
        EXPECT_EQ(display.text(), "") << "cell " << cell + 1;
    }
}

TEST_F(MemoryCells, EachCellKeepsItsOwnTextExactly)
{
    // Only the first is a number the calculator would write. The word and the blanks around 12
    // would be lost or would fault if a cell parsed or reformatted its text.
    const std::string texts[] = {"1,07150860718627E301", "Ошибка", " 12 "};
    // All three are stored before the first recall, so cells that shared one storage would all
    // show the last text.
    for (int cell = 0; cell < 3; ++cell) {
        display.start(texts[cell]);
        calculator.storeMemory(cell);
    }
    display.start("");
    for (int cell = 0; cell < 3; ++cell) {
        EXPECT_EQ(cells[cell]->text(), texts[cell]);
        calculator.recallMemory(cell);
        EXPECT_EQ(display.text(), texts[cell]) << "cell " << cell + 1;
        // A recall replaces the display whole and leaves the cell as it was.
        display.start("999");
        // The second recall shows that the first did not empty the cell.
        calculator.recallMemory(cell);
        EXPECT_EQ(display.text(), texts[cell]);
        EXPECT_EQ(cells[cell]->text(), texts[cell]);
    }
    expectOperandsUntouched();
    EXPECT_EQ(calculator.registers.LastResult, lastSentinel);
}

TEST_F(MemoryCells, StoringIntoOneCellLeavesTheOthers)
{
    for (int target = 0; target < 3; ++target) {
        // Each round gives all three cells new and different texts, so nothing stored in the
        // previous round can hide a wrong write.
        for (int cell = 0; cell < 3; ++cell)
            cells[cell]->setText("before " + std::to_string(cell));
        display.start("42");
        calculator.storeMemory(target);
        for (int cell = 0; cell < 3; ++cell)
            EXPECT_EQ(cells[cell]->text(), cell == target ? "42" : "before " + std::to_string(cell))
                << "stored into " << target + 1 << ", looked at " << cell + 1;
        EXPECT_EQ(display.text(), "42") << "storing leaves the display";
    }
}

TEST_F(MemoryCells, StoringAnEmptyDisplayEmptiesTheCell)
{
    // Old content, so that a store which skipped an empty display would leave 7 behind. Index 1 in
    // the calls below is this cell.
    cell2.setText("7");
    display.start("");
    calculator.storeMemory(1);
    EXPECT_EQ(cell2.text(), "");
    // A text to be replaced: the recall has to bring the emptiness back into the display.
    display.start("5");
    calculator.recallMemory(1);
    EXPECT_EQ(display.text(), "");
}

TEST_F(MemoryCells, ARecalledNumberTakesPartInTheNextCommand)
{
    display.start("12");
    calculator.storeMemory(0);
    // Clear empties the display but not the cells, so the recall below still finds 12.
    calculator.clear();
    EXPECT_EQ(display.text(), "");
    calculator.recallMemory(0);
    EXPECT_EQ(display.text(), "12");
    calculator.append("5");
    // A digit after a recall extends the text as if 12 had been typed; it does not start a new
    // number.
    EXPECT_EQ(display.text(), "125");
    // Replaces 125 whole, so the root is taken of 12 and not of 125 or 12512.
    calculator.recallMemory(0);
    run(squareRoot);
    EXPECT_EQ(display.text(), "3,46410161513775");
}

} // namespace
