#pragma once
// What the fuzz targets share: a failed property stops the run with a message, and libFuzzer saves
// the input that caused it as a finding.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace lorven::fuzz {

// Texts in the report are cut, so that a finding on a huge input stays readable.
inline std::string excerpt(std::string_view text)
{
    constexpr std::size_t kept = 300;
    if (text.size() <= 2 * kept)
        return std::string(text);
    return std::string(text.substr(0, kept)) + "[... " + std::to_string(text.size() - 2 * kept) + " bytes ...]"
        + std::string(text.substr(text.size() - kept));
}

[[noreturn]] inline void finding(std::string_view what, std::string_view detail = {})
{
    std::fprintf(stderr, "\n*** FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) {
        const std::string shown = excerpt(detail);
        std::fprintf(stderr, "    %s\n", shown.c_str());
    }
    std::abort();
}

// The detail is a text, or a function that makes it, called only when the property fails: the
// checks run millions of times and must cost little when they hold.
template <typename Detail = std::string_view> inline void check(bool holds, std::string_view what, Detail&& detail = {})
{
    if (holds)
        return;
    if constexpr (std::is_invocable_v<Detail>)
        finding(what, std::string(detail()));
    else
        finding(what, std::string_view(detail));
}

} // namespace lorven::fuzz
