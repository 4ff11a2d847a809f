// Placeholder for the single-value functions; the real ones replace this file.
#include "calculator/Calculator.h"

#include "shell/Faults.h"

namespace lorven {
namespace {
[[noreturn]] void notYet() { throw Exception("not available yet"); }
} // namespace
void Calculator::squareRoot() { notYet(); }
void Calculator::sine() { notYet(); }
void Calculator::cosine() { notYet(); }
void Calculator::tangent() { notYet(); }
void Calculator::cotangent() { notYet(); }
void Calculator::arcsine() { notYet(); }
void Calculator::arccosine() { notYet(); }
void Calculator::arctangent() { notYet(); }
void Calculator::arccotangent() { notYet(); }
void Calculator::factorial() { notYet(); }
void Calculator::changeSign() { notYet(); }
} // namespace lorven
