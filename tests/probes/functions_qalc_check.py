#!/usr/bin/env python3
"""Checks the calculator's single-value functions against Qalculate (qalc) at 40 digits.

A few hundred seeded arguments go through the real core (function_probe, separator "."), which
prints what the display shows. qalc computes the same functions of the exact decimal value of the
typed text (qalc reads decimals exactly), in degrees, at 40 significant digits. The shown text must
be the true value correctly rounded to 15 significant digits, with no tolerance; only where qalc's
40 digits cannot tell on which side of a rounding boundary the value lies (within 10^-35 of it) is
either neighbour accepted, and such cases are counted. A result at or beyond 2^1024 - 2^970
overflows, one of 2^-1075 or less shows 0. Arguments outside a function's domain must fault as the
calculator's rules say; those are decided here with exact rational arithmetic on the typed text.

Usage: functions_qalc_check.py PATH/TO/function_probe [--seed N] [--verbose]
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
from decimal import Decimal, getcontext
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from number_text_check import expected_parse  # noqa: E402  (the grammar of a number, read independently)

getcontext().prec = 80

OVERFLOW_THRESHOLD = Decimal(2) ** 1024 - Decimal(2) ** 970  # a register's value rounds to infinity from here
ZERO_THRESHOLD = Decimal(2) ** -1075  # and to 0 from here down
UNDECIDED = Decimal(10) ** -35  # relative: what qalc's 40 digits cannot decide

INVALID = "fault Invalid floating point operation"
ZERO_DIVIDE = "fault Floating point division by zero"
OVERFLOW = "fault Floating point overflow"


def decimal_text(value, decimals):
    return f"{value:.{decimals}f}"


def scientific_text(mantissa, exponent):
    return f"{mantissa}E{exponent}"


def generate(rng):
    """(function, argument text) pairs."""
    cases = []
    for name in ("sin", "cos", "tan", "cot"):
        for _ in range(25):  # ordinary angles
            cases.append((name, decimal_text(rng.uniform(-720, 720), rng.randint(0, 6))))
        for _ in range(25):  # multiples of 15°, where the exact special values live
            cases.append((name, str(15 * rng.randint(-48, 48))))
        for _ in range(8):  # huge angles
            mantissa = decimal_text(rng.uniform(1, 10), rng.randint(0, 8))
            sign = rng.choice(("", "-"))
            cases.append((name, sign + scientific_text(mantissa, rng.randint(5, 300))))
        for _ in range(5):  # tiny angles
            mantissa = decimal_text(rng.uniform(1, 10), rng.randint(0, 8))
            cases.append((name, scientific_text(mantissa, -rng.randint(1, 250))))
        cases.append((name, "0"))
    for name in ("asin", "acos"):
        for _ in range(30):
            cases.append((name, decimal_text(rng.uniform(-1, 1), rng.randint(1, 10))))
        for text in ("-1", "-0.5", "0", "0.5", "1", "0.8660254037844386", "-0.7071067811865476"):
            cases.append((name, text))
        for _ in range(6):  # close to ±1
            step = scientific_text("1", -rng.randint(1, 15))
            value = Decimal(1) - Decimal(step)
            cases.append((name, rng.choice(("", "-")) + str(value)))
        for text in ("1.5", "-2", "1.0000001", "-1E10"):
            cases.append((name, text))
    for name in ("atan", "acot"):
        for _ in range(30):
            mantissa = decimal_text(rng.uniform(1, 10), rng.randint(0, 8))
            cases.append((name, rng.choice(("", "-")) + scientific_text(mantissa, rng.randint(-300, 300))))
        for text in ("0", "1", "-1", "1.7320508075688772", "-0.5773502691896257", "10", "-3.5"):
            cases.append((name, text))
    for _ in range(40):
        mantissa = decimal_text(rng.uniform(1, 10), rng.randint(0, 8))
        cases.append(("sqrt", scientific_text(mantissa, rng.randint(-300, 300))))
    for text in ("0", "1", "4", "625", "1E300", "2", "-4", "-1E-300"):
        cases.append(("sqrt", text))
    # The rows a user tried first, and the exact special values at angles of any size.
    for name, text in (("sin", "51713.172"), ("cos", "72630.001"), ("acos", "0.999986"), ("sin", "180"),
                       ("cos", "90"), ("tan", "45"), ("sin", "1E20"), ("cos", "1E20"), ("tan", "1E20"),
                       ("sin", "1.8E302"), ("tan", "4.5E301"), ("cot", "9E300"), ("sin", "30.000000000000001"),
                       ("sqrt", "1E4931"), ("sin", "1E4932"), ("cos", "1,,5"), ("atan", "1.79769313486232E308"),
                       ("sqrt", "1E-400"), ("sin", "1E-320"), ("atan", "1E-320")):
        cases.append((name, text))
    for count in range(0, 176):
        cases.append(("fact", str(count)))
    for text in ("-1", "-5", "$A", "0x14", "1000"):
        cases.append(("fact", text))
    return cases


def run_probe(probe, cases):
    lines = "".join(f"{name} {text}\n" for name, text in cases)
    result = subprocess.run([probe], input=lines, capture_output=True, text=True, check=True)
    outputs = result.stdout.splitlines()
    if len(outputs) != len(cases):
        raise SystemExit(f"function_probe answered {len(outputs)} lines for {len(cases)} cases")
    return outputs


def whole_number(text):
    text = text.strip()
    if text.startswith("$"):
        return int(text[1:], 16)
    if text.lower().startswith("0x"):
        return int(text[2:], 16)
    return int(text)


def expected_fault(name, text):
    """The fault a function must raise for an argument outside its domain, or None."""
    if name == "fact":
        return INVALID if whole_number(text) < 0 else None
    if expected_parse(text).startswith("ERR"):  # no number: "1E4932", "1,,5"
        return "fault " + expected_parse(text)[4:]
    exact = Fraction(text)
    if abs(exact) >= OVERFLOW_THRESHOLD:  # a register cannot keep it: "1E4931"
        return OVERFLOW
    if name == "sqrt":
        return INVALID if exact < 0 else None
    if name in ("asin", "acos"):
        return INVALID if abs(exact) > 1 else None
    if name == "tan":
        return ZERO_DIVIDE if exact % 180 == 90 else None
    if name == "cot":
        return ZERO_DIVIDE if exact % 180 == 0 else None
    return None


def qalc_expression(name, text):
    if name == "fact":
        return f"{whole_number(text)}!"
    argument = text  # qalc reads the decimal text exactly
    x = Fraction(text)
    if abs(x) <= ZERO_THRESHOLD:  # a register keeps it as 0
        argument, x = "0", Fraction(0)
    if name in ("sin", "cos", "tan", "cot"):
        # Exact reduction by qalc's rational arithmetic; 40 digits cannot hold a huge angle's turn.
        return f"{name}(mod({argument}, 360))"
    if name == "acot":
        # The angle in (0°, 180°) whose cotangent is x, without the cancellation of 90 − atan(x).
        if x == 0:
            return "90"
        return f"atan(1/({argument}))" if x > 0 else f"180 + atan(1/({argument}))"
    return f"{name}({argument})"


def run_qalc(expressions):
    qalc = shutil.which("qalc")
    if qalc is None:
        raise SystemExit("qalc is not installed (Debian package qalc)")
    with tempfile.TemporaryDirectory() as home:
        script = os.path.join(home, "expressions.txt")
        with open(script, "w", encoding="utf-8") as out:
            out.write("\n".join(expressions) + "\n")
        # A private home: no saved settings of the user's are read, none are written.
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, LANG="C.UTF-8")
        result = subprocess.run(
            [qalc, "-defaults", "-t", "-set", "angle deg", "-set", "precision 40", "-f", script],
            capture_output=True, text=True, env=environment, check=True, timeout=120)
    outputs = [line for line in result.stdout.splitlines() if line.strip()]
    if len(outputs) != len(expressions):
        raise SystemExit(f"qalc answered {len(outputs)} lines for {len(expressions)} expressions:\n"
                         + result.stdout + result.stderr)
    values = []
    for expression, line in zip(expressions, outputs):
        cleaned = line.strip().replace("\u2212", "-").replace(" ", "")
        try:
            values.append(Decimal(cleaned))
        except ArithmeticError:
            raise SystemExit(f"qalc gave no number for {expression}: {line}")
    return values


def significant_digits(shown):
    digits = shown.split("E")[0].replace("-", "").replace(".", "").lstrip("0")
    return len(digits)


def judge(shown, true):
    """'exact', 'undecided' or a reason for failure."""
    if abs(true) >= OVERFLOW_THRESHOLD:
        return "exact" if shown == OVERFLOW else f"expected overflow, shown {shown}"
    if shown.startswith("fault"):
        return f"faulted: {shown}"
    if significant_digits(shown) > 15:
        return f"more than 15 digits: {shown}"
    value = Decimal(shown)
    if abs(true) <= ZERO_THRESHOLD:
        return "exact" if value == 0 else f"expected 0, shown {shown}"
    unit = Decimal(10) ** (true.adjusted() - 14)
    error = abs(value - true)
    if error <= unit / 2:  # on an exact tie, either neighbour
        return "exact"
    if error <= unit / 2 + abs(true) * UNDECIDED:
        return "undecided"
    return f"off by {error / unit:.3f} units of the 15th digit"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("probe")
    parser.add_argument("--seed", type=int, default=20240614)
    parser.add_argument("--verbose", action="store_true")
    arguments = parser.parse_args()

    cases = generate(random.Random(arguments.seed))
    answers = run_probe(arguments.probe, cases)

    computed = []  # indexes of the cases qalc computes
    expressions = []
    failures = []
    faults_checked = 0
    for index, ((name, text), shown) in enumerate(zip(cases, answers)):
        fault = expected_fault(name, text)
        if fault is not None:
            faults_checked += 1
            if shown != fault:
                failures.append(f"{name}({text}): expected '{fault}', shown '{shown}'")
            continue
        computed.append(index)
        expressions.append(qalc_expression(name, text))

    values = run_qalc(expressions)
    counts = {"exact": 0, "undecided": 0}
    overflows = 0
    for index, expression, true in zip(computed, expressions, values):
        name, text = cases[index]
        shown = answers[index]
        verdict = judge(shown, true)
        if abs(true) >= OVERFLOW_THRESHOLD and verdict == "exact":
            overflows += 1
        elif verdict in counts:
            counts[verdict] += 1
            if arguments.verbose or verdict == "undecided":
                print(f"{verdict:8} {name}({text}) = {shown}   qalc {expression} = {true}")
        else:
            failures.append(f"{name}({text}): {verdict}; qalc {expression} = {true}")

    print(f"{len(cases)} arguments (seed {arguments.seed}): {counts['exact']} shown correctly rounded to 15 digits, "
          f"{counts['undecided']} too near a rounding boundary for 40 digits, {overflows} overflows, "
          f"{faults_checked} domain faults checked, {len(failures)} failures")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
