#pragma once
// A field that holds text: the display, a memory cell. The commands work through it, so that the
// same command code runs on the window's fields and, in tests, on plain strings.

#include <string>

namespace lorven {

class TextField {
public:
    virtual ~TextField() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    void clear() { setText(std::string()); }
};

} // namespace lorven
