// Display texts of ten million characters, built the way the commands allow: a long text is stored in a
// memory cell, the display is cleared, the cell recalled and keys typed after it. Every command that
// reads such a display either shows its result or reports the conversion fault quoting the whole
// text, and leaves the registers as the fault rules say. (How fast this goes is measured in
// bench/LongTextBench.cpp.)
#include "core/Calculator.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "tests/support/SeparatorGuard.h"
#include "tests/support/StringCalculator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

using namespace lorven;

namespace {

constexpr std::size_t kLength = 10'000'000;

enum class Outcome { Shown, RealFault, IntegerFault };

struct Row {
    const char* name;
    std::string stored; // the text kept in memory cell 1
    const char* typed; // digits and "," typed after the recall
    std::function<void(Calculator&)> command;
    Outcome outcome;
    const char* shown = ""; // the display after a command that succeeds
};

std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.name; }

std::string repeated(char character, std::size_t count = kLength) { return std::string(count, character); }

// What a long text looks like in a failure message: its ends and its length.
std::string sketch(const std::string& text)
{
    if (text.size() <= 60)
        return "'" + text + "'";
    return "'" + text.substr(0, 25) + "..." + text.substr(text.size() - 25) + "' (" + std::to_string(text.size())
        + " characters)";
}

// Registers no command here computes, so that one left alone is recognised.
constexpr double kFirst = 2;
constexpr double kSecond = 222.5;
constexpr double kLast = 333.75;

class LongDisplay : public testing::TestWithParam<Row> {
protected:
    LongDisplay() { calculator.registers = {'+', kLast, kFirst, kSecond}; }

    // The long text goes into the display, into cell 1 and back, and the keys are typed after it.
    void enter(const Row& row)
    {
        display.setText(row.stored);
        calculator.storeMemory(0);
        calculator.clear();
        ASSERT_TRUE(display.text().empty());
        calculator.recallMemory(0);
        for (const char* key = row.typed; *key != '\0'; ++key)
            calculator.append(std::string(1, *key));
        ASSERT_EQ(display.text().size(), row.stored.size() + std::strlen(row.typed));
        ASSERT_TRUE(cell1.text() == row.stored) << "the cell keeps the whole text";
    }

    support::SeparatorGuard separator{","};
    support::StringCalculator desk;
    support::StringDisplay& display = desk.display;
    support::StringDisplay& cell1 = desk.cells[0];
    Calculator& calculator = desk.calculator;
};

TEST_P(LongDisplay, IsShownOrReportedWhole)
{
    const Row& row = GetParam();
    enter(row);
    const std::string before = display.text();
    const Registers registersBefore = calculator.registers;

    std::optional<std::string> message;
    try {
        row.command(calculator);
    } catch (const Exception& fault) {
        EXPECT_EQ(typeid(fault), typeid(EConvertError)) << fault.message().substr(0, 80);
        message = fault.message();
    }

    if (row.outcome == Outcome::Shown) {
        ASSERT_FALSE(message.has_value()) << sketch(*message);
        EXPECT_EQ(display.text(), row.shown);
        return;
    }
    ASSERT_TRUE(message.has_value()) << "no fault; the display shows " << sketch(display.text());
    const std::string expected = "'" + before + "' is not a valid "
        + (row.outcome == Outcome::RealFault ? "floating point" : "integer") + " value";
    EXPECT_TRUE(*message == expected) << "the message quotes the whole display: " << sketch(*message) << " for "
                                      << sketch(before);
    EXPECT_TRUE(display.text() == before) << "the display keeps its text: " << sketch(display.text());
    EXPECT_EQ(calculator.registers.PendingOp, registersBefore.PendingOp);
    EXPECT_EQ(calculator.registers.FirstOperand, registersBefore.FirstOperand);
    EXPECT_EQ(calculator.registers.SecondOperand, registersBefore.SecondOperand);
    EXPECT_EQ(calculator.registers.LastResult, registersBefore.LastResult);
}

void add(Calculator& calculator) { calculator.applyOperator('+'); }
void evaluate(Calculator& calculator) { calculator.evaluate(); }
void squareRoot(Calculator& calculator) { calculator.squareRoot(); }
void sine(Calculator& calculator) { calculator.sine(); }
void arcsine(Calculator& calculator) { calculator.arcsine(); }
void factorial(Calculator& calculator) { calculator.factorial(); }
void changeSign(Calculator& calculator) { calculator.changeSign(); }

// After "=" with 2 kept as the first operand, the display shows 2 plus the parsed second operand.
INSTANTIATE_TEST_SUITE_P(TenMillionCharacters, LongDisplay,
    testing::Values(
        // Numbers whose mantissa is ten million digits long are no numbers, whatever their value.
        Row{"OnesThenFiveForAnOperator", repeated('1'), "5", add, Outcome::RealFault},
        Row{"OneAndZerosThenCommaFiveForArcsine", "1" + repeated('0'), ",5", arcsine, Outcome::RealFault},
        Row{"OnesThenFiveForTheFactorial", repeated('1'), "5", factorial, Outcome::IntegerFault},
        Row{"LettersThenOneForEquals", repeated('x'), "1", evaluate, Outcome::RealFault},
        Row{"CommaAndSevensForTheSignChange", "0," + repeated('7'), "7", changeSign, Outcome::RealFault},
        Row{"SpacesOnlyForTheSquareRoot", repeated(' '), "", squareRoot, Outcome::RealFault},
        // Leading zeros and spaces do not count, and a tiny value becomes 0.
        Row{"ZerosThenTwentyFiveForTheSquareRoot", repeated('0'), "25", squareRoot, Outcome::Shown, "5"},
        Row{"ZerosThenFiveForTheFactorial", repeated('0'), "5", factorial, Outcome::Shown, "120"},
        Row{"SpacesThenSevenForTheSignChange", repeated(' '), "7", changeSign, Outcome::Shown, "-7"},
        Row{"TinyFractionForEquals", "0," + repeated('0'), "1", evaluate, Outcome::Shown, "2"},
        Row{"TinyFractionForTheSine", "0," + repeated('0'), "1", sine, Outcome::Shown, "0"},
        Row{"ZerosThenCommaFiveForAnOperator", repeated('0'), ",5", add, Outcome::Shown, ""}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(LongDisplayEntry, DigitsTypedAfterALongRecalledTextGoOnToTheEnd)
{
    // Entry has no limit: the text grows by each key, also beyond lengths a widget might cap.
    support::StringCalculator desk;
    Calculator& calculator = desk.calculator;
    const support::StringDisplay& display = desk.display;
    desk.cells[0].setText(repeated('0', 40000));
    calculator.recallMemory(0);
    for (const char* key : {"1", "2", ",", "5"})
        calculator.append(key);
    EXPECT_EQ(display.text().size(), 40004u);
    EXPECT_EQ(display.text().substr(39998), "0012,5");
    const support::SeparatorGuard separator{","};
    calculator.applyOperator('*');
    EXPECT_EQ(calculator.registers.FirstOperand, 12.5);
    EXPECT_EQ(calculator.registers.PendingOp, '*');
}

} // namespace
