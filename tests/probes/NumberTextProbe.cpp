// Feeds the number text conversions from stdin, one case a line, for number_text_check.py.
//
//   number_text_probe format   lines of bit patterns in hex: 16 digits for a double (widened
//                              to extended), 20 digits for an extended (4 digits of sign and
//                              exponent, then the 16 digits of the significand); prints FormatReal.
//   number_text_probe parse    lines of texts; prints the 20-digit bit pattern of ParseReal's
//                              result, or "ERR " and the fault's message.
//
// The decimal separator is ".". Output is one line per input line.
#include "core/Faults.h"
#include "core/NumberText.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::uint64_t hexValue(const std::string& digits)
{
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

lorven::Extended extendedOfPattern(const std::string& line)
{
    if (line.size() == 16) {
        const std::uint64_t bits = hexValue(line);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    const auto signAndExponent = static_cast<std::uint16_t>(hexValue(line.substr(0, 4)));
    const std::uint64_t significand = hexValue(line.substr(4, 16));
    unsigned char bytes[sizeof(lorven::Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    lorven::Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::string patternOf(lorven::Extended value)
{
    unsigned char bytes[sizeof(lorven::Extended)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    char text[32];
    std::snprintf(text, sizeof text, "%04x%016llx", signAndExponent, static_cast<unsigned long long>(significand));
    return text;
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
            output += lorven::FormatReal(extendedOfPattern(line));
        } else {
            try {
                output += patternOf(lorven::ParseReal(line));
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
