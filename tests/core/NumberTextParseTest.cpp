// ParseReal: what each text gives, which texts fail and with which message; the floating-point state
// the conversions leave behind.
#include "tests/core/NumberTextTesting.h"

using namespace lorven;
using namespace lorven::number_text_test;

// ------------------------------------------------------------------------------------------------
// ParseReal

TEST_F(NumberText, ParseRealValues)
{
    struct Row {
        const char* text;
        Extended expected;
    };
    const Row rows[] = {
        {"  -3,5 ", -3.5L},
        {"+7", 7.0L},
        {"1e3", 1000.0L},
        {"1E3", 1000.0L},
        {"2,5E-2", 0.025L},
        {"1E", 1.0L},
        {"5E", 5.0L},
        {"5E-", 5.0L},
        {"5e+", 5.0L},
        {",", 0.0L},
        {",5", 0.5L},
        {"5,", 5.0L},
        {",E7", 0.0L},
        {" 42", 42.0L},
        {"42 ", 42.0L},
        {"   42   ", 42.0L},
        {"007", 7.0L},
        {"00000,00000", 0.0L},
        {"123,45", 123.45L},
        {"0,1", 0.1L},
        {"0,333333333333333", 0.333333333333333L},
        {"-0,000123", -0.000123L},
        {"1,5E300", 1.5e300L},
        {"1E500", 1e500L},
        {"1E1000", 1e1000L},
        {"1E-400", 1e-400L},
        {"1E4931", 1e4931L},
        {"-1E4931", -1e4931L},
        {"1E499", 1e499L},
        {"1E0499", 1e499L},
        {"1E-499", 1e-499L},
        {"1E50", 1e50L},
        {"1E00000000000000000005", 1e5L},
        {"0E4999", 0.0L},
        {"1E-4999", 0.0L},
        {"12345678901234567890123", 12345678901234567890123.0L},
        {"0,1234567890123456789012345678901234567890", 0.1234567890123456789012345678901234567890L},
        // Exact ties between neighbouring extended values go to the even significand.
        {"18446744073709551615", 18446744073709551615.0L},
        {"18446744073709551617", 18446744073709551616.0L},
        {"18446744073709551618", 18446744073709551618.0L},
        {"18446744073709551619", 18446744073709551620.0L},
        {"18446744073709551617,000000000000000000001", 18446744073709551618.0L},
        {"1,00000000000000000005421010862427522170037264004349708557128906250", 1.0L},
        {"1,00000000000000000005421010862427522170037264004349708557128906251", 1.0L + 0x1p-63L},
        {"1,00000000000000000016263032587282566510111792013049125671386718750", 1.0L + 0x2p-63L},
        {"9007199254740993", 9007199254740993.0L},
        // The top of the range: numbers stop below 10^4932.
        {"9,99E4931", 9.99e4931L},
        {"9,999999999999999999999E4931", 9.999999999999999999999e4931L},
        // The bottom: 3,6E-4951 is the smallest subnormal, half of it rounds to 0 (a tie, to even).
        {"3,64519953188247460253E-4951", kSmallestSubnormal},
        {"2E-4951", kSmallestSubnormal},
        {"5E-4951", kSmallestSubnormal},
        {"1,8225997659412373012642029668E-4951", 0.0L},
        {"1,8225997659412373012642029669E-4951", kSmallestSubnormal},
        {"1,8E-4951", 0.0L},
        {"1E-4951", 0.0L},
        {"1,09355985956474238075E-4950", 3 * kSmallestSubnormal},
        {"3,3621031431120935063E-4932", kSmallestNormal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const ParseOutcome outcome = parse(row.text);
        ASSERT_TRUE(outcome.value.has_value()) << outcome.message;
        EXPECT_EQ(bitsOf(*outcome.value), bitsOf(row.expected))
            << describe(*outcome.value) << " expected " << describe(row.expected);
    }
}

TEST_F(NumberText, ParseRealGivesNegativeZeroForANegativeSignOnZero)
{
    for (const char* text : {"-0", "-,", "-0,000", "-0E5", " -00,0E-3 ", "-1E-4999", "-1E-4951"}) {
        SCOPED_TRACE(text);
        const ParseOutcome outcome = parse(text);
        ASSERT_TRUE(outcome.value.has_value()) << outcome.message;
        EXPECT_EQ(bitsOf(*outcome.value), bitsOf(-0.0L));
        EXPECT_TRUE(std::signbit(*outcome.value));
        EXPECT_EQ(FormatReal(*outcome.value), "0");
    }
    for (const char* text : {"0", "+0", ",", "0E-9", "1E-4999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(bitsOf(ParseReal(text)), bitsOf(0.0L));
    }
}

TEST_F(NumberText, ParseRealRefusesTextsThatAreNotNumbers)
{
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
    EXPECT_EQ(parse("").message, "'' is not a valid floating point value");
    EXPECT_EQ(parse("Edit2").message, "'Edit2' is not a valid floating point value");
}

TEST_F(NumberText, ParseRealStopsReadingTheExponentAtTheDigitThatReaches500)
{
    struct Row {
        const char* text;
        std::optional<Extended> expected; // nullopt: refused
    };
    const Row rows[] = {
        {"1E5000", std::nullopt}, // 5, 50, 500: the last 0 is a stray character
        {"1E-5000", std::nullopt},
        {"1E50000", std::nullopt},
        {"1E4999", std::nullopt}, // read whole, beyond the range
        {"1E4990", std::nullopt},
        {"1E-4990", 0.0L}, // read whole, below the range
        {"1E-49999", std::nullopt},
        {"1E499", 1e499L}, // 4, 49, 499: below 500, every digit read
        {"1E500", 1e500L},
        {"1E0500", 1e500L},
        {"1E00000499", 1e499L},
        {"1E1000", 1e1000L},
        {"1E4931", 1e4931L},
        {"1E4932", std::nullopt}, // numbers stop at 10^4932, below the largest extended (1,19E4932)
        {"0,1E4933", std::nullopt},
        {"10E4931", std::nullopt},
        {"1,18973149535723176502E4932", std::nullopt},
        {"11,8973E4931", std::nullopt},
        {"0,1E4932", 1e4931L},
        {"1,2E4932", std::nullopt},
        {"1E4933", std::nullopt},
        {"11,8974E4931", std::nullopt},
        {"1,18973149535723176506E4932", std::nullopt}, // above the largest by more than half a step
        {"0E5000", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const ParseOutcome outcome = parse(row.text);
        if (!row.expected) {
            EXPECT_FALSE(outcome.value.has_value()) << describe(*outcome.value);
            EXPECT_EQ(outcome.message, realMessage(row.text));
        } else {
            ASSERT_TRUE(outcome.value.has_value()) << outcome.message;
            EXPECT_EQ(bitsOf(*outcome.value), bitsOf(*row.expected)) << describe(*outcome.value);
        }
    }
}

TEST_F(NumberText, ParseRealRefusesAMantissaWhoseDigitsExceedTheLargestExtended)
{
    // N counts every mantissa digit, those after the separator too; leading zeros do not count.
    const std::string nines(4933, '9');
    const std::string oneThenZeros = "1" + std::string(4932, '0'); // 4933 digits: 10^4932
    const std::string twoThenZeros = "2" + std::string(4932, '0');
    const std::string nines4932(4932, '9'); // the longest N there is
    struct Row {
        std::string text;
        std::optional<Extended> expected;
    };
    const std::vector<Row> rows = {
        {"0," + nines, std::nullopt},
        {"," + nines + "E-4999", std::nullopt},
        {"0," + std::string(6000, '0') + nines, std::nullopt},
        {"0," + twoThenZeros, std::nullopt},
        {twoThenZeros + "E-4999", std::nullopt},
        {"0," + oneThenZeros, std::nullopt},
        {oneThenZeros + "E-4932", std::nullopt},
        {std::string(100000, '0') + "1" + std::string(4931, '0') + "E-4931", 1.0L},
        {"0," + nines4932, 1.0L},
        {nines4932 + "E-4932", 1.0L},
        {"0," + std::string(3000, '0') + std::string(5000, '3'), std::nullopt},
        {"0," + std::string(3000, '0') + std::string(4900, '3'), 3.33333333333333333333333333e-3001L},
        {"0," + std::string(3000, '3'), 1.0L / 3},
        {"-0," + std::string(4000, '6'), -2.0L / 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 40) + "... (" + std::to_string(row.text.size()) + " characters)");
        const ParseOutcome outcome = parse(row.text);
        if (!row.expected) {
            EXPECT_FALSE(outcome.value.has_value());
            EXPECT_EQ(outcome.message, realMessage(row.text));
        } else {
            ASSERT_TRUE(outcome.value.has_value()) << outcome.message.substr(0, 80);
            EXPECT_EQ(bitsOf(*outcome.value), bitsOf(*row.expected)) << describe(*outcome.value);
        }
    }
}

TEST_F(NumberText, ParseRealReadsTenMegabyteTexts)
{
    constexpr std::size_t kLength = 10'000'000;
    const std::string zeros(kLength, '0');
    struct Row {
        std::string text;
        std::optional<Extended> expected;
    };
    const std::vector<Row> rows = {
        {"0," + zeros + "1", 0.0L}, // valid and tiny
        {"-0," + zeros + "1E499", -0.0L},
        {"0," + zeros + "1E-5", 0.0L},
        {"," + zeros, 0.0L},
        {zeros + "5", 5.0L}, // leading zeros do not make N large
        {std::string(kLength, ' ') + "2,5" + std::string(kLength, ' '), 2.5L},
        {"1" + zeros, std::nullopt}, // N has ten million digits
        {"1" + zeros + ",", std::nullopt},
        {"0," + std::string(kLength, '7'), std::nullopt},
        {"0," + zeros + "1 x", std::nullopt},
        {std::string(kLength, ' '), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 20) + "... (" + std::to_string(row.text.size()) + " characters)");
        const ParseOutcome outcome = parse(row.text);
        if (!row.expected) {
            EXPECT_FALSE(outcome.value.has_value());
            EXPECT_TRUE(outcome.message == realMessage(row.text)) << "the message quotes the whole text";
        } else {
            ASSERT_TRUE(outcome.value.has_value()) << outcome.message.substr(0, 80);
            EXPECT_EQ(bitsOf(*outcome.value), bitsOf(*row.expected)) << describe(*outcome.value);
        }
    }
}

TEST_F(NumberText, ParseRealReadsTwentyOneDigitsOfEveryExtendedBackExactly)
{
    // 21 significant digits identify an extended; a correctly rounded reading gives it back (below
    // 10^4932, where numbers stop).
    // The digits come from the C library's exact printf in the "C" locale.
    std::mt19937_64 random(1234);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        const Extended value = randomExtended(random, i % 2 ? Sign::Negative : Sign::Positive);
        char text[64];
        std::snprintf(text, sizeof text, "%.20Le", value);
        for (char& c : text)
            if (c == '.')
                c = ',';
        const ParseOutcome outcome = parse(text);
        if (std::fabs(value) >= 1e4932L) { // numbers stop at 10^4932
            ASSERT_FALSE(outcome.value.has_value()) << text;
            ++checked;
            continue;
        }
        ASSERT_TRUE(outcome.value.has_value()) << outcome.message;
        ASSERT_EQ(bitsOf(*outcome.value), bitsOf(value)) << text << " gave " << describe(*outcome.value);
        ++checked;
    }
    EXPECT_EQ(checked, 200000);
}

