// ParseReal: the exact number each text writes, which texts fail and with which message, and that the
// conversions do not depend on the floating-point settings.
#include "tests/core/NumberTextTesting.h"

#include <cfenv>
#include <cstdint>

using namespace lorven;
using namespace lorven::number_text_test;

// ------------------------------------------------------------------------------------------------
// ParseReal

TEST_F(NumberText, ParseRealGivesTheExactValueOfTheText)
{
    struct Row {
        const char* text;
        Number expected;
    };
    // A text is read as one whole number times a power of ten: "2,5E-2" is 25 with one digit after
    // the separator, so 25 × 10^(-2-1) = 1/40. The separator alone counts as a mantissa of 0,
    // which is why "," and ",E7" are numbers. An exponent letter with no digits behind it, signed
    // or not, adds nothing: "1E" is 1 and "5E-" is 5.
    const Row rows[] = {
        {"  -3,5 ", fraction("-7/2")},
        {"+7", 7},
        {"1e3", 1000},
        {"1E3", 1000},
        {"2,5E-2", fraction("1/40")},
        {"1E", 1},
        {"5E", 5},
        {"5E-", 5},
        {"5e+", 5},
        {",", 0},
        {",5", fraction("1/2")},
        {"5,", 5},
        {",E7", 0},
        {" 42", 42},
        {"42 ", 42},
        {"   42   ", 42},
        {"007", 7},
        {"00000,00000", 0},
        // Decimals that no binary number holds are held exactly.
        {"10,1", fraction("101/10")},
        {"0,1", fraction("1/10")},
        {"123,45", fraction("2469/20")},
        {"824984340,8510", fraction("82498434085100/100000")},
        {"0,333333333333333", fraction("333333333333333/1000000000000000")},
        {"-0,000123", fraction("-123/1000000")},
        {"12345678901234567890123", fraction("12345678901234567890123")},
        {"0,1234567890123456789012345678901234567890",
            fraction("1234567890123456789012345678901234567890/10000000000000000000000000000000000000000")},
        {"18446744073709551617", fraction("18446744073709551617")},
        {"1,00000000000000000005421010862427522170037264004349708557128906251",
            fraction("100000000000000000005421010862427522170037264004349708557128906251/"
                     "100000000000000000000000000000000000000000000000000000000000000000")},
        {"1,5E300", Number(mpq_class(15 * powerOfTen(299).exact()))},
        {"1E500", powerOfTen(500)},
        {"1E1000", powerOfTen(1000)},
        {"1E-400", powerOfTen(-400)},
        {"1E4931", powerOfTen(4931)},
        {"-1E4931", -powerOfTen(4931)},
        {"9,99E4931", Number(mpq_class(999 * powerOfTen(4929).exact()))},
        {"1E499", powerOfTen(499)},
        {"1E0499", powerOfTen(499)},
        {"1E-499", powerOfTen(-499)},
        {"1E00000000000000000005", 100000},
        {"1E-4950", powerOfTen(-4950)},
        // Below 10^-4951 a number is read as 0.
        {"0E4999", 0},
        {"1E-4999", 0},
        {"9E-4952", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const ParseOutcome outcome = parse(row.text);
        // Must be the fatal form: it leaves the test before the next line dereferences an empty
        // optional.
        ASSERT_TRUE(outcome.value.has_value()) << outcome.message;
        EXPECT_EQ(*outcome.value, row.expected);
    }
}

TEST_F(NumberText, ParseRealGivesZeroForANegativeSignOnZero)
{
    // A Number keeps no sign on zero, whether the zero is written out or comes from a value too
    // small to hold. 1E-4950 is still exact in the table above, while 1E-4951 already reads as 0.
    for (const char* text : {"-0", "-,", "-0,000", "-0E5", " -00,0E-3 ", "-1E-4999", "-1E-4951", "0", "+0", ","}) {
        SCOPED_TRACE(text);
        const ParseOutcome outcome = parse(text);
        ASSERT_TRUE(outcome.value.has_value()) << outcome.message;
        EXPECT_TRUE(outcome.value->isZero());
        EXPECT_EQ(FormatReal(*outcome.value), "0");
    }
}

TEST_F(NumberText, ParseRealRefusesTextsThatAreNotNumbers)
{
    // Only plain spaces around the number are skipped: a tab, a no-break space or a space inside
    // the number makes the text invalid. A mantissa needs a digit or a separator, so "E5" fails
    // although ",E7" passes. At most one sign may stand before the mantissa and one before the
    // exponent's digits.
    const char* const rows[] = {
        "",
        " ",
        "   ",
        "-",
        "+",
        "E5",
        "e5",
        "-E5",
        "1.5",
        "1 000",
        "1,2,3",
        "5,5,",
        ",,",
        "1\t",
        "\t1",
        "1 ,5",
        "1E 5",
        "1 E5",
        "--1",
        "+-1",
        "- 1",
        "1E+-5",
        "1E--5",
        "1e5e5",
        "1E5,",
        "0x10",
        "$10",
        "INF",
        "NAN",
        "1_000",
        "1'000",
        "\xD9\xA1", // ARABIC-INDIC DIGIT ONE
        "\xEF\xBC\x91", // FULLWIDTH DIGIT ONE
        "1\xC2\xA0", // a no-break space after the number
        "Edit2",
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        const ParseOutcome outcome = parse(text);
        EXPECT_FALSE(outcome.value.has_value());
        EXPECT_EQ(outcome.message, realMessage(text));
    }
    // The length is given because a string built from the bare literal would end at the NUL. The
    // NUL counts as a stray character, and the message has to quote it too.
    const std::string withNul("1\0", 2);
    const ParseOutcome outcome = parse(withNul);
    EXPECT_FALSE(outcome.value.has_value());
    EXPECT_EQ(outcome.message, realMessage(withNul));
}

TEST_F(NumberText, ParseRealQuotesTheWholeTextUntrimmed)
{
    for (const char* text : {"", "  1.5 ", "Edit2", " - ", "1,5,"}) {
        SCOPED_TRACE(text);
        const ParseOutcome outcome = parse(text);
        EXPECT_FALSE(outcome.value.has_value());
        EXPECT_EQ(outcome.message, realMessage(text));
    }
    // Spelled out in full, so that the wording is pinned here and does not rest on realMessage
    // alone.
    EXPECT_EQ(parse("").message, "'' is not a valid floating point value");
    EXPECT_EQ(parse("Edit2").message, "'Edit2' is not a valid floating point value");
}

TEST_F(NumberText, ParseRealStopsReadingTheExponentAtTheDigitThatReaches500)
{
    struct Row {
        const char* text;
        std::optional<Number> expected; // nullopt: refused
    };
    // The exponent is built digit by digit, and reading stops once it is 500 or more; what is left
    // over must be spaces or the text is refused. "1E4999" goes 4, 49, 499, 4999 and is read
    // whole, whereas "1E5000" stops at 500 with a "0" left over. That is a fault of form, so
    // "0E5000" fails despite its zero mantissa. The upper limit is on the value, not on the
    // exponent: "0,1E4932" is 10^4931 and passes, "0,1E4933" is 10^4932 and fails.
    const Row rows[] = {
        {"1E5000", std::nullopt}, // 5, 50, 500: the last 0 is a stray character
        {"1E-5000", std::nullopt},
        {"1E50000", std::nullopt},
        {"1E4999", std::nullopt}, // read whole, beyond the range
        {"1E4990", std::nullopt},
        {"1E-4990", Number(0)}, // read whole, below the range
        {"1E-49999", std::nullopt},
        {"1E499", powerOfTen(499)}, // 4, 49, 499: below 500, every digit read
        {"1E500", powerOfTen(500)},
        {"1E0500", powerOfTen(500)},
        {"1E00000499", powerOfTen(499)},
        {"1E4931", powerOfTen(4931)},
        {"1E4932", std::nullopt}, // numbers stop at 10^4932
        {"0,1E4933", std::nullopt},
        {"10E4931", std::nullopt},
        {"1,18973149535723176502E4932", std::nullopt},
        {"11,8973E4931", std::nullopt},
        {"0,1E4932", powerOfTen(4931)},
        {"9,999999999999999999999E4931", Number(mpq_class(9999999999999999999999_mpz * powerOfTen(4910).exact()))},
        {"1,2E4932", std::nullopt},
        {"1E4933", std::nullopt},
        {"0E5000", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const ParseOutcome outcome = parse(row.text);
        if (!row.expected) {
            EXPECT_FALSE(outcome.value.has_value());
            EXPECT_EQ(outcome.message, realMessage(row.text));
        } else {
            ASSERT_TRUE(outcome.value.has_value()) << outcome.message;
            EXPECT_EQ(*outcome.value, *row.expected);
        }
    }
}

TEST_F(NumberText, ParseRealRefusesAMantissaOf4933DigitsOrMore)
{
    // N counts every mantissa digit, those after the separator too; leading zeros do not count.
    const std::string nines(4933, '9');
    const std::string oneThenZeros = "1" + std::string(4932, '0'); // 4933 digits: 10^4932
    const std::string twoThenZeros = "2" + std::string(4932, '0');
    const std::string nines4932(4932, '9'); // the longest N there is
    struct Row {
        std::string text;
        std::optional<std::string> shown; // nullopt: refused
    };
    // The limit on N holds whatever the exponent does. 10^4932 with "E-4932" would be exactly 1
    // and is still refused, and the nines with "E-4999" are refused rather than read as 0. Zeros
    // before the first other digit are free: 100000 of them, then a 1 and 4931 zeros, make N =
    // 10^4931, and "E-4931" brings that to 1. Likewise 3000 zeros and 4900 threes pass, but 3000
    // zeros and 5000 threes do not.
    const std::vector<Row> rows = {
        {"0," + nines, std::nullopt},
        {"," + nines + "E-4999", std::nullopt},
        {"0," + std::string(6000, '0') + nines, std::nullopt},
        {"0," + twoThenZeros, std::nullopt},
        {twoThenZeros + "E-4999", std::nullopt},
        {"0," + oneThenZeros, std::nullopt},
        {oneThenZeros + "E-4932", std::nullopt},
        {std::string(100000, '0') + "1" + std::string(4931, '0') + "E-4931", "1"},
        {"0," + nines4932, "1"},
        {nines4932 + "E-4932", "1"},
        {"0," + std::string(3000, '0') + std::string(5000, '3'), std::nullopt},
        {"0," + std::string(3000, '0') + std::string(4900, '3'), "3,33333333333333E-3001"},
        {"0," + std::string(3000, '3'), "0,333333333333333"},
        {"-0," + std::string(4000, '6'), "-0,666666666666667"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(shortened(row.text));
        const ParseOutcome outcome = parse(row.text);
        if (!row.shown) {
            EXPECT_FALSE(outcome.value.has_value());
            EXPECT_EQ(outcome.message, realMessage(row.text));
        } else {
            // The message quotes the whole text, so only its first 80 characters go into the
            // output.
            ASSERT_TRUE(outcome.value.has_value()) << outcome.message.substr(0, 80);
            EXPECT_EQ(FormatReal(*outcome.value), *row.shown);
        }
    }
    // The longest mantissa is held whole: 0,99…9 (4932 nines) is 1 − 10^-4932, not 1.
    EXPECT_EQ(ParseReal("0," + nines4932), Number(mpq_class(1 - powerOfTen(-4932).exact())));
}

TEST_F(NumberText, ParseRealReadsTenMegabyteTexts)
{
    constexpr std::size_t kLength = 10'000'000;
    const std::string zeros(kLength, '0');
    struct Row {
        std::string text;
        std::optional<Number> expected;
    };
    // Length alone is no reason to refuse. Ten million zeros after the separator and then a 1 give
    // N = 1 and a value of 10^-10000001, which reads as 0. The row ending in "1 x" puts its fault
    // at the very end, so a tiny value must not cut the check of the remaining characters short.
    const std::vector<Row> rows = {
        {"0," + zeros + "1", Number(0)}, // valid and tiny
        {"-0," + zeros + "1E499", Number(0)},
        {"0," + zeros + "1E-5", Number(0)},
        {"," + zeros, Number(0)},
        {zeros + "5", Number(5)}, // leading zeros do not make N large
        {std::string(kLength, ' ') + "2,5" + std::string(kLength, ' '), fraction("5/2")},
        {"1" + zeros, std::nullopt}, // N has ten million digits
        {"1" + zeros + ",", std::nullopt},
        {"0," + std::string(kLength, '7'), std::nullopt},
        {"0," + zeros + "1 x", std::nullopt},
        {std::string(kLength, ' '), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(shortened(row.text));
        const ParseOutcome outcome = parse(row.text);
        if (!row.expected) {
            EXPECT_FALSE(outcome.value.has_value());
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings, ten million
            // characters each, on a failure.
            EXPECT_TRUE(outcome.message == realMessage(row.text)) << "the message quotes the whole text";
        } else {
            ASSERT_TRUE(outcome.value.has_value()) << outcome.message.substr(0, 80);
            EXPECT_EQ(*outcome.value, *row.expected);
        }
    }
}

TEST_F(NumberText, ParseRealReadsRandomTextsExactly)
{
    // The value of a random text, put together here from its digits as one whole number and a power of
    // ten, with the sign, the separator's place, the exponent's sign and spaces chosen at random.
    std::mt19937_64 random(99);
    for (int i = 0; i < 50000; ++i) {
        // Every fourth text may have up to 60 digits, the others up to 20. The fixed seed gives
        // the same texts on each run.
        const int count = 1 + static_cast<int>(random() % (i % 4 == 0 ? 60 : 20));
        std::string digits;
        for (int d = 0; d < count; ++d)
            digits += static_cast<char>('0' + random() % 10);
        // The range includes 0 and count, so the separator may also come before the first digit or
        // after the last.
        const auto point = static_cast<std::size_t>(random() % (count + 1));
        const int exponent = static_cast<int>(random() % 600) - 300;
        const bool negative = random() % 2 == 0;
        std::string text = std::string(random() % 3, ' ')
            + (negative            ? "-"
                    : random() % 2 ? "+"
                                   : "")
            + digits.substr(0, point) + "," + digits.substr(point) + (random() % 2 ? "E" : "e")
            + std::to_string(exponent) + std::string(random() % 3, ' ');

        // Each digit after the separator lowers the power of ten by one. For "12,345E3" the digits
        // are 12345 and the scale is 3 - (5 - 2) = 0, so the value is 12345.
        const long scale = exponent - static_cast<long>(count - point);
        // Base 10 is named because GMP would otherwise take a leading 0 as the mark of an octal
        // number.
        mpq_class expected(mpz_class(digits, 10));
        expected *= powerOfTen(scale).exact();
        if (negative)
            expected = -expected;
        const ParseOutcome outcome = parse(text);
        ASSERT_TRUE(outcome.value.has_value()) << text << ": " << outcome.message;
        ASSERT_EQ(*outcome.value, Number(expected)) << text;
    }
}

TEST_F(NumberText, ConversionsDoNotDependOnTheFloatingPointSettings)
{
    // Traps on for every fault and a single-precision, round-to-zero x87 unit: the conversions work in
    // whole numbers, so they neither trap nor raise a flag, and their results do not change.
    const std::vector<std::string> texts = {"0,1", "1E4931", "1E-4999", "3E-4951", "1E300", "2,5E-2",
        "123456789012345678901234567890", "1E4932", "1E5000", "x"};
    const std::vector<Number> values
        = {fraction("1/10"), fraction("1/3"), powerOfTen(4931), powerOfTen(-4950), fraction("-2469/20"), Number(1e300)};

    // Gives one string per text and per value, with faults recorded by their message, so that two
    // runs can be compared as plain lists.
    auto run = [&] {
        std::vector<std::string> results;
        for (const std::string& text : texts) {
            try {
                results.push_back(ParseReal(text).exact().get_str());
            } catch (const EConvertError& fault) {
                results.push_back(fault.message());
            }
        }
        for (const Number& value : values)
            results.push_back(FormatReal(value));
        return results;
    };
    const std::vector<std::string> reference = run();

    std::fenv_t saved;
    std::fegetenv(&saved);
    // Flags have to be cleared before the traps go on: an x87 exception still pending when it is
    // unmasked traps at the next x87 instruction.
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
    std::uint16_t control;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    // The mask empties the precision and rounding fields, and 0x0C00 fills only the rounding one:
    // 0x0342 becomes 0x0C42. The word was read after feenableexcept, so the traps stay enabled
    // when it is loaded back.
    const std::uint16_t harsh = static_cast<std::uint16_t>((control & ~0x0F00) | 0x0C00); // 24 bits, toward zero
    __asm__ volatile("fldcw %0" : : "m"(harsh));

    const std::vector<std::string> underHarshSettings = run();

    // The control word and the flags must be read before fesetenv, which overwrites both. The
    // expectations come after it, so that the test framework runs under the ordinary settings.
    std::uint16_t after;
    __asm__ volatile("fnstcw %0" : "=m"(after));
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    std::fesetenv(&saved);

    EXPECT_EQ(underHarshSettings, reference);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(after, harsh);
    // Ties the reference run to a known result; two runs that were wrong in the same way would
    // otherwise pass.
    EXPECT_EQ(reference[0], "1/10");
}
