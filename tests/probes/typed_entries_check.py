#!/usr/bin/python3
"""Random typed entries through the calculator's commands, each checked against an exact reference.

Usage: typed_entries_check.py PATH_TO_entry_probe [--seed N] [--scale N] [--verbose]

Every entry is typed key by key into a fresh calculator (entry_probe, separator ","): two numbers and
an operator, "=" pressed once or repeated, or a number and a function. The shown text must be the
true value of what was typed, correctly rounded to 15 significant digits (on an exact tie either
neighbour), with no tolerance:
  + - * / % and ^ with a whole exponent: the exact value with Python's fractions (a % b is a / 100 * b);
    a repeated "=" takes the shown text back as the second operand, as the calculator does;
  ^ with a fractional exponent, sqrt, sin, cos, tan, cot (in degrees), arcsin, arccos, arctan,
    arccot: mpmath (Debian's python3-mpmath) at 100 significant digits, an implementation that
    shares no code with the calculator's MPFR; the angle is reduced modulo 360 exactly on the typed
    decimal. A true value within 10^-85 (relative) of a rounding boundary accepts both neighbours and
    is counted as undecided (none are expected).
The fault rules are decided here too: a division by zero, 0 / 0, the root of a negative number,
arcsin and arccos beyond 1, tan at odd multiples of 90, cot at multiples of 180, a result at or
beyond 2^1024 - 2^970 (overflow); a result of 2^-1075 or less shows 0.

The families include the rows a user tried first (10,1 - 10 = 0,1 and the others), money amounts,
percentages, subtraction of close numbers (824984340,8510 - 824984340,8501 = 0,0009), a base near 1
with a large exponent, angles typed with three decimals from 0 to 100 000, and texts that are no
number ("1,,5"). The seed and every failing entry are printed.
"""
import argparse
import os
import random
import subprocess
import sys
import time
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from number_text_check import expected_formats, expected_parse  # noqa: E402  (rounding, layout, grammar)

try:
    import mpmath
except ImportError:
    raise SystemExit("mpmath is not installed (Debian package python3-mpmath); run this with /usr/bin/python3")

mpmath.mp.dps = 120
sys.set_int_max_str_digits(0)

OVERFLOW_THRESHOLD = Fraction(2 ** 1024 - 2 ** 970)
ZERO_THRESHOLD = Fraction(1, 2 ** 1075)
HAIR = mpmath.mpf(10) ** -85

INVALID = "fault Invalid floating point operation"
ZERO_DIVIDE = "fault Floating point division by zero"
OVERFLOW = "fault Floating point overflow"

FUNCTIONS = ("sqrt", "sin", "cos", "tan", "cot", "arcsin", "arccos", "arctan", "arccot")

# The rows a user tried first, with the texts the display must show.
WORKED_ROWS = [
    ("10,1 - 10 =", "0,1"),
    ("4,1 - 4 =", "0,1"),
    ("100,01 - 100 =", "0,01"),
    ("99,99 - 99 =", "0,99"),
    ("123,45 - 123,4 =", "0,05"),
    ("1000,1 - 1000 =", "0,1"),
    ("9,561 - 9,2 =", "0,361"),
    ("51713,172 sin", "-0,800438537190477"),
    ("72630,001 cos", "1,74532925190572E-5"),
    ("0,999986 arccos", "0,30318112124242"),
    ("948726740,74 ^ 19,609 =", "1,07835224910093E176"),
    ("824984340,8510 - 824984340,8501 =", "0,0009"),
    ("1,1 * 1,1 =", "1,21"),
    ("19,99 % 15 =", "2,9985"),
    ("1 / 3 =", "0,333333333333333"),
    ("0,1 + 0,2 =", "0,3"),
    ("2 + 3 = = =", "5\t7\t9"),
    ("10,1 - 10 = =", "0,1\t10"),
    ("1 / 3 = =", "0,333333333333333\t3"),  # 1 / 0,333333333333333 = 3,000000000000003…
    ("180 sin", "0"),
    ("90 cos", "0"),
    ("45 tan", "1"),
    ("100000000000000000000 sin", "-0,984807753012208"),
    ("2 ^ 1023 =", "8,98846567431158E307"),
    ("2 ^ 1024 =", OVERFLOW),
    ("1 / 0 =", ZERO_DIVIDE),
    ("0 / 0 =", INVALID),
    ("1,5 arcsin", INVALID),
    ("90 tan", ZERO_DIVIDE),
    ("2,25 sqrt", "1,5"),
    ("4 sign sqrt", INVALID),
    ("1,,5 sin", "fault '1,,5' is not a valid floating point value"),
    ("1,,5 + 2 =", "fault '1,,5' is not a valid floating point value"),
    ("2 + 1,,5 =", "fault '1,,5' is not a valid floating point value"),
    (", sqrt", "0"),  # the separator alone is 0
]


