#pragma once
// Holds the process-wide decimal separator at a test's own setting, whatever the machine's locale,
// and puts back the one it found when it goes.

#include "core/NumberText.h"

#include <string>

namespace lorven::support {

class SeparatorGuard {
public:
    explicit SeparatorGuard(std::string separator) : saved_(DecimalSeparator()), held_(std::move(separator))
    {
        SetDecimalSeparator(held_);
    }
    ~SeparatorGuard() { SetDecimalSeparator(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

    // Sets it again, after something that reads the locale (the program's start-up does).
    void reassert() const { SetDecimalSeparator(held_); }

private:
    std::string saved_;
    std::string held_;
};

} // namespace lorven::support
