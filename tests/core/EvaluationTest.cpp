// The operators and "=" on the calculator core: worked entries, repeated "=", chaining, the empty
// display, and every fault with the state it leaves.
#include "core/Calculator.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "tests/support/SeparatorGuard.h"
#include "tests/support/StringCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace lorven;

namespace {

// The calculator on plain strings, worked by an entry such as "12+3==".
using Desk = support::StringCalculator;

// The four registers, each compared on its own, so that a failure names the one that differs.
void expectRegisters(const Registers& r, char pendingOp, const Number& first, const Number& second, const Number& last)
{
    EXPECT_EQ(r.FirstOperand, first);
    EXPECT_EQ(r.SecondOperand, second);
    EXPECT_EQ(r.LastResult, last);
    EXPECT_EQ(r.PendingOp, pendingOp);
}

class Evaluation : public ::testing::Test {
protected:
    support::SeparatorGuard separator{","};
};

struct EntryRow {
    const char* entry;
    std::vector<std::string> shown;
};

} // namespace

TEST_F(Evaluation, WorkedEntriesShowTheirResults)
{
    const EntryRow rows[] = {
        {"12+3=", {"15"}},
        {"7/2=", {"3,5"}},
        {"6*7=", {"42"}},
        {"0,1+0,2=", {"0,3"}},
        {"1/3=", {"0,333333333333333"}},
        {"2/3=", {"0,666666666666667"}},
        {"2^10=", {"1024"}},
        {"9^0,5=", {"3"}},
        {"2^0,5=", {"1,4142135623731"}},
        {"120%15=", {"18"}},
        {"200%50=", {"100"}},
        {"2^1023=", {"8,98846567431158E307"}},
        {"5-8=", {"-3"}},
        // Repeated "=" takes the shown result as the new second operand.
        {"12+3===", {"15", "27", "39"}},
        {"10-4===", {"6", "4", "6"}},
        {"100/5===", {"20", "5", "20"}},
        {"2^3==", {"8", "256"}},
        {"1/3==", {"0,333333333333333", "3"}},
        // Chaining and changing the operator.
        {"2+3=*4=", {"5", "20"}},
        {"5+-3=", {"2"}},
        // An empty display keeps the second operand.
        {"5+=", {"5"}},
        {"5+==", {"5", "10"}},
        // Clear keeps the pending operation and the first operand.
        {"5+C3=", {"8"}},
        // "=" before any operator shows the last result, 0 at start.
        {"=", {"0"}},
        {"7=", {"0"}},
        // The mended power: a zero or negative base has its real answer.
        {"0^2=", {"0"}},
        {"0^0=", {"1"}},
    };
    for (const EntryRow& row : rows) {
        SCOPED_TRACE(row.entry);
        Desk desk;
        EXPECT_EQ(desk.run(row.entry), row.shown);
    }
}

TEST_F(Evaluation, RegistersAfterAnEvaluation)
{
    Desk desk;
    desk.run("12+3=");
    expectRegisters(desk.calculator.registers, '+', 12, 3, 15);
}

TEST_F(Evaluation, TheRegistersHoldTheTypedNumbersExactly)
{
    Desk desk;
    desk.run("0,1+0,2=");
    EXPECT_EQ(desk.calculator.registers.FirstOperand, Number(mpq_class(1, 10)));
    EXPECT_EQ(desk.calculator.registers.LastResult, Number(mpq_class(3, 10)));
    EXPECT_EQ(desk.display.text(), "0,3");
    desk.run("C10,1-10=");
    EXPECT_EQ(desk.calculator.registers.LastResult, Number(mpq_class(1, 10)));
}