def to_dot(text):
    return text.replace(",", ".")


class NoNumber(Exception):
    """A display text that is no number: the command's conversion fault."""


def shown_value(text):
    """The exact value of a shown or typed text (separator ","), by the grammar of a number."""
    if "." in text or expected_parse(to_dot(text)).startswith("ERR"):
        raise NoNumber(f"fault '{text}' is not a valid floating point value")
    return Fraction(to_dot(text)) if text.strip(" ,") else Fraction(0)


def expected_shown(value):
    return tuple(text.replace(".", ",") for text in expected_formats(value))


def stored(value):
    """What a register keeps of an exact value, or None for an overflow."""
    if abs(value) >= OVERFLOW_THRESHOLD:
        return None
    if abs(value) <= ZERO_THRESHOLD:
        return Fraction(0)
    return value


def fraction_of_mpf(x):
    """The exact value of an mpmath number; far outside the double range, 2^1200 or 0 (a register
    overflows or keeps 0 all the same)."""
    sign, man, exp, bits = mpmath.mpf(x)._mpf_
    man, exp = int(man), int(exp)
    if exp + bits > 1200:
        value = Fraction(2 ** 1200)
    elif exp + bits < -1200:
        value = Fraction(0)
    else:
        value = Fraction(man << exp) if exp >= 0 else Fraction(man, 1 << -exp)
    return -value if sign else value


def rounded_texts(true):
    """(acceptable texts, undecided) of an mpmath value as a register keeps it and the display shows it:
    its correct rounding, and the neighbour too when the value lies within HAIR of a boundary."""
    if true == 0:
        return ("0",), False

    def texts_of(value):
        kept = stored(fraction_of_mpf(value))
        return (OVERFLOW,) if kept is None else expected_shown(kept)

    exact = texts_of(true)
    near = (set(texts_of(true * (1 - HAIR))) | set(texts_of(true * (1 + HAIR)))) - set(exact)
    return exact + tuple(sorted(near)), bool(near)


# ------------------------------------------------------------------------------------------------
# The reference

def mp(value):
    return mpmath.mpf(value.numerator) / value.denominator


def operation(op, a, b):
    """("value", Fraction) / ("mp", mpf) / ("fault", text)"""
    if op == "+":
        return "value", a + b
    if op == "-":
        return "value", a - b
    if op == "*":
        return "value", a * b
    if op == "/":
        if b == 0:
            return "fault", INVALID if a == 0 else ZERO_DIVIDE
        return "value", a / b
    if op == "%":
        return "value", a / 100 * b
    if op == "^":
        if a == 0:
            return ("value", Fraction(0)) if b > 0 else ("value", Fraction(1)) if b == 0 else ("fault", ZERO_DIVIDE)
        size = abs(b.numerator) * max(abs(a.numerator), a.denominator).bit_length()
        if b.denominator == 1 and size <= 200000:
            return "value", a ** b  # written out exactly
        if a < 0 and b.denominator != 1:
            return "fault", INVALID
        with mpmath.workdps(120 + len(str(b.numerator))):
            magnitude = mpmath.power(mp(abs(a)), mp(b))
        return "mp", -magnitude if a < 0 and b.numerator % 2 else magnitude
    raise ValueError(op)


