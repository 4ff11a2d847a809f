// The decimal separator and where it comes from: the regional settings of the environment.
#include "tests/core/NumberTextTesting.h"

using namespace lorven;
using namespace lorven::number_text_test;

// ------------------------------------------------------------------------------------------------
// The decimal separator

TEST_F(NumberText, PointSeparatorRefusesTheCommaAndWritesThePoint)
{
    SetDecimalSeparator(".");
    EXPECT_EQ(DecimalSeparator(), ".");
    EXPECT_EQ(parse("1,5").message, realMessage("1,5"));
    EXPECT_EQ(ParseReal("1.5"), Number(1.5));
    EXPECT_EQ(ParseReal(".5"), Number(0.5));
    EXPECT_EQ(ParseReal("-."), Number(0));
    EXPECT_EQ(FormatReal(Number(1.5)), "1.5");
    // 1/4000000 is 0.00000025, too small for the positional form, so the separator is also checked
    // inside an exponent form. 1/10000 on the next line is still written out in full.
    EXPECT_EQ(FormatReal(fraction("-1/4000000")), "-2.5E-7");
    EXPECT_EQ(FormatReal(fraction("1/10000")), "0.0001");

    SetDecimalSeparator(",");
    EXPECT_EQ(parse("1.5").message, realMessage("1.5"));
    EXPECT_EQ(FormatReal(Number(1.5)), "1,5");
}

TEST_F(NumberText, SeparatorOfSeveralBytesIsOneCharacter)
{
    const std::string arabic = "\xD9\xAB"; // ARABIC DECIMAL SEPARATOR, two bytes in UTF-8
    SetDecimalSeparator(arabic);
    EXPECT_EQ(DecimalSeparator(), arabic);
    EXPECT_EQ(ParseReal("1" + arabic + "5"), Number(1.5));
    EXPECT_EQ(ParseReal(arabic), Number(0));
    EXPECT_FALSE(parse("1,5").value.has_value());
    // The separator has to match as a whole; its first byte alone is a stray character after the
    // 1.
    EXPECT_FALSE(parse("1\xD9").value.has_value()); // half of the separator
    EXPECT_EQ(FormatReal(Number(1.5)), "1" + arabic + "5");
    EXPECT_EQ(FormatReal(fraction("1/80000000000000000000")), "1" + arabic + "25E-20");
}

TEST_F(NumberText, SeparatorFromSymbolTakesOneCharacterOnly)
{
    struct Row {
        std::string symbol;
        std::string separator;
    };
    // A symbol is taken over only if it is exactly one well-formed UTF-8 character, of one to four
    // bytes. Everything else, the empty symbol included, falls back to ".". SetDecimalSeparator is
    // held to the same rule below, so setting ",," leaves "." in force.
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
        // The base class goes first here and last in TearDown, so its separator is saved before
        // this class changes anything and restored after the environment is back.
        NumberText::SetUp();
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because the pointer from getenv need not survive a later setenv
            // or unsetenv. An empty optional means the variable was not set, which is different
            // from being set to an empty text.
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
        // Undoes the setlocale of the process locale test, even when that test stops early at a
        // failed assertion.
        std::setlocale(LC_ALL, "C");
        NumberText::TearDown();
    }

    static bool installed(const char* name)
    {
        // newlocale builds a separate locale object and leaves the process locale alone, so asking
        // has no side effect. It returns null for a locale the system does not have.
        locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
        if (!locale)
            return false;
        freelocale(locale);
        return true;
    }

    // The order matters: saved_ and the values array in the environment test are matched to these
    // names by index.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

private:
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
    // A null entry means the variable is unset. The first variable that is set decides, even if
    // its locale cannot be loaded: the last row gives "." although LANG names a locale with a
    // comma.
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
        EXPECT_EQ(ReadDecimalSeparator(), row.separator);
        EXPECT_EQ(DecimalSeparator(), row.separator);
    }
}

TEST_F(RegionalSettings, ReadSeparatorGovernsBothRealConversions)
{
    // Only ru_RU needs to be present. Without en_US the second half would still get ".", the same
    // result as for a locale that is not installed.
    if (!installed("ru_RU.UTF-8"))
        GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed (generate it with locale-gen)";
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    ReadDecimalSeparator();
    EXPECT_EQ(ParseReal("1,5"), Number(1.5));
    EXPECT_FALSE(parse("1.5").value.has_value());
    EXPECT_EQ(FormatReal(Number(0.25)), "0,25");

    setenv("LC_ALL", "en_US.UTF-8", 1);
    // Changing the variable is not enough for this test; this call reads the environment again and
    // replaces the comma stored by the earlier one.
    ReadDecimalSeparator();
    EXPECT_EQ(ParseReal("1.5"), Number(1.5));
    EXPECT_EQ(parse("1,5").message, realMessage("1,5"));
    EXPECT_EQ(FormatReal(Number(0.25)), "0.25");
}

TEST_F(RegionalSettings, TheProcessLocaleDoesNotChangeTheConversions)
{
    // A GUI program switches the C library to the user's locale at start-up; under ru_RU the C
    // library itself reads and writes ",". The conversions go by their own separator only.
    if (!installed("ru_RU.UTF-8"))
        GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed (generate it with locale-gen)";
    ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr);
    // Deliberately the opposite of what the C library now uses, so a conversion that went through
    // printf or strtod would show up as a comma or a refused point.
    SetDecimalSeparator(".");
    EXPECT_EQ(ParseReal("2.5E-2"), fraction("1/40"));
    EXPECT_FALSE(parse("2,5").value.has_value());
    EXPECT_EQ(FormatReal(Number(1.5e300)), "1.5E300");
    EXPECT_EQ(FormatReal(fraction("1/10")), "0.1");
    SetDecimalSeparator(",");
    EXPECT_EQ(FormatReal(fraction("-1/4000000")), "-2,5E-7");
}