// What a calculator that keeps the typed number shows, where one that keeps its binary neighbour shows
// another last digit or two (in brackets: what that showed).
TEST_F(Evaluation, EverydayEntriesShowTheirTrueResults)
{
    const EntryRow rows[] = {
        {"10,1-10=", {"0,1"}}, // 0,0999999999999996
        {"4,1-4=", {"0,1"}}, // 0,0999999999999996
        {"100,01-100=", {"0,01"}}, // 0,0100000000000051
        {"99,99-99=", {"0,99"}}, // 0,989999999999995
        {"123,45-123,4=", {"0,05"}}, // 0,0499999999999972
        {"1000,1-1000=", {"0,1"}}, // 0,100000000000023
        {"9,561-9,2=", {"0,361"}}, // 0,361000000000001
        {"824984340,851-824984340,8501=", {"0,0009"}}, // 0,000899910926818848
        {"948726740,74^19,609=", {"1,07835224910093E176"}}, // 1,07835224910097E176
        {"1,1*1,1=", {"1,21"}},
        {"19,99%15=", {"2,9985"}},
        {"1/3=", {"0,333333333333333"}},
        {"0,1+0,7=", {"0,8"}},
        {"1234,56-1234,55=", {"0,01"}},
        {"1,15*100=", {"115"}},
        {"4,35*100=", {"435"}},
        {"0,07*3=", {"0,21"}},
        {"1-0,9=", {"0,1"}},
        {"3*1,1=", {"3,3"}},
        {"2500,75%18=", {"450,135"}},
        {"99,95-0,05===", {"99,9", "0,05", "99,9"}}, // "=" takes the shown result as the second operand
        {"0,1+0,1===", {"0,2", "0,3", "0,4"}},
        {"1,000000000000005+0=", {"1,00000000000001"}}, // an exact half rounds away from zero
        {"1,0000000000000050001+0=", {"1,00000000000001"}},
        {"1,0000000000000049999999999+0=", {"1"}},
        {"0-1,000000000000005=", {"-1,00000000000001"}},
    };
    for (const EntryRow& row : rows) {
        SCOPED_TRACE(row.entry);
        Desk desk;
        EXPECT_EQ(desk.run(row.entry), row.shown);
    }
}

TEST_F(Evaluation, AnOperatorOnAnEmptyDisplayOnlyReplacesThePendingOperator)
{
    Desk desk;
    desk.run("5+");
    desk.run("*");
    EXPECT_EQ(desk.calculator.registers.FirstOperand, 5);
    EXPECT_EQ(desk.calculator.registers.PendingOp, '*');
    EXPECT_EQ(desk.display.text(), "");
}

TEST_F(Evaluation, EqualsBeforeAnyOperatorChangesNoRegister)
{
    Desk desk;
    desk.run("=");
    expectRegisters(desk.calculator.registers, 0, 0, 0, 0);
}

TEST_F(Evaluation, EveryEvaluationStartsTheCompleteCueFirstAndClearStartsItsOwn)
{
    Desk desk;
    desk.run("5/0");
    EXPECT_THROW(desk.run("="), EZeroDivide);
    desk.run("C");
    EXPECT_EQ(desk.cues.played, (std::vector<Cue>{Cue::Complete, Cue::Clear}));
}

