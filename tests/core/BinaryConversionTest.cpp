// The decimal-to-binary conversion: a whole-number text to its binary digits.
#include "core/BinaryConversion.h"

#include "core/Faults.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace lorven;

// A decimal text must lie within the signed 32-bit range, while a hexadecimal one is taken as a
// 32-bit pattern: $FFFFFFFF is -1, so its negation gives 1.
TEST(BinaryConversion, WholeNumbersGiveTheirBinaryDigits)
{
    const struct {
        const char* text;
        const char* digits;
    } rows[] = {
        {"0", "0"},
        {"1", "1"},
        {"2", "10"},
        {"5", "101"},
        {"10", "1010"},
        {"100", "1100100"},
        {"255", "11111111"},
        {"1024", "10000000000"},
        {"2147483647", "1111111111111111111111111111111"},
        // Negative numbers: a minus sign and the digits of the magnitude.
        {"-1", "-1"},
        {"-5", "-101"},
        {"-1024", "-10000000000"},
        {"-2147483647", "-1111111111111111111111111111111"},
        {"-2147483648", "-10000000000000000000000000000000"},
        {"-0", "0"},
        // Every text that ParseInteger accepts, by its value.
        {"$FF", "11111111"},
        {"0x10", "10000"},
        {"x1f", "11111"},
        {"$FFFFFFFF", "-1"},
        {"-$FFFFFFFF", "1"},
        {"$80000000", "-10000000000000000000000000000000"},
        {" 42", "101010"},
        {"+7", "111"},
        {"007", "111"},
    };
    // EXPECT_EQ doesn't stop the loop, so one run reports each row that fails, with its text in
    // quotes to make a leading blank visible.
    for (const auto& row : rows)
        EXPECT_EQ(binaryDigitsText(row.text), row.digits) << "'" << row.text << "'";
}

TEST(BinaryConversion, DigitsReadBackAsTheNumberForEveryBitPattern)
{
    // Every power of two, its neighbours and their negatives: the digits, read as a binary numeral,
    // give back the number.
    for (int bit = 0; bit < 32; ++bit) {
        for (const std::int64_t offset : {-1, 0, 1}) {
            for (const int sign : {1, -1}) {
                // The sum is made in 64 bits because bit 31 already gives 2147483648, one more
                // than a 32-bit int holds.
                const std::int64_t value = sign * ((std::int64_t(1) << bit) + offset);
                // At bit 31 this keeps 2147483647, -2147483647 and -2147483648, and skips
                // 2147483648 and both signs of 2147483649.
                if (value < INT32_MIN || value > INT32_MAX)
                    continue;
                const std::string digits = binaryDigitsText(std::to_string(value));
                const bool negative = !digits.empty() && digits.front() == '-';
                std::int64_t readBack = 0;
                for (char digit : digits.substr(negative ? 1 : 0)) {
                    // Stops the whole test, since a sum over other characters would mean nothing.
                    ASSERT_TRUE(digit == '0' || digit == '1') << digits;
                    // Reads from the highest digit down: "101" goes 1, 2, 5.
                    readBack = readBack * 2 + (digit - '0');
                }
                EXPECT_EQ(negative ? -readBack : readBack, value) << digits;
                // Catches "-0", which the comparison above lets through because it reads back as
                // 0.
                EXPECT_EQ(negative, value < 0) << digits;
                if (value != 0) {
                    EXPECT_EQ(digits[negative ? 1 : 0], '1') << "no leading zero: " << digits;
                }
            }
        }
    }
}

TEST(BinaryConversion, TextsThatAreNotWholeNumbersFault)
{
    // Blanks may lead but not trail: " 42" converts above, "5 " faults here. $100000000 needs a
    // 33rd bit.
    for (const char* text : {"", " ", "2,5", "2.5", "2147483648", "-2147483649", "5 ", "1E3", "- 5", "$", "$100000000",
             "abc", "0b101", "١٢"}) {
        try {
            const std::string digits = binaryDigitsText(text);
            // Reached only when nothing was thrown; the loop then goes on to the next text.
            ADD_FAILURE() << "'" << text << "' gave " << digits;
        } catch (const EConvertError& fault) {
            // The message must quote the text unchanged, blanks included.
            EXPECT_EQ(fault.message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}
