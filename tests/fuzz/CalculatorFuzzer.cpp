// The calculator core under a sequence of commands chosen by the fuzzer: digits, the separator, the
// clear, the six operators, "=", every single-value function (the arccotangent and the factorial
// included), the sign change, storing and recalling the memory cells, texts put straight into the
// display (any bytes, or one character repeated thousands of times) and a change of the decimal
// separator. Each input byte picks a command; some commands read their argument from the bytes after it.
//
// After every command:
//  - a fault is one of the calculator's own, exactly: EConvertError quoting the display text whole
//    ("... floating point value" from every command but the factorial, "... integer value" from the
//    factorial), EInvalidOp, EZeroDivide or EOverflow with their messages, and only from a command
//    that can raise that kind; any other exception, kind or message is a finding;
//  - no register holds a value outside the range of a double: its magnitude is 0 or above 2^-1075
//    and below 2^1024 − 2^970; PendingOp is 0 or one of the six operators;
//  - a memory cell holds the display text of its last store (its first text before any), and a
//    recall shows it;
//  - after a fault, what the failing command may not write is as it was: the registers and the
//    display (a fault leaves the display as it was, except that the square root and
//    the sine clear it before they compute);
//  - after a command that succeeded, the display shows what the command stored; "=" with + − × ÷ %
//    stores the exact result of its operands (checked here with GMP's rationals), and a result
//    taken from the display as the next operand is the number the display shows.
#include "FuzzCheck.h"

#include "core/Calculator.h"
#include "core/CheckedMath.h"
#include "core/Faults.h"
#include "core/NumberText.h"
#include "tests/support/StringCalculator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <typeinfo>

using namespace lorven;
using lorven::fuzz::check;
using lorven::fuzz::finding;

