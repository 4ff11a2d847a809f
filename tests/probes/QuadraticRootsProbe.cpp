// Feeds the quadratic equation's computation from stdin, for quadratic_roots_check.py.
//
// Input: one case a line, the three coefficient texts separated by tabs. Output: one line per input
// line, two tab-separated fields:
//   the exact values of A, B and C as a register keeps them (checkedStore of ParseReal, as fractions
//   such as "-101/10"), separated by spaces, with "-" for a text that gives no such value;
//   the roots of quadraticRoots as the window shows them (FormatReal, separated by a space), "NO ROOT"
//   for none, or "FAULT " and the fault kind.
// The decimal separator is ".".
#include "core/CheckedMath.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "core/QuadraticEquation.h"

#include <functional>
#include <iostream>
#include <string>
#include <vector>

using namespace lorven;

namespace {

const std::string noRoot = "NO ROOT";

std::string shown(const std::vector<Number>& roots)
{
    if (roots.empty())
        return noRoot;
    std::string text;
    for (const Number& root : roots)
        text += (text.empty() ? "" : " ") + FormatReal(root);
    return text;
}

std::string outcomeOf(const std::function<std::string()>& computation)
{
    try {
        return computation();
    } catch (const EConvertError&) {
        return "FAULT EConvertError";
    } catch (const EInvalidOp&) {
        return "FAULT EInvalidOp";
    } catch (const EZeroDivide&) {
        return "FAULT EZeroDivide";
    } catch (const EOverflow&) {
        return "FAULT EOverflow";
    }
}

std::string storedValue(const std::string& text)
{
    try {
        return checkedStore(ParseReal(text)).exact().get_str();
    } catch (const Exception&) {
        return "-";
    }
}

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

} // namespace

int main()
{
    SetDecimalSeparator(".");
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> texts = splitTabs(line);
        if (texts.size() != 3) {
            std::cout << "BAD INPUT\n";
            continue;
        }
        std::cout << storedValue(texts[0]) << ' ' << storedValue(texts[1]) << ' ' << storedValue(texts[2]) << '\t'
                  << outcomeOf([&] { return shown(quadraticRoots(texts[0], texts[1], texts[2])); }) << '\n';
    }
    return 0;
}
