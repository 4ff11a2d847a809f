// The number text conversions: what each text gives, which texts fail and with which message, the
// layout of shown numbers, the decimal separator and where it comes from.
#include "core/NumberText.h"
#include "core/Faults.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace lorven;

namespace {

// The ten meaningful bytes of an x87 extended value. Comparing these instead of the numbers tells
// -0 from +0 and lets a NaN equal itself, neither of which == on the values does.
struct Bits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    bool operator==(const Bits&) const = default;
};

Bits bitsOf(Extended value)
{
    // An x87 extended lies in memory with its 64-bit significand first and the 16 bits of sign and
    // exponent after it. Any further bytes are padding; they are left out because they may differ
    // between equal values.
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof value);
    Bits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.signAndExponent, bytes + 8, 2);
    return bits;
}

Extended extendedOf(std::uint16_t signAndExponent, std::uint64_t significand)
{
    // The reverse of bitsOf. The array starts zeroed so that the padding is defined. Patterns that
    // arithmetic does not produce can be built this way, such as exponent 0x3FFF with the top
    // significand bit clear.
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A finite extended value of random bits: a random biased exponent below the infinities and a random
// significand with its leading bit as the format wants it (set, or clear for a subnormal).
enum class Sign { Positive, Negative, Random };
Extended randomExtended(std::mt19937_64& random, Sign sign = Sign::Positive)
{
    // The remainder runs from 0 to 0x7FFE, which leaves out 0x7FFF, the exponent of infinities and
    // NaNs. Bit 15 stays clear for the sign added below.
    const auto biased = static_cast<std::uint16_t>(random() % 0x7FFF);
    std::uint64_t significand = random();
    constexpr std::uint64_t leadingBit = std::uint64_t(1) << 63;
    // Unlike a double, an extended stores its leading bit. An exponent other than 0 with that bit
    // clear would be an invalid number, and exponent 0 with it clear is a subnormal or zero.
    significand = biased != 0 ? significand | leadingBit : significand & ~leadingBit;
    // Only Sign::Random draws a further number, so changing the sign mode of a caller also changes
    // all the values that follow from the same generator.
    const std::uint16_t signBit = sign == Sign::Negative ? 0x8000
        : sign == Sign::Random                           ? static_cast<std::uint16_t>(random() & 0x8000)
                                                         : 0;
    return extendedOf(static_cast<std::uint16_t>(biased | signBit), significand);
}

// The double of random bits, or nothing when they are an infinity or a NaN.
std::optional<Extended> randomDouble(std::mt19937_64& random)
{
    // All 64 bits are random, so about one draw in 2048 has the exponent of an infinity or a NaN
    // and gives nothing. Callers have to allow for these gaps when they count their checks.
    const std::uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (!std::isfinite(d))
        return std::nullopt;
    // Widening a double to Extended is exact, so the value keeps the coarser spacing of a double.
    return d;
}

std::string describe(Extended value)
{
    // The bits are shown beside the decimal form because two values can look alike in decimal and
    // still differ in sign of zero or in kind of NaN.
    const Bits bits = bitsOf(value);
    char text[96];
    std::snprintf(text, sizeof text, "%.21Lg [%04x %016llx]", value, bits.signAndExponent,
        static_cast<unsigned long long>(bits.significand));
    return text;
}

// ParseReal's value, or the message of its fault.
struct ParseOutcome {
    // Empty exactly when ParseReal threw; message is then the text of the fault, and otherwise it
    // is empty.
    std::optional<Extended> value;
    std::string message;
};

ParseOutcome parse(std::string_view text)
{
    // Catches EConvertError alone. Any other exception passes through and fails the test that
    // called this.
    try {
        return {ParseReal(text), {}};
    } catch (const EConvertError& fault) {
        return {std::nullopt, fault.message()};
    }
}

std::string realMessage(std::string_view text)
{
    // The text is copied by its length, so a NUL or outer spaces in it appear in the expected
    // message unchanged.
    return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string integerMessage(std::string_view text) { return "'" + std::string(text) + "' is not a valid integer value"; }

// Every test starts with the Russian separator and leaves the separator as it found it.
class NumberText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old separator has to be read before the new one is set, or TearDown would restore
        // the comma instead of what was there before.
        saved_ = DecimalSeparator();
        SetDecimalSeparator(",");
    }
    void TearDown() override { SetDecimalSeparator(saved_); }

private:
    std::string saved_;
};

