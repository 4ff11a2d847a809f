// ParseInteger under arbitrary texts (the whole input is the text). Properties:
//  - a text is accepted exactly when the grammar, read here independently, makes it a whole number in
//    range (decimal -2147483648 to 2147483647, hexadecimal up to FFFFFFFF read as 32 signed bits),
//    with that value;
//  - FormatInteger of an accepted value is its plain decimal form and reads back to the same value;
//    a plain decimal text (no leading zeros, no "+", no spaces) comes back exactly as it was;
//  - a rejected text throws exactly EConvertError with "'<text>' is not a valid integer value".
#include "FuzzCheck.h"

#include "core/Faults.h"
#include "core/NumberText.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

using namespace lorven;
using lorven::fuzz::check;
using lorven::fuzz::finding;

namespace {

std::optional<std::int32_t> parse(std::string_view text)
{
    try {
        return ParseInteger(text);
    } catch (const Exception& fault) {
        check(typeid(fault) == typeid(EConvertError), "ParseInteger threw a fault other than EConvertError",
            fault.message());
        check(fault.message() == "'" + std::string(text) + "' is not a valid integer value",
            "ParseInteger's message does not quote the text whole", fault.message());
    } catch (const std::exception& other) {
        finding("ParseInteger threw a std::exception", other.what());
    } catch (...) {
        finding("ParseInteger threw something that is not an exception", text);
    }
    return std::nullopt;
}

// The grammar: spaces, a sign, decimal digits or a hexadecimal prefix with hexadecimal digits, the end.
std::optional<std::int32_t> readByGrammar(std::string_view text)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-')
        negative = text[at++] == '-';
    std::string_view rest = text.substr(at);
    int base = 10;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        rest.remove_prefix(1);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        rest.remove_prefix(2);
    }
    const std::string_view allowed = base == 16 ? "0123456789ABCDEFabcdef" : "0123456789";
    if (rest.empty() || rest.find_first_not_of(allowed) != std::string_view::npos)
        return std::nullopt;
    const std::size_t significant = rest.find_first_not_of('0');
    rest = significant == std::string_view::npos ? std::string_view("0") : rest.substr(significant);
    if (rest.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    if (base == 16) {
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<std::int32_t>(
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude));
}

bool isPlainDecimal(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    return text == "0" ? true : text[0] != '0';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> value = parse(text);
    const std::optional<std::int32_t> expected = readByGrammar(text);

    check(value.has_value() == expected.has_value(),
        value ? "ParseInteger accepted a text that is no whole number in range"
              : "ParseInteger rejected a whole number in range",
        text);
    if (!value)
        return 0;
    check(*value == *expected, "ParseInteger gave a wrong value", [&] {
        return std::string(text) + " gave " + std::to_string(*value) + ", expected " + std::to_string(*expected);
    });

    const std::string shown = FormatInteger(*value);
    check(shown == std::to_string(*value), "FormatInteger is not the plain decimal form", shown);
    const std::optional<std::int32_t> again = parse(shown);
    check(again == value, "a formatted whole number does not read back", shown);
    if (isPlainDecimal(text) && text != "-0")
        check(shown == text, "a plain decimal text does not come back as it was",
            [&] { return std::string(text) + " came back as " + shown; });
    return 0;
}