// "=" starts its cue before it reads the display: a text that is not a number, or a number beyond the
// double range, faults after the cue has started, and nothing else has changed.
TEST_F(Evaluation, EqualsStartsItsCueBeforeTheDisplayFaults)
{
    const struct {
        const char* display;
        const char* message;
    } rows[] = {
        {"abc", "'abc' is not a valid floating point value"},
        {"1,2,3", "'1,2,3' is not a valid floating point value"},
        {"5 x", "'5 x' is not a valid floating point value"},
        {"-", "'-' is not a valid floating point value"},
        {"1E400", "Floating point overflow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display);
        Desk desk;
        desk.run("7+");
        desk.display.start(row.display);
        try {
            desk.press("=");
            ADD_FAILURE() << "no fault";
        } catch (const Exception& fault) {
            EXPECT_EQ(fault.message(), row.message);
            EXPECT_EQ(desk.cues.played, std::vector<Cue>{Cue::Complete}) << "the cue had not started at the fault";
        }
        EXPECT_EQ(desk.display.text(), row.display);
        expectRegisters(desk.calculator.registers, '+', 7, 0, 0);
    }
}

namespace {

enum class Kind { Convert, InvalidOp, ZeroDivide, Overflow };

struct FaultRow {
    const char* setup; // words that run without fault
    const char* display; // then the display is set to this text
    char command; // then this command faults ('=' or an operator)
    Kind kind;
    const char* message;
    // The state afterwards:
    const char* displayAfter;
    Number firstAfter;
    Number secondAfter;
    Number lastAfter;
    char pendingAfter;
};

void expectFault(Kind kind, const std::string& message, const std::function<void()>& command)
{
    try {
        command();
        ADD_FAILURE() << "no fault";
    } catch (const EConvertError& fault) {
        EXPECT_EQ(kind, Kind::Convert);
        EXPECT_EQ(fault.message(), message);
    } catch (const EInvalidOp& fault) {
        EXPECT_EQ(kind, Kind::InvalidOp);
        EXPECT_EQ(fault.message(), message);
    } catch (const EZeroDivide& fault) {
        EXPECT_EQ(kind, Kind::ZeroDivide);
        EXPECT_EQ(fault.message(), message);
    } catch (const EOverflow& fault) {
        EXPECT_EQ(kind, Kind::Overflow);
        EXPECT_EQ(fault.message(), message);
    }
}

} // namespace

TEST_F(Evaluation, FaultsLeaveTheStateTheyFound)
{
    const Number e300 = ParseReal("1E300"), e308 = ParseReal("1E308");
    const FaultRow rows[] = {
        // Operator command: nothing changes.
        {"7 + 2 =", "Ошибка", '*', Kind::Convert, "'Ошибка' is not a valid floating point value", "Ошибка", 7, 2, 9,
            '+'},
        {"7 + 2 =", "-2 -3", '-', Kind::Convert, "'-2 -3' is not a valid floating point value", "-2 -3", 7, 2, 9, '+'},
        {"7 + 2 =", "1,,", '/', Kind::Convert, "'1,,' is not a valid floating point value", "1,,", 7, 2, 9, '+'},
        {"7 + 2 =", "1E400", '+', Kind::Overflow, "Floating point overflow", "1E400", 7, 2, 9, '+'},
        // "=": the second operand is not read; last result and display stay.
        {"7 + 2 =", "x", '=', Kind::Convert, "'x' is not a valid floating point value", "x", 7, 2, 9, '+'},
        {"7 + 2 =", "1E309", '=', Kind::Overflow, "Floating point overflow", "1E309", 7, 2, 9, '+'},
        // The computation faults after the second operand is stored.
        {"7 + 2 = 8 /", "0", '=', Kind::ZeroDivide, "Floating point division by zero", "0", 8, 0, 9, '/'},
        {"7 + 2 = 0 /", "0", '=', Kind::InvalidOp, "Invalid floating point operation", "0", 0, 0, 9, '/'},
        {"7 + 2 = 0 ^", "-1", '=', Kind::ZeroDivide, "Floating point division by zero", "-1", 0, -1, 9, '^'},
        {"7 + 2 = 2 ^", "1024", '=', Kind::Overflow, "Floating point overflow", "1024", 2, 1024, 9, '^'},
        {"7 + 2 = 10 ^", "400", '=', Kind::Overflow, "Floating point overflow", "400", 10, 400, 9, '^'},
        {"7 + 2 = 10 ^", "5000", '=', Kind::Overflow, "Floating point overflow", "5000", 10, 5000, 9, '^'},
        {"7 + 2 = 1E300 *", "1E300", '=', Kind::Overflow, "Floating point overflow", "1E300", e300, e300, 9, '*'},
        {"7 + 2 = 1E308 +", "1E308", '=', Kind::Overflow, "Floating point overflow", "1E308", e308, e308, 9, '+'},
        {"7 + 2 = 1E308 %", "1E300", '=', Kind::Overflow, "Floating point overflow", "1E300", e308, e300, 9, '%'},
    };
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(std::string(row.setup) + " [" + row.display + "] " + row.command);
        Desk desk;
        // The setup is a list of words: a number text is put into the display whole, an operator
        // or "=" runs its command.
        std::istringstream words(row.setup);
        for (std::string word; words >> word;) {
            if (word == "=")
                desk.calculator.evaluate();
            else if (word.size() == 1 && std::string("+-*/^%").find(word[0]) != std::string::npos)
                desk.calculator.applyOperator(word[0]);
            else
                desk.display.setText(word);
        }
        desk.display.setText(row.display);
        expectFault(row.kind, row.message, [&] {
            if (row.command == '=')
                desk.calculator.evaluate();
            else
                desk.calculator.applyOperator(row.command);
        });
        const Registers& r = desk.calculator.registers;
        EXPECT_EQ(desk.display.text(), row.displayAfter);
        expectRegisters(r, row.pendingAfter, row.firstAfter, row.secondAfter, row.lastAfter);
    }
}

