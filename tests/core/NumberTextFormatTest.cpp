// FormatReal: the layout of shown numbers, their digits, and that they read back.
#include "tests/core/NumberTextTesting.h"

using namespace lorven;
using namespace lorven::number_text_test;

namespace {

// The double of random bits, or nothing when they are an infinity or a NaN.
std::optional<Extended> randomDouble(std::mt19937_64& random)
{
    const std::uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

// ------------------------------------------------------------------------------------------------
// FormatReal

TEST_F(NumberText, FormatRealWorkedValues)
{
    struct Row {
        const char* what;
        Extended value;
        const char* text;
    };
    const volatile double oneTenth = 0.1, twoTenths = 0.2, one = 1, three = 3, two = 2;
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
        std::snprintf(buffer, sizeof buffer, "%.17Le", value);
        std::string all(buffer);
        const bool negative = all[0] == '-';
        if (negative)
            all.erase(0, 1);
        std::string digits = all.substr(0, 1) + all.substr(2, 17);
        long k = std::strtol(all.c_str() + all.find('e') + 1, nullptr, 10) + 1;
        if (std::stoll(digits) == 0)
            return std::string("0");
        long long kept = std::stoll(digits.substr(0, 15));
        if (digits[15] >= '5')
            ++kept;
        if (kept == 1000000000000000LL) {
            kept = 100000000000000LL;
            ++k;
        }
        std::string d = std::to_string(kept);
        while (d.size() > 1 && d.back() == '0')
            d.pop_back();
        const long n = static_cast<long>(d.size());
        std::string text = negative ? "-" : "";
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
            value = static_cast<double>(random() % 100000000) / static_cast<double>(1 + random() % 1000);
        }
        const std::string shown = FormatReal(value);
        const ParseOutcome again = parse(shown);
        ASSERT_TRUE(again.value.has_value()) << shown << ": " << again.message;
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
