// Whole numbers: ParseInteger and FormatInteger.
#include "tests/core/NumberTextTesting.h"

using namespace lorven;
using namespace lorven::number_text_test;

namespace {

// Checks the conversion between text and 32-bit whole numbers through tables of rows. Accepted
// texts are compared with their values, refused ones must raise EConvertError with exactly the
// message built here, which quotes the text unaltered, and formatted values are parsed again to
// close the circle.
std::string integerMessage(std::string_view text) { return "'" + std::string(text) + "' is not a valid integer value"; }

} // namespace

// ------------------------------------------------------------------------------------------------
// Whole numbers

TEST_F(NumberText, ParseIntegerValues)
{
    struct Row {
        const char* text;
        std::int32_t expected;
    };
    // Hexadecimal digits fill a 32-bit pattern and the sign is applied afterwards: $FFFFFFFF is
    // -1, so -$FFFFFFFF is 1, while negating $80000000 wraps back to INT32_MIN. Leading zeros
    // never count towards the width.
    const Row rows[] = {
        {"5", 5},
        {" 42", 42},
        {"   -7", -7},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"0", 0},
        {"-0", 0},
        {"$FF", 255},
        {"$ff", 255},
        {"0x10", 16},
        {"0X10", 16},
        {"x1f", 31},
        {"X1F", 31},
        {"$0000000000FF", 255},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"$80000000", INT32_MIN},
        {"-$80000000", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"-0x1", -1},
        {"+$10", 16},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"000000000002147483647", INT32_MAX},
        {"-000000000002147483648", INT32_MIN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        try {
            EXPECT_EQ(ParseInteger(row.text), row.expected);
        } catch (const EConvertError& fault) {
            ADD_FAILURE() << fault.message();
        }
    }
}

TEST_F(NumberText, ParseIntegerRefusesTextsThatAreNotWholeNumbers)
{
    // Decimal texts are held to the signed range, so 2147483648 is refused although $80000000 is
    // accepted. Spaces may only lead: "5 " fails, and so does a tab on either side.
    const char* const rows[] = {
        "",
        " ",
        "2147483648",
        "+2147483648",
        "-2147483649",
        "99999999999999999999",
        "5 ",
        "5,0",
        "5.0",
        "1E3",
        "- 5",
        "--5",
        "+-5",
        "+",
        "-",
        "$",
        "x",
        "0x",
        "-$",
        "$100000000",
        "$-5",
        "0x-5",
        "$G",
        "0b101",
        "\t5",
        "5\t",
        "\xEF\xBC\x95", // FULLWIDTH DIGIT FIVE
        "12a",
        "0x 1",
        "$ 1",
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        try {
            const std::int32_t value = ParseInteger(text);
            // Reached only when no fault was raised; the failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "gave " << value;
        } catch (const EConvertError& fault) {
            EXPECT_EQ(fault.message(), integerMessage(text));
        }
    }
}

TEST_F(NumberText, FormatIntegerValues)
{
    struct Row {
        std::int32_t value;
        const char* text;
    };
    const Row rows[] = {
        {0, "0"},
        {5, "5"},
        {-5, "-5"},
        {1024, "1024"},
        {1000000, "1000000"},
        {INT32_MAX, "2147483647"},
        {INT32_MIN, "-2147483648"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatInteger(row.value), row.text);
        // INT32_MIN is the critical row, as its magnitude 2147483648 has no positive 32-bit
        // counterpart.
        EXPECT_EQ(ParseInteger(FormatInteger(row.value)), row.value);
    }
}