def function(name, x):
    """("value", Fraction) / ("mp", mpf) / ("fault", text) for the function of an exact argument."""
    if name == "sqrt":
        if x < 0:
            return "fault", INVALID
        return "mp", mpmath.sqrt(mp(x))
    if name in ("sin", "cos", "tan", "cot"):
        turn = x % 360  # exact, in [0, 360)
        half_turns = mp(turn / 180)  # sin(x°) = sin(pi * turn / 180)
        sine, cosine = mpmath.sinpi(half_turns), mpmath.cospi(half_turns)
        # The exact zeros of the sine and the cosine are decided on the exact angle, not on mpmath's.
        if turn % 180 == 0:
            sine = mpmath.mpf(0)
        if turn % 180 == 90:
            cosine = mpmath.mpf(0)
        if name == "sin":
            return "mp", sine
        if name == "cos":
            return "mp", cosine
        numerator, denominator = (sine, cosine) if name == "tan" else (cosine, sine)
        if denominator == 0:
            return "fault", ZERO_DIVIDE
        return "mp", numerator / denominator
    degrees = 180 / mpmath.pi
    if name in ("arcsin", "arccos"):
        if abs(x) > 1:
            return "fault", INVALID
        return "mp", (mpmath.asin if name == "arcsin" else mpmath.acos)(mp(x)) * degrees
    if name == "arctan":
        return "mp", mpmath.atan(mp(x)) * degrees
    if name == "arccot":  # the angle in (0, 180) whose cotangent is x
        if x == 0:
            return "value", Fraction(90)
        angle = mpmath.atan(1 / mp(x)) * degrees
        return "mp", angle if x > 0 else angle + 180
    raise ValueError(name)


def outcome_texts(result):
    """(acceptable texts, undecided) of a reference result as the calculator stores and shows it."""
    kind, value = result
    if kind == "fault":
        return (value,), False
    if kind == "value":
        kept = stored(value)
        return ((OVERFLOW,) if kept is None else expected_shown(kept)), False
    return rounded_texts(value)


def expected_entry(steps):
    """The list of (acceptable texts, undecided) an entry must show, in the probe's order; modelled on
    the calculator's commands with the display's texts."""
    shown = []
    try:
        entry_outcomes(steps, shown)
    except NoNumber as fault:
        shown.append(((str(fault),), False))
    return shown


def entry_outcomes(steps, shown):
    display = ""
    first = second = Fraction(0)
    pending = None
    last = Fraction(0)
    for step in steps:
        if step in "+-*/^%":
            if display:
                first = stored(shown_value(display))
            pending = step
            display = ""
        elif step == "=":
            if display:
                second = stored(shown_value(display))
            if pending is None:
                texts, undecided = expected_shown(last), False
            else:
                texts, undecided = outcome_texts(operation(pending, first, second))
            shown.append((texts, undecided))
            if texts[0].startswith("fault"):
                return shown
            display = texts[0]
            last = shown_value(display)  # the next "=" reads the display, which shows this text
        elif step == "sign":
            display = expected_shown(-stored(shown_value(display)))[0]
        elif step in FUNCTIONS:
            texts, undecided = outcome_texts(function(step, stored(shown_value(display))))
            shown.append((texts, undecided))
            if texts[0].startswith("fault"):
                return shown
            display = texts[0]
        else:
            display += step
    return shown


# ------------------------------------------------------------------------------------------------
# Typed numbers

def typed(rng, whole_digits, decimals):
    """A number as typed: whole digits, the separator and decimals (no leading zeros but one)."""
    whole = str(rng.randrange(10 ** whole_digits)) if whole_digits else "0"
    if decimals == 0:
        return whole
    return whole + "," + "".join(rng.choice("0123456789") for _ in range(decimals))


def general(rng):
    return typed(rng, rng.randint(0, 12), rng.choice((0, rng.randint(1, 4), rng.randint(1, 15))))


def money(rng):
    return typed(rng, rng.randint(1, 7), 2)


def signed(rng, text):
    return [text, "sign"] if rng.random() < 0.25 and text.strip("0,") else [text]


