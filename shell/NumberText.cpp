// Placeholder conversions; the exact ones replace this file.
#include "shell/NumberText.h"

#include "shell/Faults.h"

#include <cstdio>
#include <cstdlib>

namespace lorven {

namespace {
std::string& separatorStorage()
{
    static std::string separator = ".";
    return separator;
}
} // namespace

const std::string& DecimalSeparator() { return separatorStorage(); }
void SetDecimalSeparator(std::string_view separator) { separatorStorage() = std::string(separator); }
std::string SeparatorFromSymbol(std::string_view symbol) { return symbol.size() == 1 ? std::string(symbol) : "."; }
const std::string& ReadDecimalSeparator() { return DecimalSeparator(); }

Extended ParseReal(std::string_view text)
{
    std::string copy(text);
    for (auto& c : copy)
        if (std::string(1, c) == DecimalSeparator())
            c = '.';
    char* end = nullptr;
    Extended v = std::strtold(copy.c_str(), &end);
    if (copy.empty() || *end != '\0')
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return v;
}

std::string FormatReal(Extended value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    return buffer;
}

std::int32_t ParseInteger(std::string_view text)
{
    std::string copy(text);
    char* end = nullptr;
    long v = std::strtol(copy.c_str(), &end, 10);
    if (copy.empty() || *end != '\0')
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return static_cast<std::int32_t>(v);
}

std::string FormatInteger(std::int32_t value) { return std::to_string(value); }

} // namespace lorven