// This value, about 1,19E4932, lies above the limit of 10^4932 at which ParseReal stops.
// FormatReal can therefore show it, but its text is not read back.
const Extended kLargest = std::numeric_limits<Extended>::max();
const Extended kSmallestNormal = std::numeric_limits<Extended>::min();
const Extended kSmallestSubnormal = std::numeric_limits<Extended>::denorm_min();

} // namespace

// ------------------------------------------------------------------------------------------------
// ParseReal

TEST_F(NumberText, ParseRealValues)
{
    struct Row {
        const char* text;
        Extended expected;
    };
    // Expected values are long double literals, rounded by the compiler. Above 2^64 =
    // 18446744073709551616 neighbouring values are 2 apart, so 2^64 + 1 is a tie and goes down to
    // 2^64, while 2^64 + 3 is a tie and goes up to 2^64 + 4, the even significand in each case. A
    // single 1 far behind the separator breaks the first tie and gives 2^64 + 2, so the reader may
    // not drop late digits before it rounds.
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
        // Compared bit by bit, because one step in the last place is already an error here.
        EXPECT_EQ(bitsOf(*outcome.value), bitsOf(row.expected))
            << describe(*outcome.value) << " expected " << describe(row.expected);
    }
}

TEST_F(NumberText, ParseRealGivesNegativeZeroForANegativeSignOnZero)
{
    // The sign survives in the value even when the number itself is rounded away, as in
    // "-1E-4951". FormatReal drops it again and shows a plain "0".
    for (const char* text : {"-0", "-,", "-0,000", "-0E5", " -00,0E-3 ", "-1E-4999", "-1E-4951"}) {
        SCOPED_TRACE(text);
        const ParseOutcome outcome = parse(text);
        ASSERT_TRUE(outcome.value.has_value()) << outcome.message;
        EXPECT_EQ(bitsOf(*outcome.value), bitsOf(-0.0L));
        EXPECT_TRUE(std::signbit(*outcome.value));
        EXPECT_EQ(FormatReal(*outcome.value), "0");
    }
    // The counterpart: without a minus sign the result must be +0, also for "1E-4999", which
    // becomes 0 only by underflow.
    for (const char* text : {"0", "+0", ",", "0E-9", "1E-4999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(bitsOf(ParseReal(text)), bitsOf(0.0L));
    }
}

TEST_F(NumberText, ParseRealRefusesTextsThatAreNotNumbers)
{
    // Some of these are valid elsewhere. "$10" and "0x10" are accepted by ParseInteger, and "INF"
    // and "NAN" are what FormatReal writes for an infinity and a NaN, yet ParseReal takes none of
    // them. "1.5" fails because the fixture has set the comma.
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
    // Two characters, the digit and a NUL. The reader must go by the length of the text and not
    // stop at the NUL, or this would pass as 1.
    const std::string withNul("1\0", 2);
    const ParseOutcome outcome = parse(withNul);
    EXPECT_FALSE(outcome.value.has_value());
    EXPECT_EQ(outcome.message, realMessage(withNul));
}

TEST_F(NumberText, ParseRealQuotesTheWholeTextUntrimmed)
{
    // Outer spaces are skipped in reading but must still show in the message, as in "  1.5 " and "
    // - ".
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
    // Two different limits meet here. Reading of the exponent ends at the digit that brings it to
    // 500 or more, so "1E-49999" stops at 4999 with a 9 left over and fails, while "1E-4990" is
    // read whole and underflows to 0. The second limit is 10^4932 for the finished value:
    // "10E4931" reaches it and is refused, although an extended could still hold that number.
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
            // The streamed part is evaluated only when the expectation fails, and then the
            // optional does hold a value.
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
    // Rounding happens once, from all the digits: 3000 threes must give the same bits as 1.0L / 3,
    // and 4000 sixes those of 2.0L / 3. The 4932 nines are closer to 1 than to the next lower
    // extended and become exactly 1. The rows with 4933 or more digits, counted from the first
    // digit that is not 0, are refused even where the exponent would make the value small.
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
        // Texts of up to about 105000 characters would swamp the output, so the trace shows the
        // start and the length.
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
    // The second row is 10^(499 - 10000001) with a minus sign: far below the smallest subnormal,
    // so it becomes 0 and keeps its sign. In the rows with leading zeros the cost may grow with
    // the length, but N stays a single digit. A text of spaces only has no mantissa and is refused
    // after all of it has been skipped.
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
            // A plain comparison with a short note; a failed EXPECT_EQ would print both
            // ten-million-character strings.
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
        // One digit before the point and 20 after it make 21. The exponent rule does not get in
        // the way: four-digit exponents here run up to 4951 in size, and 495 is still below 500,
        // so the fourth digit is read. The "+" and the leading 0 of an exponent such as "e+05" are
        // accepted as well.
        std::snprintf(text, sizeof text, "%.20Le", value);
        for (char& c : text)
            if (c == '.')
                c = ',';
        const ParseOutcome outcome = parse(text);
        // The highest binary exponent also covers values from 10^4932 to the largest extended.
        // Those must be refused and still count as checked.
        if (std::fabs(value) >= 1e4932L) { // numbers stop at 10^4932
            ASSERT_FALSE(outcome.value.has_value()) << text;
            ++checked;
            continue;
        }
        ASSERT_TRUE(outcome.value.has_value()) << outcome.message;
        ASSERT_EQ(bitsOf(*outcome.value), bitsOf(value)) << text << " gave " << describe(*outcome.value);
        ++checked;
    }
    // Every pass of the loop either counts or ends the test, so the total is exact.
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
        // Runs from -4900 to 4899. The first three digits of any four-digit exponent in that range
        // stay below 500, so it is read whole, as strtold reads it.
        const int exponent = static_cast<int>(random() % 9800) - 4900;
        // The "%" holds the place of the separator, one character wide, so both texts can be
        // finished by writing at the same index. Since point may be 0 or digits, the separator can
        // also stand first or last.
        const std::string body
            = mantissa.substr(0, point) + "%" + mantissa.substr(point) + "E" + std::to_string(exponent);
        std::string ours = body, theirs = body;
        ours[point] = ',';
        theirs[point] = '.';
        // strtold_l takes its locale as an argument, so the "." is read as the separator whatever
        // locale the process has.
        const Extended expected = strtold_l(theirs.c_str(), nullptr, cLocale);
        const ParseOutcome outcome = parse(ours);
        // Where the C library overflows to infinity, ParseReal has no infinity to offer and must
        // refuse the text.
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

    // Parsed values are turned into the decimal text of their bits, so both runs compare as
    // strings without floating-point arithmetic. A fault is recorded by its message, which means a
    // text must also fail in the same way under both settings.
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
    // Order matters: with a flag left over from earlier work, enabling the traps would make the
    // next x87 instruction fault for something the conversions did not do.
    std::feclearexcept(FE_ALL_EXCEPT);
    // With the inexact trap on, even a division such as 1/3 in floating point would raise SIGFPE.
    // A conversion that computed that way would end the process here rather than fail an
    // expectation.
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
    std::uint16_t control;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    // 0x0F00 covers the two precision bits and the two rounding bits of the x87 control word.
    // Precision 00 means 24 bits and rounding 11 means toward zero, hence 0x0C00. The remaining
    // bits, among them the traps just enabled, are kept.
    const std::uint16_t harsh = static_cast<std::uint16_t>((control & ~0x0F00) | 0x0C00); // 24 bits, toward zero
    __asm__ volatile("fldcw %0" : : "m"(harsh));

    const std::vector<std::string> underHarshSettings = run();

    // Read back to show that the conversions did not leave a changed control word behind. This and
    // the flags have to be taken before fesetenv replaces them.
    std::uint16_t after;
    __asm__ volatile("fnstcw %0" : "=m"(after));
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    std::fesetenv(&saved);

    EXPECT_EQ(underHarshSettings, reference);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(after, harsh);
    // Checks the reference itself against the compiler's 0.1L, since the comparison of the two
    // runs says nothing about whether both are right.
    EXPECT_EQ(
        reference[0], std::to_string(bitsOf(0.1L).signAndExponent) + ":" + std::to_string(bitsOf(0.1L).significand));
}

