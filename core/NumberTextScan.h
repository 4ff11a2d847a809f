#pragma once
// What both number grammars (ParseReal, ParseInteger) read alike.

namespace lorven::numbertext {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Spaces (0x20 only), then an optional sign. Moves p past them and tells whether the sign was "-".
inline bool skipSpacesAndSign(const char*& p, const char* end)
{
    while (p != end && *p == ' ')
        ++p;
    if (p != end && (*p == '+' || *p == '-'))
        return *p++ == '-';
    return false;
}

} // namespace lorven::numbertext