def generate(rng, scale):
    """(family, steps) pairs."""
    entries = []
    n = 3000 * scale
    for op in "+-*/%":
        for _ in range(n):
            entries.append((op + " general", signed(rng, general(rng)) + [op] + signed(rng, general(rng)) + ["="]))
        for _ in range(n // 4):
            entries.append((op + " money", [money(rng), op, money(rng) if op != "%" else typed(rng, 2, rng.randint(0, 2)), "="]))
        for _ in range(n // 4):  # repeated "="
            entries.append((op + " repeated =", [general(rng), op, general(rng)] + ["="] * rng.randint(2, 4)))
    for _ in range(n // 2):  # close numbers: 824984340,8510 - 824984340,8501
        head = typed(rng, rng.randint(1, 10), 0)
        decimals = rng.randint(1, 6)
        a, b = (head + "," + "".join(rng.choice("0123456789") for _ in range(decimals)) for _ in range(2))
        entries.append(("- close numbers", [a, "-", b, "="]))
    for _ in range(n // 4):  # percentages of amounts: 19,99 % 15
        entries.append(("% percentages", [money(rng), "%", typed(rng, rng.randint(1, 2), rng.choice((0, 0, 1, 2))), "="]))
    for _ in range(n):  # whole exponents
        base = typed(rng, rng.randint(0, 4), rng.randint(0, 4))
        exponent = str(rng.choice((rng.randint(0, 12), rng.randint(0, 60), rng.randint(0, 400))))
        entries.append(("^ whole", signed(rng, base) + ["^"] + signed(rng, exponent) + ["="]))
    for _ in range(n):  # fractional exponents
        base = typed(rng, rng.randint(0, 9), rng.randint(0, 4))
        exponent = typed(rng, rng.randint(0, 2), rng.randint(1, 4))
        entries.append(("^ fractional", [base, "^"] + signed(rng, exponent) + ["="]))
    for _ in range(n // 4):  # a base near 1 and a large exponent: the errors of both grow in the result
        base = "1," + "0" * rng.randint(0, 5) + str(rng.randint(1, 9999))
        exponent = typed(rng, rng.randint(3, 8), rng.randint(0, 3))
        entries.append(("^ large exponent", [base, "^"] + signed(rng, exponent) + ["="]))
    for name in FUNCTIONS:
        for _ in range(n):
            if name in ("sin", "cos", "tan", "cot"):
                if rng.random() < 0.7:  # angles typed with three decimals, 0 to 100 000
                    argument = "%d,%03d" % (rng.randrange(100000), rng.randrange(1000))
                else:
                    argument = rng.choice((general(rng), str(15 * rng.randrange(-48, 48)).lstrip("-"),
                                           str(rng.randrange(10 ** rng.randint(1, 25)))))
            elif name in ("arcsin", "arccos"):
                argument = rng.choice((typed(rng, 0, rng.randint(1, 15)), "0,99999" + typed(rng, 0, rng.randint(1, 6))[2:],
                                       typed(rng, 1, rng.randint(0, 3))))
            else:
                argument = general(rng)
            entries.append((name, signed(rng, argument) + [name]))
    return entries


# ------------------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("probe")
    parser.add_argument("--seed", type=int, default=20261218)
    parser.add_argument("--scale", type=int, default=1, help="multiplies the number of entries")
    parser.add_argument("--verbose", action="store_true")
    arguments = parser.parse_args()
    started = time.monotonic()
    print(f"seed {arguments.seed}")

    rng = random.Random(arguments.seed)
    entries = [("worked rows", row.split(" ")) for row, _ in WORKED_ROWS] + generate(rng, arguments.scale)
    lines = "".join(" ".join(steps) + "\n" for _, steps in entries)
    result = subprocess.run([arguments.probe], input=lines, capture_output=True, text=True, check=True)
    outputs = result.stdout.split("\n")[:-1]
    if len(outputs) != len(entries):
        raise SystemExit(f"entry_probe answered {len(outputs)} lines for {len(entries)} entries")

    failures = []
    counts = {}  # family: [entries, shown results, faults, undecided]
    for index, ((family, steps), output) in enumerate(zip(entries, outputs)):
        count = counts.setdefault(family, [0, 0, 0, 0, 0])
        count[0] += 1
        shown = output.split("\t")
        expected = expected_entry(steps)
        failed = len(failures)
        if index < len(WORKED_ROWS) and output != WORKED_ROWS[index][1]:
            failures.append(f"[{family}] {' '.join(steps)}: shown {output!r}, the right answer is {WORKED_ROWS[index][1]!r}")
            count[4] += 1
            continue
        if len(shown) != len(expected):
            failures.append(f"[{family}] {' '.join(steps)}: shown {output!r}, expected "
                            + " then ".join(" or ".join(texts) for texts, _ in expected))
            count[4] += 1
            continue
        for text, (texts, undecided) in zip(shown, expected):
            count[3] += undecided
            if text.startswith("fault"):
                count[2] += 1
            else:
                count[1] += 1
            if text not in texts:
                failures.append(f"[{family}] {' '.join(steps)}: shown {text!r}, expected {' or '.join(texts)}")
                break
        count[4] += len(failures) > failed

    print(f"{len(entries)} entries typed:")
    for family, (number, results, faults, undecided, wrong) in counts.items():
        print(f"  {family:22} {number:6} entries, {results:6} results, {faults:5} faults, {wrong:5} wrong"
              + (f", {undecided} undecided" if undecided else ""))
    for failure in failures[:40]:
        print("FAIL", failure)
    print(f"{len(failures)} entries wrong; seed {arguments.seed}, {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