TEST_F(NumberText, ParseRealAgreesWithTheCLibraryOnRandomTexts)
{
    // glibc's strtold rounds correctly to the extended format; the texts cover long mantissas and
    // the whole exponent range. The C library reads "." in the "C" locale of this test.
    std::mt19937_64 random(99);
    locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(cLocale, static_cast<locale_t>(nullptr));
    for (int i = 0; i < 100000; ++i) {
        const int digits = 1 + static_cast<int>(random() % (i % 4 == 0 ? 60 : 20));
        std::string mantissa;
        for (int d = 0; d < digits; ++d)
            mantissa += static_cast<char>('0' + random() % 10);
        const auto point = static_cast<std::size_t>(random() % (digits + 1));
        const int exponent = static_cast<int>(random() % 9800) - 4900;
        const std::string body
            = mantissa.substr(0, point) + "%" + mantissa.substr(point) + "E" + std::to_string(exponent);
        std::string ours = body, theirs = body;
        ours[point] = ',';
        theirs[point] = '.';
        const Extended expected = strtold_l(theirs.c_str(), nullptr, cLocale);
        const ParseOutcome outcome = parse(ours);
        if (std::isinf(expected)) {
            EXPECT_FALSE(outcome.value.has_value()) << ours;
        } else {
            ASSERT_TRUE(outcome.value.has_value()) << ours << ": " << outcome.message;
            ASSERT_EQ(bitsOf(*outcome.value), bitsOf(expected)) << ours;
        }
    }
    freelocale(cLocale);
}