// ------------------------------------------------------------------------------------------------
// FormatReal

TEST_F(NumberText, FormatRealWorkedValues)
{
    struct Row {
        const char* what;
        Extended value;
        const char* text;
    };
    // volatile keeps the compiler from working out the sums and quotients in advance, so they are
    // computed at run time. The casts to double in the table drop any extra precision before the
    // result is widened again.
    const volatile double oneTenth = 0.1, twoTenths = 0.2, one = 1, three = 3, two = 2;
    // Fifteen digits hide the noise of a double: 0.1 + 0.2 is 0.30000000000000004 and shows as
    // 0,3. Up to 15 digits before the separator are written out, so 10^14 is positional and 10^15
    // becomes "1E15". On the small side 0.0001 is the last power of ten in full, and 0.00001 turns
    // into "1E-5".
    const Row rows[] = {
        {"15", 15, "15"},
        {"0.5", 0.5, "0,5"},
        {"1/3", static_cast<double>(one / three), "0,333333333333333"},
        {"2/3", static_cast<double>(two / three), "0,666666666666667"},
        {"1/3 extended", 1.0L / 3, "0,333333333333333"},
        {"0.1 + 0.2", static_cast<double>(oneTenth + twoTenths), "0,3"},
        {"123.45", 123.45, "123,45"},
        {"-1.5", -1.5, "-1,5"},
        {"1024", 1024, "1024"},
        {"6227020800", 6227020800.0, "6227020800"},
        {"10^14", 1e14, "100000000000000"},
        {"999999999999999.9", 999999999999999.9, "1E15"},
        {"10^15", 1e15, "1E15"},
        {"10^16", 1e16, "1E16"},
        {"123456789012345678", 123456789012345678.0, "1,23456789012346E17"},
        {"0.0001", 0.0001, "0,0001"},
        {"0.00015", 0.00015, "0,00015"},
        {"0.00001", 0.00001, "1E-5"},
        {"-2.5e-7", -2.5e-7, "-2,5E-7"},
        {"1.5e300", 1.5e300, "1,5E300"},
        {"largest double", DBL_MAX, "1,79769313486232E308"},
        {"smallest double", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {"0", 0.0, "0"},
        {"-0", -0.0, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(FormatReal(row.value), row.text);
    }
}

TEST_F(NumberText, FormatRealLayout)
{
    struct Row {
        Extended value;
        const char* text;
    };
    // Rounding goes first to 18 digits, ties to even, and then to 15, with a 5 going up.
    // 1234567890123454995 is a tie at the 18th digit: ...499|5 goes to ...500, and the cut then
    // rounds ...345|500 up to ...346. For 1234567890123454985 the even ...498 stays, and the cut
    // gives ...345. The layout is chosen after rounding, so 0.000099999999999999995 is shown as
    // "0,0001". A NaN shows no sign, while an infinity does.
    const Row rows[] = {
        {1, "1"},
        {-1, "-1"},
        {100, "100"},
        {2.5, "2,5"},
        {999999999999999.0, "999999999999999"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {12345678901234.5, "12345678901234,5"},
        {0.001, "0,001"},
        {0.000123456789012345678, "0,000123456789012346"},
        {0.00009999999999999, "9,999999999999E-5"},
        {0.000099999999999999995, "0,0001"}, // rounds up into the positional range
        {1.5e-5, "1,5E-5"},
        {-1.5e300, "-1,5E300"},
        {1e100, "1E100"},
        {1e-100, "1E-100"},
        {1e308, "1E308"},
        {1e-10, "1E-10"},
        {1e21, "1E21"},
        {0.1, "0,1"},
        {0.7, "0,7"},
        {1e23, "1E23"},
        // The 18-digit form ends in ...500 although the value lies below the 15-digit tie: the
        // second rounding goes up (0x1.b67a9d65757e6p-6 is 0,026762632090900149994...).
        {0x1.b67a9d65757e6p-6, "0,0267626320909002"},
        {0x1.49cde5cc05fd7p+8, "329,804287673438"},
        {0x1.20e30d5597eddp+69, "6,66127890045085E20"},
        // Exact ties at the 18th digit go to the even digit before the 15-digit cut.
        {1234567890123454995.0L, "1,23456789012346E18"},
        {1234567890123454985.0L, "1,23456789012345E18"},
        {123456789012345499.5L, "1,23456789012346E17"},
        {123456789012345498.5L, "1,23456789012345E17"},
        {kLargest, "1,18973149535723E4932"},
        {-kLargest, "-1,18973149535723E4932"},
        {kSmallestNormal, "3,36210314311209E-4932"},
        {kSmallestSubnormal, "3,64519953188247E-4951"},
        {1e4931L, "1E4931"},
        {1e-4940L, "9,99999999996053E-4941"}, // a subnormal: 35 significant bits,
        {std::numeric_limits<Extended>::infinity(), "INF"},
        {-std::numeric_limits<Extended>::infinity(), "-INF"},
        {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
        {extendedOf(0x3FFF, 0x4000000000000000ull), "NAN"}, // an unnormal
        {-0.0L, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(describe(row.value));
        EXPECT_EQ(FormatReal(row.value), row.text);
    }
}

TEST_F(NumberText, FormatRealAgreesWithTheCLibrarysExactDigits)
{
    // glibc's printf writes the 18 significant digits exactly, ties to even; the 15-digit cut and
    // the layout follow here independently of FormatReal's own code.
    auto expected = [](Extended value) {
        char buffer[64];
        // One digit before the point and 17 after it are the 18 digits of the first rounding.
        std::snprintf(buffer, sizeof buffer, "%.17Le", value);
        std::string all(buffer);
        const bool negative = all[0] == '-';
        if (negative)
            all.erase(0, 1);
        // Joins the digit before the point with the 17 behind it, skipping index 1 where the point
        // stands.
        std::string digits = all.substr(0, 1) + all.substr(2, 17);
        // k is the number of digits before the separator: 123.45 prints as 1.2345...e+02, so k =
        // 3. It is 0 or less when the value is below 0.1 or just starts after the separator.
        long k = std::strtol(all.c_str() + all.find('e') + 1, nullptr, 10) + 1;
        if (std::stoll(digits) == 0)
            return std::string("0");
        // Keeps 15 of the 18 digits and lets the 16th alone decide. That is rounding half up on
        // the already rounded digits, not on the exact value.
        long long kept = std::stoll(digits.substr(0, 15));
        if (digits[15] >= '5')
            ++kept;
        // A carry through all nines gives a 16th digit. For 999999999999999.9 kept becomes 10^15;
        // it is set back to 10^14 and k goes from 15 to 16, which leads to the exponent form
        // "1E15".
        if (kept == 1000000000000000LL) {
            kept = 100000000000000LL;
            ++k;
        }
        std::string d = std::to_string(kept);
        while (d.size() > 1 && d.back() == '0')
            d.pop_back();
        const long n = static_cast<long>(d.size());
        std::string text = negative ? "-" : "";
        // Three layouts follow from k. For 100 the digits are "1" and k = 3, so two zeros are
        // added; for 2.5 they are "25" and k = 1, giving "2,5". For 0.0001 k is -3, which puts
        // three zeros behind "0,". One step lower, k = -4 falls to the exponent form with exponent
        // k - 1 = -5.
        if (k >= 1 && k <= 15)
            text += n <= k ? d + std::string(k - n, '0') : d.substr(0, k) + "," + d.substr(k);
        else if (k >= -3 && k <= 0)
            text += "0," + std::string(-k, '0') + d;
        else
            text += d.substr(0, 1) + (n > 1 ? "," + d.substr(1) : "") + "E" + std::to_string(k - 1);
        return text;
    };
    std::mt19937_64 random(7);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        Extended value;
        if (i % 2 == 0) {
            const std::optional<Extended> d = randomDouble(random);
            if (!d)
                continue;
            value = *d;
        } else {
            value = randomExtended(random);
        }
        ASSERT_EQ(FormatReal(value), expected(value)) << describe(value);
        ++checked;
    }
    // Only the doubles can be skipped, on average about 49 of their 100000. The bound makes sure
    // the loop did not pass by checking next to nothing.
    EXPECT_GT(checked, 190000);
}

TEST_F(NumberText, FormatRealReadsBackToTheSameText)
{
    // FormatReal(ParseReal(FormatReal(x))) == FormatReal(x) for doubles and extended values.
    std::mt19937_64 random(2024);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        Extended value;
        if (i % 3 == 0) {
            const std::optional<Extended> d = randomDouble(random);
            if (!d)
                continue;
            value = *d;
        } else if (i % 3 == 1) {
            value = randomExtended(random, Sign::Random);
        } else {
            // Quotients of a whole number below 10^8 and a divisor from 1 to 1000 give numbers of
            // everyday size, which random bits rarely do.
            value = static_cast<double>(random() % 100000000) / static_cast<double>(1 + random() % 1000);
        }
        const std::string shown = FormatReal(value);
        const ParseOutcome again = parse(shown);
        ASSERT_TRUE(again.value.has_value()) << shown << ": " << again.message;
        // Texts are compared and not values, because 15 digits do not identify an extended. What
        // has to be stable is the shown form.
        ASSERT_EQ(FormatReal(*again.value), shown) << describe(value);
        ++checked;
    }
    EXPECT_GT(checked, 190000);
}

TEST_F(NumberText, FormatRealNeverShowsMoreThanFifteenDigits)
{
    std::mt19937_64 random(31);
    for (int i = 0; i < 100000; ++i) {
        const auto biased = static_cast<std::uint16_t>(random() % 0x7FFF);
        const Extended value = extendedOf(biased, random() | (std::uint64_t(1) << 63));
        const std::string text = FormatReal(value);
        // Without an "E" find returns npos and the whole text is taken as the mantissa.
        const std::string mantissa = text.substr(0, text.find('E'));
        // Collects the significant digits only: zeros are skipped until another digit has been
        // seen, so "0,000123" counts as three.
        std::string digits;
        for (char c : mantissa)
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
                digits += c;
        ASSERT_LE(digits.size(), 15u) << text;
        // Zeros at the end are wrong only behind a separator; in "100" they belong to the number.
        if (mantissa.find(',') != std::string::npos) {
            ASSERT_NE(mantissa.back(), '0') << text << ": a trailing zero after the separator";
        }
        // An exponent above 0 is written bare, as in "1E15", so a plus sign has no place in the
        // text.
        ASSERT_EQ(text.find('+'), std::string::npos) << text;
        ASSERT_NE(text.back(), ',') << text;
    }
}

// ------------------------------------------------------------------------------------------------
// The decimal separator

TEST_F(NumberText, PointSeparatorRefusesTheCommaAndWritesThePoint)
{
    SetDecimalSeparator(".");
    EXPECT_EQ(DecimalSeparator(), ".");
    EXPECT_EQ(parse("1,5").message, realMessage("1,5"));
    EXPECT_EQ(bitsOf(ParseReal("1.5")), bitsOf(1.5L));
    EXPECT_EQ(bitsOf(ParseReal(".5")), bitsOf(0.5L));
    // A separator with no digits is 0, and the minus sign in front of it makes it -0.
    EXPECT_EQ(bitsOf(ParseReal("-.")), bitsOf(-0.0L));
    EXPECT_EQ(FormatReal(1.5L), "1.5");
    EXPECT_EQ(FormatReal(-2.5e-7L), "-2.5E-7");
    EXPECT_EQ(FormatReal(0.0001L), "0.0001");

    SetDecimalSeparator(",");
    EXPECT_EQ(parse("1.5").message, realMessage("1.5"));
    EXPECT_EQ(FormatReal(1.5L), "1,5");
}

TEST_F(NumberText, SeparatorOfSeveralBytesIsOneCharacter)
{
    const std::string arabic = "\xD9\xAB"; // ARABIC DECIMAL SEPARATOR, two bytes in UTF-8
    SetDecimalSeparator(arabic);
    EXPECT_EQ(DecimalSeparator(), arabic);
    EXPECT_EQ(bitsOf(ParseReal("1" + arabic + "5")), bitsOf(1.5L));
    EXPECT_EQ(bitsOf(ParseReal(arabic)), bitsOf(0.0L));
    EXPECT_FALSE(parse("1,5").value.has_value());
    EXPECT_FALSE(parse("1\xD9").value.has_value()); // half of the separator
    EXPECT_EQ(FormatReal(1.5L), "1" + arabic + "5");
    // With a single significant digit before it, the two-byte separator must come out whole in the
    // exponent form as well.
    EXPECT_EQ(FormatReal(1.25e-20L), "1" + arabic + "25E-20");
}

TEST_F(NumberText, SeparatorFromSymbolTakesOneCharacterOnly)
{
    struct Row {
        std::string symbol;
        std::string separator;
    };
    // The malformed entries differ in kind: a missing second byte, a form longer than needed, a
    // code point reserved for surrogates, one past the end of Unicode, and bytes that cannot start
    // a character. Two good characters, as in ", ", are refused just the same, and each refusal
    // gives ".".
    const std::vector<Row> rows = {
        {",", ","}, {".", "."}, {"\xD9\xAB", "\xD9\xAB"}, // U+066B, two bytes
        {"\xE2\x80\x99", "\xE2\x80\x99"}, // U+2019, three bytes
        {"\xF0\x9F\x99\x82", "\xF0\x9F\x99\x82"}, {"", "."}, {",,", "."}, {"ab", "."}, {", ", "."},
        {"\xD9", "."}, // cut short
        {"\xC0\xAC", "."}, // overlong ","
        {"\xED\xA0\x80", "."}, // a surrogate
        {"\xF4\x90\x80\x80", "."}, // beyond U+10FFFF
        {"\xFF", "."}, {"\xAC", "."}, // a lone byte of an 8-bit code page
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.symbol);
        EXPECT_EQ(SeparatorFromSymbol(row.symbol), row.separator);
        SetDecimalSeparator(row.symbol);
        EXPECT_EQ(DecimalSeparator(), row.separator);
    }
}

namespace {

// Sets LC_ALL, LC_NUMERIC and LANG for one test and puts them back afterwards.
class RegionalSettings : public NumberText {
protected:
    void SetUp() override
    {
        // Runs before the environment is touched, so the fixture below has saved the separator
        // that was in force before the test.
        NumberText::SetUp();
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Owns a copy, since the text behind getenv may change once the environment is
            // modified. An unset variable is kept as nullopt, so that TearDown removes it again
            // instead of setting it to an empty text.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
        // Needed for the test that switches the process locale; later tests print with snprintf
        // and expect a "." from it.
        std::setlocale(LC_ALL, "C");
        NumberText::TearDown();
    }

    static bool installed(const char* name)
    {
        // Tries to build the locale without making it current. A null result means it is missing,
        // and the caller then skips its test.
        locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
        if (!locale)
            return false;
        freelocale(locale);
        return true;
    }

    // Listed from the strongest to the weakest. saved_ and the values array further down use the
    // same indexes.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

private:
    // One entry per name in kNames, filled by SetUp. The separator saved by the base class is a
    // separate, private member of the same name.
    std::vector<std::optional<std::string>> saved_;
};

} // namespace

TEST_F(RegionalSettings, ReadDecimalSeparatorFollowsTheEnvironment)
{
    for (const char* needed : {"ru_RU.UTF-8", "en_US.UTF-8"})
        if (!installed(needed))
            GTEST_SKIP() << "the locale " << needed << " is not installed (generate it with locale-gen)";

    struct Row {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        const char* separator;
    };
    // Only the strongest variable that is set is looked at. With LC_NUMERIC naming an uninstalled
    // locale the answer is ".", and LANG=ru_RU.UTF-8 is not tried as a second choice.
    const Row rows[] = {
        {"ru_RU.UTF-8", nullptr, nullptr, ","},
        {"en_US.UTF-8", nullptr, nullptr, "."},
        {"C", nullptr, nullptr, "."},
        {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", "."}, // LC_ALL wins
        {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", ","}, // then LC_NUMERIC
        {nullptr, "en_US.UTF-8", "ru_RU.UTF-8", "."},
        {nullptr, nullptr, "ru_RU.UTF-8", ","}, // then LANG
        {nullptr, nullptr, nullptr, "."},
        {"xx_NOWHERE.UTF-8", nullptr, nullptr, "."}, // not installed: unreadable
        {nullptr, "xx_NOWHERE.UTF-8", "ru_RU.UTF-8", "."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("LC_ALL=") + (row.lcAll ? row.lcAll : "-")
            + " LC_NUMERIC=" + (row.lcNumeric ? row.lcNumeric : "-") + " LANG=" + (row.lang ? row.lang : "-"));
        const char* values[] = {row.lcAll, row.lcNumeric, row.lang};
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (values[i])
                setenv(kNames[i], values[i], 1);
            else
                unsetenv(kNames[i]);
        }
        SetDecimalSeparator(*row.separator == ',' ? "." : ","); // the opposite, to see it change
        // Both the returned separator and the stored one are checked, since the function has to do
        // both: report what it found and put it into force.
        EXPECT_EQ(ReadDecimalSeparator(), row.separator);
        EXPECT_EQ(DecimalSeparator(), row.separator);
    }
}

TEST_F(RegionalSettings, ReadSeparatorGovernsBothRealConversions)
{
    if (!installed("ru_RU.UTF-8"))
        GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed (generate it with locale-gen)";
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    // Takes the separator from the variable set just above; ParseReal and FormatReal then work
    // with the stored one and both use the comma.
    ReadDecimalSeparator();
    EXPECT_EQ(bitsOf(ParseReal("1,5")), bitsOf(1.5L));
    EXPECT_FALSE(parse("1.5").value.has_value());
    EXPECT_EQ(FormatReal(0.25L), "0,25");

    setenv("LC_ALL", "en_US.UTF-8", 1);
    ReadDecimalSeparator();
    EXPECT_EQ(bitsOf(ParseReal("1.5")), bitsOf(1.5L));
    EXPECT_EQ(parse("1,5").message, realMessage("1,5"));
    EXPECT_EQ(FormatReal(0.25L), "0.25");
}

TEST_F(RegionalSettings, TheProcessLocaleDoesNotChangeTheConversions)
{
    // A GUI program switches the C library to the user's locale at start-up; under ru_RU the C
    // library itself reads and writes ",". The conversions go by their own separator only.
    if (!installed("ru_RU.UTF-8"))
        GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed (generate it with locale-gen)";
    ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr);
    // Set against the locale on purpose: the C library would now read and write a comma, so these
    // expectations hold only if the conversions ignore it.
    SetDecimalSeparator(".");
    EXPECT_EQ(bitsOf(ParseReal("2.5E-2")), bitsOf(0.025L));
    EXPECT_FALSE(parse("2,5").value.has_value());
    EXPECT_EQ(FormatReal(1.5e300L), "1.5E300");
    EXPECT_EQ(FormatReal(0.1L), "0.1");
    SetDecimalSeparator(",");
    EXPECT_EQ(FormatReal(-2.5e-7L), "-2,5E-7");
}

// ------------------------------------------------------------------------------------------------
// Whole numbers

TEST_F(NumberText, ParseIntegerValues)
{
    struct Row {
        const char* text;
        std::int32_t expected;
    };
    // Hexadecimal texts, marked by "$", "x" or "0x", are taken as 32-bit patterns: $FFFFFFFF is
    // 4294967295, which wraps to -1, and its negation wraps to 1. Negating $80000000 gives the
    // same pattern again, so both signs yield INT32_MIN. Decimal texts do not wrap and have to lie
    // in the signed range. Leading zeros do not count toward the size in either form.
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
        // The fault is caught per row and reported without ending the test, so the remaining rows
        // are still checked.
        try {
            EXPECT_EQ(ParseInteger(row.text), row.expected);
        } catch (const EConvertError& fault) {
            ADD_FAILURE() << fault.message();
        }
    }
}

TEST_F(NumberText, ParseIntegerRefusesTextsThatAreNotWholeNumbers)
{
    // Spaces are skipped only before the number, so "5 " fails here although ParseReal would take
    // it. The sign stands before the prefix, as in "-$FF" but not "$-5", and a prefix needs at
    // least one digit after it. $100000000 needs 33 bits and is refused, not cut down to 32.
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
            // Reached only when nothing was thrown, so a returned value is itself the failure.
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
        // INT32_MIN is the delicate case: its digits without the sign, 2147483648, do not fit in
        // an int32_t, so both directions must handle them together with the minus.
        EXPECT_EQ(ParseInteger(FormatInteger(row.value)), row.value);
    }
}
