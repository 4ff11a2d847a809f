// Runs the calculator's single-value functions on arguments read from standard input, one
// "function argument" pair a line, and writes one line for each: what the display shows (decimal
// separator "."), or "fault <message>" when the command faults.
//
// Functions: sqrt sin cos tan cot asin acos atan acot fact
#include "core/Calculator.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "tests/support/StringCalculator.h"

#include <iostream>
#include <map>
#include <sstream>
#include <string>

using namespace lorven;

int main()
{
    SetDecimalSeparator(".");
    const std::map<std::string, void (Calculator::*)()> commands = {
        {"sqrt", &Calculator::squareRoot},
        {"sin", &Calculator::sine},
        {"cos", &Calculator::cosine},
        {"tan", &Calculator::tangent},
        {"cot", &Calculator::cotangent},
        {"asin", &Calculator::arcsine},
        {"acos", &Calculator::arccosine},
        {"atan", &Calculator::arctangent},
        {"acot", &Calculator::arccotangent},
        {"fact", &Calculator::factorial},
    };

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string name, argument;
        if (!(words >> name >> argument))
            continue;
        const auto command = commands.find(name);
        if (command == commands.end()) {
            std::cerr << "unknown function: " << name << '\n';
            return 2;
        }

        support::StringCalculator desk(argument);
        try {
            (desk.calculator.*command->second)();
            std::cout << desk.display.text();
        } catch (const Exception& fault) {
            std::cout << "fault " << fault.message();
        }
        std::cout << '\n';
    }
    return 0;
}
