#pragma once
// The calculator on plain strings: the display and the three memory cells are strings, the cues are
// recorded, and a driver works it by named steps or by a line of keys.

#include "core/Calculator.h"
#include "core/TextField.h"
#include "tests/support/RecordingCues.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lorven::support {

// A text field that is a string, and that keeps every text written to it once recordWrites is set
// (the order of clearing and showing). start() sets a text without recording it.
class StringDisplay final : public TextField {
public:
    explicit StringDisplay(std::string text = {}) : text_(std::move(text)) { }
    std::string text() const override { return text_; }
    void setText(const std::string& text) override
    {
        text_ = text;
        if (recordWrites)
            written.push_back(text);
    }
    void start(const std::string& text) { text_ = text; }
    // The text without a copy.
    const std::string& held() const { return text_; }

    bool recordWrites = false;
    std::vector<std::string> written;

private:
    std::string text_;
};

class StringCalculator {
public:
    explicit StringCalculator(std::string shown = {}, const std::array<std::string, 3>& stored = {});
    StringCalculator(const StringCalculator&) = delete;
    StringCalculator& operator=(const StringCalculator&) = delete;

    // One step: digits, "," and "." are typed one by one; "+", "-", "*", "/", "^", "%" are the
    // operators, "=" evaluates, "C" clears; "sqrt", "sin", "cos", "tan", "cot", "arcsin", "arccos",
    // "arctan", "arccot", "!" (the factorial) and "sign" are the functions. Any other step is a
    // mistake in the test and throws std::invalid_argument.
    void press(std::string_view step);

    // A line of keys such as "12+3==": digits and "," are typed, "=" evaluates, "C" clears, spaces
    // are skipped and any other character is taken as an operator. Returns the shown texts after
    // each "=".
    std::vector<std::string> run(std::string_view keys);

    StringDisplay display;
    std::array<StringDisplay, 3> cells;
    RecordingCues cues;
    Calculator calculator;
};

} // namespace lorven::support
