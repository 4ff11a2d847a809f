// FormatReal: the layout of shown numbers, their digits (the exact value rounded once to 15 significant
// digits), and that they read back.
#include "tests/core/NumberTextTesting.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace lorven;
using namespace lorven::number_text_test;

namespace {

// The double of random bits, or nothing when they are an infinity or a NaN.
std::optional<double> randomDouble(std::mt19937_64& random)
{
    const std::uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

// The shown text worked out from a value's exact decimal digits, independently of FormatReal: the digits
// (without leading zeros, as many as the value has) and k with value = 0,digits × 10^k. The first 15
// digits are kept, and the rest rounds them up when it is half a unit or more.
std::string shownFromDigits(bool negative, std::string digits, long k)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return "0";
    std::string kept = digits.substr(0, 15);
    kept.append(15 - kept.size(), '0');
    if (digits.size() > 15 && digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i < 0) {
            kept = "1" + std::string(14, '0');
            ++k;
        } else {
            ++kept[i];
        }
    }
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();
    const long n = static_cast<long>(kept.size());
    std::string text = negative ? "-" : "";
    if (k >= 1 && k <= 15)
        text += n <= k ? kept + std::string(k - n, '0') : kept.substr(0, k) + "," + kept.substr(k);
    else if (k >= -3 && k <= 0)
        text += "0," + std::string(-k, '0') + kept;
    else
        text += kept.substr(0, 1) + (n > 1 ? "," + kept.substr(1) : "") + "E" + std::to_string(k - 1);
    return text;
}

// The exact decimal digits of a double from the C library (glibc prints every digit asked for exactly;
// 800 significant digits hold every double's whole expansion).
std::string shownFromTheCLibrary(double value)
{
    std::vector<char> buffer(1000);
    std::snprintf(buffer.data(), buffer.size(), "%.799e", value);
    std::string all(buffer.data());
    const bool negative = all[0] == '-';
    if (negative)
        all.erase(0, 1);
    const std::size_t e = all.find('e');
    const std::string digits = all.substr(0, 1) + all.substr(2, e - 2);
    const long k = std::strtol(all.c_str() + e + 1, nullptr, 10) + 1;
    if (digits.find_first_not_of('0') == std::string::npos)
        return "0";
    return shownFromDigits(negative, digits, k);
}

} // namespace

// ------------------------------------------------------------------------------------------------
// FormatReal