TEST_F(Evaluation, NegativeBaseWithAWholeExponentHasItsRealPower)
{
    const struct {
        double base;
        const char* exponent;
        const char* shown;
    } rows[] = {{-2, "2", "4"}, {-2, "3", "-8"}, {-2, "-1", "-0,5"}, {-10, "3", "-1000"}};
    for (const auto& row : rows) {
        Desk desk;
        desk.calculator.registers.FirstOperand = row.base;
        desk.calculator.registers.PendingOp = '^';
        desk.display.setText(row.exponent);
        desk.calculator.evaluate();
        EXPECT_EQ(desk.display.text(), row.shown) << row.base << " ^ " << row.exponent;
    }
}

TEST_F(Evaluation, NegativeBaseWithAFractionalExponentIsInvalid)
{
    Desk desk;
    desk.calculator.registers.FirstOperand = -2;
    desk.calculator.registers.PendingOp = '^';
    desk.calculator.registers.LastResult = 5;
    desk.display.setText("0,5");
    expectFault(Kind::InvalidOp, "Invalid floating point operation", [&] { desk.calculator.evaluate(); });
    EXPECT_EQ(desk.calculator.registers.SecondOperand, 0.5);
    EXPECT_EQ(desk.calculator.registers.LastResult, 5);
    EXPECT_EQ(desk.display.text(), "0,5");
}

TEST_F(Evaluation, ARepeatedFaultingEqualsFaultsAgainAndTheNextCommandWorks)
{
    Desk desk;
    desk.run("5/0");
    EXPECT_THROW(desk.run("="), EZeroDivide);
    EXPECT_THROW(desk.run("="), EZeroDivide);
    EXPECT_EQ(desk.display.text(), "0");
    desk.run("C");
    EXPECT_EQ(desk.run("2+2="), std::vector<std::string>{"4"});
}

TEST_F(Evaluation, TinyResultsBecomeSubnormalOrZeroWithoutFault)
{
    Desk desk;
    desk.display.setText("1E-300");
    desk.calculator.applyOperator('*');
    desk.display.setText("1E-300");
    EXPECT_NO_THROW(desk.calculator.evaluate());
    EXPECT_EQ(desk.calculator.registers.LastResult, 0);
    EXPECT_EQ(desk.display.text(), "0");
}

// Another window's answer shown in the display replaces its text whole and leaves the registers and the
// cues as they were; the commands then read it as any text typed.
struct ShownAnswerRow {
    const char* answer;
    const char* thenEntry;
    std::vector<std::string> shownThen; // empty: the entry faults on the answer
};

TEST_F(Evaluation, AnAnswerShownInTheDisplayTouchesNoRegisterAndNoCue)
{
    const std::vector<ShownAnswerRow> rows{
        {"-2 -3", "=", {}},
        {"Данное уравнение не имеет решения", "+", {}},
        {"-0,5", "*2=", {"-1"}},
        {"1,4142135623731", "+1=", {"2,4142135623731"}},
    };
    for (const ShownAnswerRow& row : rows) {
        SCOPED_TRACE(row.answer);
        Desk desk;
        desk.run("12+3=");
        const Registers before = desk.calculator.registers;
        const std::vector<Cue> cuesBefore = desk.cues.played;
        desk.display.recordWrites = true;
        desk.calculator.showText(row.answer);
        EXPECT_EQ(desk.display.written, std::vector<std::string>{row.answer});
        expectRegisters(
            desk.calculator.registers, before.PendingOp, before.FirstOperand, before.SecondOperand, before.LastResult);
        EXPECT_EQ(desk.cues.played, cuesBefore);
        if (row.shownThen.empty()) {
            EXPECT_THROW(desk.run(row.thenEntry), EConvertError);
            EXPECT_EQ(desk.display.text(), row.answer);
        } else {
            EXPECT_EQ(desk.run(row.thenEntry), row.shownThen);
        }
    }
}
