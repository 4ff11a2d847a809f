// ParseInteger and FormatInteger: 32-bit signed whole numbers and their texts.
#include "core/NumberText.h"

#include "core/Faults.h"
#include "core/NumberTextScan.h"

#include <charconv>

namespace lorven {

using numbertext::isDigit;
using numbertext::skipSpacesAndSign;

namespace {
[[noreturn]] void invalidInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// Gives -1 for a character that is no hex digit; ParseInteger turns that into its error.
int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
} // namespace

std::int32_t ParseInteger(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = skipSpacesAndSign(p, end);
    bool hex = false;
    // The prefix follows the sign: "-$10" is -16.
    if (p != end && (*p == '$' || *p == 'x' || *p == 'X')) {
        hex = true;
        ++p;
    } else if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        hex = true;
        p += 2;
    }
    // A prefix without digits, such as "$" or "0x", is refused here.
    if (p == end)
        invalidInteger(text);

    std::uint64_t magnitude = 0;
    if (hex) {
        for (; p != end; ++p) {
            const int digit = hexDigitValue(*p);
            if (digit < 0)
                invalidInteger(text);
            magnitude = magnitude * 16 + static_cast<std::uint64_t>(digit);
            // Checking after each digit keeps the next multiplication far inside 64 bits, however
            // long the text; leading zeros cost nothing.
            if (magnitude > 0xFFFFFFFFull)
                invalidInteger(text);
        }
        // The 32 bits are read as a signed number; "-" negates with wrap-around.
        std::uint32_t bits32 = static_cast<std::uint32_t>(magnitude);
        // "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1; "-$80000000" stays -2147483648.
        if (negative)
            bits32 = 0u - bits32;
        return static_cast<std::int32_t>(bits32);
    }
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    for (; p != end; ++p) {
        // A trailing space is no digit, so "12 " throws.
        if (!isDigit(*p))
            invalidInteger(text);
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
        if (magnitude > limit)
            invalidInteger(text);
    }
    // Negating unsigned avoids signed overflow at the lowest value: 0 - 2147483648 wraps to
    // 2147483648, which converts to -2147483648.
    const std::uint32_t bits32 = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits32 : bits32);
}

std::string FormatInteger(std::int32_t value)
{
    // The longest text, "-2147483648", takes 11 characters, so to_chars cannot run out of room.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace lorven
