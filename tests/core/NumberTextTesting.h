#pragma once
// What the number text tests share: exact numbers written as fractions, ParseReal's outcome, the fault
// messages, and the fixture that starts every test with the Russian separator.
#include "core/Faults.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace lorven::number_text_test {

// A number written as a fraction or a whole number: "101/10", "-7/2", "1000".
inline Number fraction(const char* text) { return Number(mpq_class(text)); }

// 10^exponent, exactly, for either sign of the exponent.
inline Number powerOfTen(long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? Number(mpq_class(mpz_class(1), power)) : Number(mpq_class(power));
}

// ParseReal's value, or the message of its fault.
struct ParseOutcome {
    std::optional<Number> value;
    std::string message;
};

inline ParseOutcome parse(std::string_view text)
{
    try {
        return {ParseReal(text), {}};
    } catch (const EConvertError& fault) {
        return {std::nullopt, fault.message()};
    }
}

inline std::string realMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// A short description of a long text for a failure message.
inline std::string shortened(const std::string& text)
{
    return text.size() <= 60 ? text : text.substr(0, 40) + "... (" + std::to_string(text.size()) + " characters)";
}

// Every test starts with the Russian separator and leaves the separator as it found it.
class NumberText : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = DecimalSeparator();
        SetDecimalSeparator(",");
    }
    void TearDown() override { SetDecimalSeparator(saved_); }

private:
    std::string saved_;
};

} // namespace lorven::number_text_test