TEST_F(NumberText, ConversionsLeaveTheFloatingPointStateAsTheyFoundIt)
{
    // Traps on for every fault and a single-precision, round-to-zero x87 unit: the conversions
    // neither trap nor raise a flag, and their results do not depend on these settings.
    const std::vector<std::string> texts = {"0,1", "1E4931", "1E-4999", "3E-4951", "1E300", "2,5E-2",
        "123456789012345678901234567890", "1E4932", "1E5000", "x"};
    const std::vector<Extended> values = {0.1L, 1.0L / 3, kLargest, kSmallestSubnormal, 1e-300L, 1e300L,
        std::numeric_limits<Extended>::infinity(), std::numeric_limits<Extended>::quiet_NaN()};

    auto run = [&] {
        std::vector<std::string> results;
        for (const std::string& text : texts) {
            try {
                const Extended value = ParseReal(text);
                const Bits bits = bitsOf(value);
                results.push_back(std::to_string(bits.signAndExponent) + ":" + std::to_string(bits.significand));
            } catch (const EConvertError& fault) {
                results.push_back(fault.message());
            }
        }
        for (const Extended value : values)
            results.push_back(FormatReal(value));
        return results;
    };
    const std::vector<std::string> reference = run();

    std::fenv_t saved;
    std::fegetenv(&saved);
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
    std::uint16_t control;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    const std::uint16_t harsh = static_cast<std::uint16_t>((control & ~0x0F00) | 0x0C00); // 24 bits, toward zero
    __asm__ volatile("fldcw %0" : : "m"(harsh));

    const std::vector<std::string> underHarshSettings = run();

    std::uint16_t after;
    __asm__ volatile("fnstcw %0" : "=m"(after));
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    std::fesetenv(&saved);

    EXPECT_EQ(underHarshSettings, reference);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(after, harsh);
    EXPECT_EQ(
        reference[0], std::to_string(bitsOf(0.1L).signAndExponent) + ":" + std::to_string(bitsOf(0.1L).significand));
}
