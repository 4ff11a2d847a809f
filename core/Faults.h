#pragma once
// The fault kinds of the calculator. A fault is thrown where an operation fails and is
// caught at exactly one place: the guard that stands between Qt's event dispatch and a
// handler (see forms/Guard.h), which hands it to ReportFault. Nothing else catches.

#include <stdexcept>
#include <string>

namespace lorven {

// The root of every fault: carries the message text shown in the error box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) { }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text is not a number: raised by ParseReal and ParseInteger with the text quoted whole.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A fault the processor would detect.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

// A floating-point fault.
class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

// Invalid operation: 0/0, the square root or logarithm of a negative number, an arcsine of 2.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") { }
};

// A non-zero number divided by zero, the logarithm of zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") { }
};

// A result far beyond the range of a double, or a value beyond that range stored into a register.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") { }
};

} // namespace lorven
