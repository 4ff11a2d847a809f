// The process-wide decimal separator, and reading it from the environment's numeric locale.
#include "core/NumberText.h"

#include <clocale>
#include <cstdint>
#include <langinfo.h>
#include <locale.h>

namespace lorven {

namespace {
std::string& separatorStorage()
{
    static std::string separator = ".";
    return separator;
}

// The length of the UTF-8 sequence at the start of text when it is one well-formed code point,
// otherwise 0.
std::size_t codePointLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length;
    std::uint32_t point;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (overlong || surrogate || point > 0x10FFFF)
        return 0;
    return length;
}
} // namespace

const std::string& DecimalSeparator() { return separatorStorage(); }

void SetDecimalSeparator(std::string_view separator) { separatorStorage() = SeparatorFromSymbol(separator); }

std::string SeparatorFromSymbol(std::string_view symbol)
{
    const std::size_t length = codePointLength(symbol);
    return length != 0 && length == symbol.size() ? std::string(symbol) : std::string(".");
}

const std::string& ReadDecimalSeparator()
{
    // The numeric locale the environment names (LC_ALL, then LC_NUMERIC, then LANG), read afresh
    // and apart from the process's own locale; a locale that is not installed gives ".".
    std::string symbol;
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        if (const char* radix = nl_langinfo_l(RADIXCHAR, numeric))
            symbol = radix;
        freelocale(numeric);
    }
    SetDecimalSeparator(symbol);
    return DecimalSeparator();
}

} // namespace lorven
