// Runs lines of typed entries through the calculator's commands, for typed_entries_check.py.
//
// Input: one entry a line, its steps separated by spaces, as StringCalculator::press takes them: a
// number is typed key by key ("10,1"), "+", "-", "*", "/", "^", "%" are the operators, "=" evaluates,
// "sign" changes the sign, and "sqrt", "sin", "cos", "tan", "cot", "arcsin", "arccos", "arctan",
// "arccot" are the functions. Every entry starts on a fresh calculator with the separator ",".
// Output: one line an entry, the display's text after each "=" and each function, separated by tabs;
// a fault ends the entry with "fault " and its message.
#include "core/Faults.h"
#include "core/NumberText.h"
#include "tests/support/StringCalculator.h"

#include <cctype>
#include <iostream>
#include <sstream>
#include <string>

using namespace lorven;

int main()
{
    SetDecimalSeparator(",");
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        support::StringCalculator desk;
        std::istringstream steps(line);
        std::string step;
        std::string shown;
        try {
            while (steps >> step) {
                desk.press(step);
                const bool computes
                    = step == "=" || (std::isalpha(static_cast<unsigned char>(step[0])) != 0 && step != "sign");
                if (computes)
                    shown += (shown.empty() ? "" : "\t") + desk.display.held();
            }
        } catch (const Exception& fault) {
            shown += (shown.empty() ? "fault " : "\tfault ") + fault.message();
        }
        std::cout << shown << '\n';
    }
    return 0;
}
