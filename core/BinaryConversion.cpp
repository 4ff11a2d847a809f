#include "core/BinaryConversion.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cstdint>

namespace lorven {

std::string binaryDigitsText(std::string_view decimalText)
{
    const std::int32_t number = ParseInteger(decimalText);
    // The magnitude as an unsigned number, so that -2147483648 has one too.
    std::uint32_t magnitude = number < 0 ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
    std::string digits;
    do {
        digits.push_back(magnitude % 2 == 0 ? '0' : '1');
        magnitude /= 2;
    } while (magnitude != 0);
    if (number < 0)
        digits.push_back('-');
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace lorven
