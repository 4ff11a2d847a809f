// Feeds the quadratic equation's computation from stdin, for quadratic_roots_check.py.
//
// Input: one case a line, the three coefficient texts separated by tabs. Output: one line per input
// line, three tab-separated fields:
//   the bit patterns (16 hex digits) of A, B and C as stored into doubles, separated by spaces, with
//   "-" for a text that does not give a double;
//   the roots of quadraticRoots as the window shows them (FormatReal, separated by a space), "NO ROOT"
//   for none, or "FAULT " and the fault kind;
//   the same for the textbook formula (−B ± √D) / 2A in extended precision, for comparison only.
// The decimal separator is ".".
#include "core/CheckedMath.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "core/QuadraticEquation.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

using namespace lorven;

namespace {

const std::string noRoot = "NO ROOT";

std::string shown(const std::vector<double>& roots)
{
    if (roots.empty())
        return noRoot;
    std::string text;
    for (double root : roots)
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

std::string storedPattern(const std::string& text)
{
    try {
        const double value = checkedStore(ParseReal(text));
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        char buffer[17];
        std::snprintf(buffer, sizeof buffer, "%016" PRIx64, bits);
        return buffer;
    } catch (const Exception&) {
        return "-";
    }
}

// The formula as a textbook writes it: D = B·B − (4·A)·C, rounded to a double; then
// (−B ± √D) / (2·A), each in extended precision and rounded to a double.
std::string textbookRootsText(const std::string& textA, const std::string& textB, const std::string& textC)
{
    const double A = checkedStore(ParseReal(textA));
    const double B = checkedStore(ParseReal(textB));
    const double C = checkedStore(ParseReal(textC));
    const double D = checkedStore(Extended(B) * B - (4 * Extended(A)) * C);
    if (D < 0)
        return noRoot;
    if (D == 0)
        return FormatReal(checkedStore(checkedDivide(-Extended(B), 2 * Extended(A))));
    const Extended rootOfD = std::sqrt(Extended(D));
    const double first = checkedStore(checkedDivide(-Extended(B) + rootOfD, 2 * Extended(A)));
    const double second = checkedStore(checkedDivide(-Extended(B) - rootOfD, 2 * Extended(A)));
    return FormatReal(first) + " " + FormatReal(second);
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
        std::cout << storedPattern(texts[0]) << ' ' << storedPattern(texts[1]) << ' ' << storedPattern(texts[2]) << '\t'
                  << outcomeOf([&] { return shown(quadraticRoots(texts[0], texts[1], texts[2])); }) << '\t'
                  << outcomeOf([&] { return textbookRootsText(texts[0], texts[1], texts[2]); }) << '\n';
    }
    return 0;
}