TEST_F(NumberText, FormatRealWorkedValues)
{
    struct Row {
        const char* what;
        Number value;
        const char* text;
    };
    const volatile double oneTenth = 0.1, twoTenths = 0.2;
    const Row rows[] = {
        {"15", 15, "15"},
        {"0.5", 0.5, "0,5"},
        {"1/3", fraction("1/3"), "0,333333333333333"},
        {"2/3", fraction("2/3"), "0,666666666666667"},
        {"the double 0.1 + 0.2", static_cast<double>(oneTenth + twoTenths), "0,3"},
        {"10,1 - 10", fraction("1/10"), "0,1"},
        {"123.45", fraction("2469/20"), "123,45"},
        {"-1.5", -1.5, "-1,5"},
        {"1024", 1024, "1024"},
        {"6227020800", 6227020800.0, "6227020800"},
        {"10^14", 1e14, "100000000000000"},
        {"999999999999999.9", fraction("9999999999999999/10"), "1E15"},
        {"10^15", 1e15, "1E15"},
        {"10^16", 1e16, "1E16"},
        {"123456789012345678", fraction("123456789012345678"), "1,23456789012346E17"},
        {"0.0001", fraction("1/10000"), "0,0001"},
        {"0.00015", fraction("15/100000"), "0,00015"},
        {"0.00001", fraction("1/100000"), "1E-5"},
        {"-2.5e-7", fraction("-25/100000000"), "-2,5E-7"},
        {"1.5e300", 1.5e300, "1,5E300"},
        {"largest double", DBL_MAX, "1,79769313486232E308"},
        {"smallest double", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {"0", 0, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(FormatReal(row.value), row.text);
    }
}

TEST_F(NumberText, FormatRealRoundsTheExactValueOnce)
{
    struct Row {
        Number value;
        const char* text;
    };
    const Row rows[] = {
        {1, "1"},
        {-1, "-1"},
        {100, "100"},
        {fraction("5/2"), "2,5"},
        {fraction("999999999999999"), "999999999999999"},
        {fraction("123456789012345"), "123456789012345"},
        {fraction("1234567890123456"), "1,23456789012346E15"},
        {fraction("123456789012345/10"), "12345678901234,5"},
        {fraction("1/1000"), "0,001"},
        {fraction("123456789012345678/1000000000000000000000"), "0,000123456789012346"},
        {fraction("9999999999999/100000000000000000"), "9,999999999999E-5"},
        {fraction("99999999999999995/1000000000000000000000"), "0,0001"}, // rounds up into the positional range
        {fraction("15/1000000"), "1,5E-5"},
        {Number(mpq_class(-15 * powerOfTen(299).exact())), "-1,5E300"},
        {powerOfTen(100), "1E100"},
        {powerOfTen(-100), "1E-100"},
        {powerOfTen(308), "1E308"},
        {powerOfTen(-10), "1E-10"},
        {powerOfTen(21), "1E21"},
        {fraction("7/10"), "0,7"},
        {powerOfTen(4931), "1E4931"},
        {powerOfTen(-4950), "1E-4950"},
        // One rounding of the exact value: a 16th digit 4 followed by nines rounds down, however close
        // the value is to the half (a double rounding through 18 digits went up here).
        {0x1.b67a9d65757e6p-6, "0,0267626320909001"}, // 0,026762632090900149994…
        {fraction("1234567890123454995"), "1,23456789012345E18"},
        {fraction("12345678901234549999999999999999999999/100000000000000000000000000000000000000"),
            "0,123456789012345"},
        {fraction("12345678901234550000000000000000000001/100000000000000000000000000000000000000"),
            "0,123456789012346"},
        // An exact half rounds away from zero.
        {fraction("1234567890123455"), "1,23456789012346E15"},
        {fraction("-1234567890123445"), "-1,23456789012345E15"},
        {fraction("9999999999999995/10000000000000000"), "1"},
        {fraction("-99999999999999949/100000000000000000"), "-0,999999999999999"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.value));
        EXPECT_EQ(FormatReal(row.value), row.text);
    }
}

TEST_F(NumberText, FormatRealAgreesWithTheCLibrarysExactDigits)
{
    // glibc's printf writes a double's exact decimal expansion; the 15-digit rounding and the layout
    // follow here independently of FormatReal's own code.
    std::mt19937_64 random(7);
    int checked = 0;
    for (int i = 0; i < 100000; ++i) {
        const std::optional<double> value = randomDouble(random);
        if (!value)
            continue;
        ASSERT_EQ(FormatReal(*value), shownFromTheCLibrary(*value)) << std::hexfloat << *value;
        ++checked;
    }
    EXPECT_GT(checked, 95000);
}

TEST_F(NumberText, FormatRealOfATypedTextRoundsItsDigits)
{
    // A typed text of up to 40 digits is shown as its own digits rounded to 15: the expected text is
    // worked out from the typed digits as a string.
    std::mt19937_64 random(11);
    for (int i = 0; i < 50000; ++i) {
        const int count = 1 + static_cast<int>(random() % 40);
        std::string digits(1, static_cast<char>('1' + random() % 9));
        for (int d = 1; d < count; ++d)
            digits += static_cast<char>('0' + random() % 10);
        const long k = static_cast<long>(random() % 80) - 40; // value = 0,digits × 10^k
        const bool negative = random() % 2 == 0;
        const std::string text = (negative ? "-0," : "0,") + digits + "E" + std::to_string(k);
        ASSERT_EQ(FormatReal(ParseReal(text)), shownFromDigits(negative, digits, k)) << text;
    }
}

TEST_F(NumberText, FormatRealReadsBackToTheSameText)
{
    // FormatReal(ParseReal(FormatReal(x))) == FormatReal(x) for doubles and for quotients of whole numbers.
    std::mt19937_64 random(2024);
    int checked = 0;
    for (int i = 0; i < 100000; ++i) {
        Number value;
        if (i % 2 == 0) {
            const std::optional<double> d = randomDouble(random);
            if (!d)
                continue;
            value = *d;
        } else {
            value = Number(mpq_class(mpz_class(static_cast<long>(random() % 100000000) - 50000000),
                mpz_class(static_cast<long>(1 + random() % 100000))));
        }
        const std::string shown = FormatReal(value);
        const ParseOutcome again = parse(shown);
        ASSERT_TRUE(again.value.has_value()) << shown << ": " << again.message;
        ASSERT_EQ(FormatReal(*again.value), shown) << value;
        ++checked;
    }
    EXPECT_GT(checked, 95000);
}

TEST_F(NumberText, FormatRealNeverShowsMoreThanFifteenDigits)
{
    std::mt19937_64 random(31);
    for (int i = 0; i < 50000; ++i) {
        const Number value(mpq_class(mpz_class(static_cast<long>(random() >> 1)) * (i % 3 ? 1 : -1),
            mpz_class(static_cast<long>(1 + (random() >> (random() % 64))))));
        const std::string text = FormatReal(value);
        const std::string mantissa = text.substr(0, text.find('E'));
        std::string digits;
        for (char c : mantissa)
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
                digits += c;
        ASSERT_LE(digits.size(), 15u) << text;
        if (mantissa.find(',') != std::string::npos) {
            ASSERT_NE(mantissa.back(), '0') << text << ": a trailing zero after the separator";
        }
        ASSERT_EQ(text.find('+'), std::string::npos) << text;
        ASSERT_NE(text.back(), ',') << text;
    }
}