namespace {

enum Command : std::uint8_t {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Separator,
    Clear,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Percent,
    Evaluate,
    SquareRoot,
    Sine,
    Cosine,
    Tangent,
    Cotangent,
    Arcsine,
    Arccosine,
    Arctangent,
    Arccotangent,
    Factorial,
    ChangeSign,
    Store1,
    Store2,
    Store3,
    Recall1,
    Recall2,
    Recall3,
    SetText, // then a length byte and that many bytes: the new display text
    AppendRepeated, // then a character and two bytes of count (up to 6000): appended that often
    ChangeSeparator, // then a byte choosing ",", "." or "٫"
    CommandCount
};

const char kOperators[] = {'+', '-', '*', '/', '^', '%'};
const char* const kSeparators[] = {",", ".", "\xD9\xAB"};

enum class Fault { None, ConvertReal, ConvertInteger, InvalidOp, ZeroDivide, Overflow };

const char* nameOf(Fault fault)
{
    switch (fault) {
    case Fault::None: return "no fault";
    case Fault::ConvertReal: return "EConvertError (floating point)";
    case Fault::ConvertInteger: return "EConvertError (integer)";
    case Fault::InvalidOp: return "EInvalidOp";
    case Fault::ZeroDivide: return "EZeroDivide";
    case Fault::Overflow: return "EOverflow";
    }
    return "?";
}

Fault classify(const Exception& fault, const std::string& display)
{
    const std::string& message = fault.message();
    const std::type_info& kind = typeid(fault);
    if (kind == typeid(EConvertError)) {
        if (message == "'" + display + "' is not a valid floating point value")
            return Fault::ConvertReal;
        if (message == "'" + display + "' is not a valid integer value")
            return Fault::ConvertInteger;
        finding("a conversion fault whose message does not quote the display text whole",
            message + "\n    display: " + display);
    }
    if (kind == typeid(EInvalidOp) && message == "Invalid floating point operation")
        return Fault::InvalidOp;
    if (kind == typeid(EZeroDivide) && message == "Floating point division by zero")
        return Fault::ZeroDivide;
    if (kind == typeid(EOverflow) && message == "Floating point overflow")
        return Fault::Overflow;
    finding(
        "a fault of a kind or with a message the calculator does not have", std::string(kind.name()) + ": " + message);
}

bool sameRegisters(const Registers& a, const Registers& b)
{
    return a.PendingOp == b.PendingOp && a.FirstOperand == b.FirstOperand && a.SecondOperand == b.SecondOperand
        && a.LastResult == b.LastResult;
}

// The display text as a register would hold it, or nothing when it is no number or too large.
std::optional<Number> storedValueOf(const std::string& text)
{
    try {
        return checkedStore(ParseReal(text));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// The calculator on plain strings; the cells start with texts of their own.
struct Machine : support::StringCalculator {
    Machine() : StringCalculator({}, {"Edit2", "Edit3", "Edit4"}) { }
};

struct Before {
    Registers registers;
    std::string display;
};

mpq_class powerOfTwo(int exponent)
{
    mpq_class power(1);
    if (exponent >= 0)
        mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    return power;
}

// Within the range of a double: 0, or above half the smallest double and below the point where a
// value rounds to infinity.
bool inDoubleRange(const Number& value)
{
    static const mpq_class top = powerOfTwo(1024) - powerOfTwo(970);
    static const mpq_class bottom = powerOfTwo(-1075);
    const mpq_class magnitude = abs(value.exact());
    return value.isZero() || (magnitude > bottom && magnitude < top);
}

template <typename Where> void checkInvariants(const Machine& machine, const Where& after)
{
    const Registers& r = machine.calculator.registers;
    for (const Number* value : {&r.FirstOperand, &r.SecondOperand, &r.LastResult})
        check(inDoubleRange(*value), "a register holds a value outside the range of a double",
            [&] { return after() + "; " + value->exact().get_str(); });
    check(r.PendingOp == 0 || std::memchr(kOperators, r.PendingOp, sizeof kOperators) != nullptr,
        "PendingOp is neither 0 nor an operator", after);
}

const char* commandName(int command)
{
    static const char* const names[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "separator", "clear", "+",
        "-", "*", "/", "^", "%", "=", "square root", "sine", "cosine", "tangent", "cotangent", "arcsine", "arccosine",
        "arctangent", "arccotangent", "factorial", "sign change", "store 1", "store 2", "store 3", "recall 1",
        "recall 2", "recall 3", "set text", "append repeated", "change separator"};
    static_assert(sizeof names / sizeof names[0] == CommandCount);
    return names[command];
}

// Which faults a command may raise.
bool mayRaise(int command, char pendingOp, Fault fault)
{
    switch (command) {
    case Add:
    case Subtract:
    case Multiply:
    case Divide:
    case Power:
    case Percent:
    case ChangeSign:
    case Sine:
    case Cosine:
    case Arctangent:
    case Arccotangent: return fault == Fault::ConvertReal || fault == Fault::Overflow;
    case SquareRoot:
    case Arcsine:
    case Arccosine: return fault == Fault::ConvertReal || fault == Fault::Overflow || fault == Fault::InvalidOp;
    case Tangent:
    case Cotangent: return fault == Fault::ConvertReal || fault == Fault::Overflow || fault == Fault::ZeroDivide;
    case Factorial: return fault == Fault::ConvertInteger || fault == Fault::InvalidOp || fault == Fault::Overflow;
    case Evaluate:
        if (fault == Fault::ConvertReal || fault == Fault::Overflow)
            return true;
        if (pendingOp == '/')
            return fault == Fault::ZeroDivide || fault == Fault::InvalidOp;
        if (pendingOp == '^')
            return fault == Fault::ZeroDivide || fault == Fault::InvalidOp;
        return false;
    default: return false; // entry, clear, memory and the display texts never fault
    }
}

bool writesLastResult(int command) { return command >= SquareRoot && command <= Arccotangent; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetDecimalSeparator(",");
    Machine machine;
    Calculator& calculator = machine.calculator;
    // What the memory cells must hold: their first texts, then the display text of their last store.
    std::array<std::string, 3> stored = {"Edit2", "Edit3", "Edit4"};
    std::size_t at = 0;
    auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };

    while (at < size) {
        const int command = next() % CommandCount;
        Before before{calculator.registers, machine.display.held()};
        machine.cues.played.clear();

        Fault fault = Fault::None;
        try {
            switch (command) {
            case Digit0:
            case Digit1:
            case Digit2:
            case Digit3:
            case Digit4:
            case Digit5:
            case Digit6:
            case Digit7:
            case Digit8:
            case Digit9: calculator.append(std::string(1, static_cast<char>('0' + command - Digit0))); break;
            case Separator: calculator.append(DecimalSeparator()); break;
            case Clear: calculator.clear(); break;
            case Add:
            case Subtract:
            case Multiply:
            case Divide:
            case Power:
            case Percent: calculator.applyOperator(kOperators[command - Add]); break;
            case Evaluate: calculator.evaluate(); break;
            case SquareRoot: calculator.squareRoot(); break;
            case Sine: calculator.sine(); break;
            case Cosine: calculator.cosine(); break;
            case Tangent: calculator.tangent(); break;
            case Cotangent: calculator.cotangent(); break;
            case Arcsine: calculator.arcsine(); break;
            case Arccosine: calculator.arccosine(); break;
            case Arctangent: calculator.arctangent(); break;
            case Arccotangent: calculator.arccotangent(); break;
            case Factorial: calculator.factorial(); break;
            case ChangeSign: calculator.changeSign(); break;
            case Store1:
            case Store2:
            case Store3: calculator.storeMemory(command - Store1); break;
            case Recall1:
            case Recall2:
            case Recall3: calculator.recallMemory(command - Recall1); break;
            case SetText: {
                const std::size_t length = next();
                const std::size_t taken = std::min(length, size - at);
                machine.display.setText(std::string(reinterpret_cast<const char*>(data + at), taken));
                at += taken;
                break;
            }
            case AppendRepeated: {
                const char character = static_cast<char>(next());
                const std::size_t high = next();
                const std::size_t count = (high << 8 | next()) % 6001;
                machine.display.setText(machine.display.held() + std::string(count, character));
                break;
            }
            case ChangeSeparator: SetDecimalSeparator(kSeparators[next() % 3]); break;
            default: break;
            }
        } catch (const Exception& raised) {
            fault = classify(raised, before.display);
        } catch (const std::exception& other) {
            finding(std::string("a std::exception escaped from ") + commandName(command), other.what());
        } catch (...) {
            finding(std::string("something that is not an exception escaped from ") + commandName(command));
        }

        const auto where = [&] {
            return std::string("after ") + commandName(command) + " on the display '" + fuzz::excerpt(before.display)
                + "', " + nameOf(fault);
        };
        checkInvariants(machine, where);
        const Registers& now = calculator.registers;
        const std::string& shown = machine.display.held();

        if (fault == Fault::None && command >= Store1 && command <= Store3)
            stored[command - Store1] = before.display;
        for (int cell = 0; cell < 3; ++cell)
            check(machine.cells[cell].held() == stored[cell], "a memory cell holds another text than its last store",
                where);
        if (command >= Recall1 && command <= Recall3)
            check(shown == stored[command - Recall1], "a recall shows another text than the cell's", where);

        if (command == Evaluate)
            check(machine.cues.played == std::vector<Cue>{Cue::Complete}, "\"=\" did not start its cue, once", where);
        else if (command == Clear)
            check(machine.cues.played == std::vector<Cue>{Cue::Clear}, "the clear did not start its cue, once", where);
        else
            check(machine.cues.played.empty(), "a command started a cue it has not", where);

        if (fault != Fault::None) {
            check(mayRaise(command, before.registers.PendingOp, fault), "a command raised a fault it cannot raise",
                where);

            Registers expected = before.registers;
            if (command == Evaluate && fault != Fault::ConvertReal && !before.display.empty()) {
                // The second operand is stored before the computation that faulted, unless its own
                // store overflowed.
                if (const std::optional<Number> second = storedValueOf(before.display))
                    expected.SecondOperand = *second;
            }
            check(sameRegisters(now, expected), "a fault changed a register the failing step does not write", where);

            const bool clearsFirst = (command == SquareRoot || command == Sine) && fault != Fault::ConvertReal;
            check(shown == before.display || (clearsFirst && shown.empty()), "a fault changed the display",
                [&] { return where() + "; the display became '" + fuzz::excerpt(shown) + "'"; });
            continue;
        }

        // The command succeeded.
        switch (command) {
        case Add:
        case Subtract:
        case Multiply:
        case Divide:
        case Power:
        case Percent: {
            Registers expected = before.registers;
            expected.PendingOp = kOperators[command - Add];
            if (!before.display.empty()) {
                const std::optional<Number> first = storedValueOf(before.display);
                check(first.has_value(), "an operator took a display that is no number", where);
                expected.FirstOperand = *first;
            }
            check(sameRegisters(now, expected), "an operator stored something else than the shown number", where);
            check(shown.empty(), "an operator did not clear the display", where);
            break;
        }
        case Evaluate: {
            check(now.PendingOp == before.registers.PendingOp && now.FirstOperand == before.registers.FirstOperand,
                "\"=\" changed the operator or the first operand", where);
            const std::optional<Number> second
                = before.display.empty() ? before.registers.SecondOperand : storedValueOf(before.display);
            check(second.has_value() && now.SecondOperand == *second,
                "\"=\" took another second operand than the shown number", where);
            check(shown == FormatReal(now.LastResult), "\"=\" does not show its result", where);
            const mpq_class& a = now.FirstOperand.exact();
            const mpq_class& b = now.SecondOperand.exact();
            std::optional<mpq_class> exact;
            switch (now.PendingOp) {
            case '+': exact = a + b; break;
            case '-': exact = a - b; break;
            case '*': exact = a * b; break;
            case '/': exact = a / b; break; // b is not 0: "=" succeeded
            case '%': exact = a / 100 * b; break;
            default: break;
            }
            if (exact) {
                const Number result(*exact);
                check(now.LastResult == (inDoubleRange(result) ? result : Number()),
                    "\"=\" stored another value than the exact result of its operands", [&] {
                        return where() + "; stored " + now.LastResult.exact().get_str() + ", exact " + exact->get_str();
                    });
            }
            break;
        }
        case SquareRoot:
        case Sine:
        case Cosine:
        case Tangent:
        case Cotangent:
        case Arcsine:
        case Arccosine:
        case Arctangent:
        case Arccotangent:
        case Factorial:
        case ChangeSign: {
            Registers kept = before.registers;
            if (writesLastResult(command))
                kept.LastResult = now.LastResult;
            check(sameRegisters(now, kept), "a function changed an operand of the pending operation", where);
            if (writesLastResult(command))
                check(shown == FormatReal(now.LastResult), "a function does not show its result", where);
            else
                check(storedValueOf(shown).has_value() && FormatReal(*storedValueOf(shown)) == shown,
                    "a function shows something that is no number",
                    [&] { return where() + "; shows '" + shown + "'"; });
            break;
        }
        default: check(sameRegisters(now, before.registers), "entry, clear or memory changed a register", where); break;
        }
    }
    return 0;
}
