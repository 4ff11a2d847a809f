// Feeds the number text conversions from stdin, one case a line, for number_text_check.py.
//
//   number_text_probe format   lines of exact rational numbers ("-101/10", "7"); prints FormatReal
//                              of each.
//   number_text_probe parse    lines of texts; prints ParseReal's exact value as a fraction, a tab,
//                              and what a register keeps of it (checkedStore): "kept", "0" or the
//                              fault's message; or "ERR " and the conversion fault's message.
//
// The decimal separator is ".". Output is one line per input line.
#include "core/CheckedMath.h"
#include "core/Faults.h"
#include "core/NumberText.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string storedOutcome(const lorven::Number& value)
{
    try {
        const lorven::Number stored = lorven::checkedStore(value);
        if (stored == value)
            return "kept";
        return stored.isZero() ? "0" : "changed to " + stored.exact().get_str();
    } catch (const lorven::Exception& fault) {
        return fault.message();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "format") != 0 && std::strcmp(argv[1], "parse") != 0)) {
        std::fprintf(stderr, "usage: %s format|parse < cases\n", argv[0]);
        return 2;
    }
    const bool format = std::strcmp(argv[1], "format") == 0;
    lorven::SetDecimalSeparator(".");

    const std::string input(std::istreambuf_iterator<char>(std::cin), {});
    std::string output;
    output.reserve(input.size() * 2);
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        const std::string line = input.substr(start, end - start);
        start = end + 1;
        if (format) {
            mpq_class value;
            if (value.set_str(line, 10) != 0) {
                std::fprintf(stderr, "not a fraction: %s\n", line.c_str());
                return 2;
            }
            output += lorven::FormatReal(lorven::Number(value));
        } else {
            try {
                const lorven::Number value = lorven::ParseReal(line);
                output += value.exact().get_str();
                output += '\t';
                output += storedOutcome(value);
            } catch (const lorven::EConvertError& fault) {
                output += "ERR ";
                output += fault.message();
            }
        }
        output += '\n';
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    return 0;
}
