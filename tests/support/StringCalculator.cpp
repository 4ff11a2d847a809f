#include "tests/support/StringCalculator.h"

#include <stdexcept>
#include <utility>

namespace lorven::support {

StringCalculator::StringCalculator(std::string shown, const std::array<std::string, 3>& stored)
    : display(std::move(shown)), cells{StringDisplay(stored[0]), StringDisplay(stored[1]), StringDisplay(stored[2])},
      calculator(display, {&cells[0], &cells[1], &cells[2]}, cues)
{
}

void StringCalculator::press(std::string_view step)
{
    using Command = void (Calculator::*)();
    static const std::pair<std::string_view, Command> commands[] = {
        {"=", &Calculator::evaluate},
        {"C", &Calculator::clear},
        {"sqrt", &Calculator::squareRoot},
        {"sin", &Calculator::sine},
        {"cos", &Calculator::cosine},
        {"tan", &Calculator::tangent},
        {"cot", &Calculator::cotangent},
        {"arcsin", &Calculator::arcsine},
        {"arccos", &Calculator::arccosine},
        {"arctan", &Calculator::arctangent},
        {"arccot", &Calculator::arccotangent},
        {"!", &Calculator::factorial},
        {"sign", &Calculator::changeSign},
    };
    for (const auto& [name, command] : commands)
        if (step == name)
            return (calculator.*command)();
    if (step.size() == 1 && std::string_view("+-*/^%").find(step[0]) != std::string_view::npos)
        return calculator.applyOperator(step[0]);
    if (step.empty() || step.find_first_not_of("0123456789,.") != std::string_view::npos)
        throw std::invalid_argument("no such step: \"" + std::string(step) + "\"");
    for (char character : step)
        calculator.append(std::string(1, character));
}

std::vector<std::string> StringCalculator::run(std::string_view keys)
{
    std::vector<std::string> shown;
    for (char key : keys) {
        if ((key >= '0' && key <= '9') || key == ',')
            calculator.append(std::string(1, key));
        else if (key == '=') {
            calculator.evaluate();
            shown.push_back(display.text());
        } else if (key == 'C')
            calculator.clear();
        else if (key != ' ')
            calculator.applyOperator(key);
    }
    return shown;
}

} // namespace lorven::support
