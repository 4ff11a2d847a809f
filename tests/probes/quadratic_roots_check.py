#!/usr/bin/env python3
"""Checks the quadratic equation's roots against exact arithmetic done here, independently.

Usage: quadratic_roots_check.py PATH_TO_quadratic_roots_probe [--seed N] [--scale N] [--verbose]

Coefficient triples come from several families: small whole numbers, short decimals, equations
built from random roots, B² ≫ 4AC (one root cancels in −B ± √D), B² ≈ 4AC (the discriminant
cancels), exact double roots, nearly equal roots, coefficients over the whole double range and
subnormal ones. Each coefficient is given as the exact decimal text of a double, so the program
stores exactly that double (the probe echoes the stored bits, and they are compared).

The expected outcome is decided with exact rational arithmetic (fractions): the discriminant
D = B² − 4AC, rounded once to a double, chooses the case (beyond the double range: EOverflow;
negative: no root; zero: one root −B/2A; positive: two roots, the one of −B + √D first).
A = 0 faults as the division by 2·A does: EInvalidOp when the dividend (−B + |B| for two roots,
−B for one) is zero, EZeroDivide otherwise. A root beyond the double range faults EOverflow.
The roots are computed with the decimal module at a precision that is raised until two
precisions agree far beyond the 15 digits shown.

Every shown root must lie within one unit of its 15th significant digit of the exact root
(roots in the subnormal range, where a double has fewer digits, are counted, not measured).
The textbook formula, which the probe also runs, is measured the same way for comparison, and
it must fail on some of the cancellation-prone triples: otherwise the families would not test
what they are meant to.

Only the standard library is used; the separator is ".".
"""
import argparse
import math
import random
import struct
import subprocess
import sys
from decimal import Decimal, localcontext
from fractions import Fraction

sys.set_int_max_str_digits(0)

NO_ROOT = "NO ROOT"  # what the probe prints for an equation without a real root
MIN_NORMAL = 2.0 ** -1022
TOLERANCE_UNITS = Decimal(1)  # one unit of the 15th significant digit


# ------------------------------------------------------------------------------------------------
# Coefficients

def exact_text(value):
    """The exact decimal value of a double: the program parses it to that very double."""
    return format(Decimal(value), "E")


def bits_of(value):
    return format(struct.unpack("<Q", struct.pack("<d", value))[0], "016x")


def random_double(rng, low_exponent, high_exponent, sign=None):
    significand = rng.getrandbits(52) | (1 << 52)
    value = math.ldexp(significand, rng.randint(low_exponent, high_exponent) - 52)
    if sign is None:
        sign = rng.choice((1, -1))
    return sign * value


def short_decimal(rng):
    digits = rng.randint(1, 4)
    mantissa = rng.randint(-10 ** digits, 10 ** digits)
    return float(Decimal(mantissa).scaleb(-rng.randint(0, digits)))


def nudge(value, steps):
    """The double `steps` units in the last place away from value."""
    direction = math.inf if steps > 0 else -math.inf
    for _ in range(abs(steps)):
        value = math.nextafter(value, direction)
    return value


def generate(rng, scale):
    """Yields (family, A, B, C) with doubles A, B, C."""
    for _ in range(400 * scale):
        yield "whole numbers", *(float(rng.randint(-12, 12)) for _ in range(3))
    for _ in range(300 * scale):
        yield "short decimals", short_decimal(rng), short_decimal(rng), short_decimal(rng)
    for _ in range(700 * scale):
        # Two random roots; the coefficients are the rounded A, −A(r1 + r2), A·r1·r2.
        wide = rng.random() < 0.3
        span = 100 if wide else 20
        a = random_double(rng, -span, span)
        r1 = random_double(rng, -span, span)
        r2 = random_double(rng, -span, span)
        yield "random roots", a, -a * (r1 + r2), a * r1 * r2
    for _ in range(800 * scale):
        # B² ≫ 4AC: the root of −B + sign(B)·√D cancels in the textbook formula.
        a = random_double(rng, -40, 40)
        c = random_double(rng, -40, 40)
        digits = rng.uniform(6, 140)
        b = rng.choice((1, -1)) * math.sqrt(abs(4 * a * c)) * 10 ** (digits / 2) * rng.uniform(1, 2)
        yield "B² ≫ 4AC", a, b, c
    for _ in range(800 * scale):
        # B² ≈ 4AC: B is the double nearest ±2√(AC), moved by a few units in the last place.
        sign = rng.choice((1, -1))
        a = random_double(rng, -60, 60, sign)
        c = random_double(rng, -60, 60, sign)
        b = rng.choice((1, -1)) * 2 * math.sqrt(a * c)
        if rng.random() < 0.5:
            b = nudge(b, rng.randint(-4, 4))
        else:
            c = nudge(c, rng.randint(-4, 4))
        yield "B² ≈ 4AC", a, b, c
    for _ in range(300 * scale):
        # Exact double roots: A = α², B = ±2αγ, C = γ² with 26-bit α, γ, so B² = 4AC exactly.
        alpha = math.ldexp(rng.getrandbits(25) | (1 << 25), rng.randint(-60, 40))
        gamma = math.ldexp(rng.getrandbits(25) | (1 << 25), rng.randint(-60, 40))
        sign = rng.choice((1, -1))
        yield "exact double root", sign * alpha * alpha, rng.choice((1, -1)) * 2 * alpha * gamma, sign * gamma * gamma
    for _ in range(300 * scale):
        # Nearly equal roots r and r·(1 + 2^-k).
        a = random_double(rng, -30, 30)
        r1 = random_double(rng, -30, 30)
        r2 = r1 * (1 + 2.0 ** -rng.randint(20, 52))
        yield "nearly equal roots", a, -a * (r1 + r2), a * r1 * r2
    for _ in range(300 * scale):
        # The whole double range: overflowing discriminants and roots, underflowing ones.
        yield "whole range", *(random_double(rng, -1074 + 53, 1023) for _ in range(3))
    for _ in range(100 * scale):
        # Subnormal and zero coefficients.
        pick = [random_double(rng, -1074, -1023), random_double(rng, -20, 20), 0.0, -0.0]
        yield "subnormal and zero", rng.choice(pick), rng.choice(pick), rng.choice(pick)


# ------------------------------------------------------------------------------------------------
# Exact expectations

def to_double(fraction):
    """The fraction rounded to the nearest double, or None beyond the double range."""
    try:
        return fraction.numerator / fraction.denominator  # int / int is correctly rounded
    except OverflowError:
        return None


def decimal_of(fraction, precision):
    with localcontext() as context:
        context.prec = precision
        return Decimal(fraction.numerator) / Decimal(fraction.denominator)


def two_roots(a, b, c, d):
    """(−B + √D)/2A and (−B − √D)/2A as decimals, precise to far beyond 15 digits."""
    if c == 0:  # one root is exactly zero; the other is −B/A
        other = decimal_of(Fraction(-b) / Fraction(a), 60)
        return (Decimal(0), other) if b >= 0 else (other, Decimal(0))

    def at(precision):
        with localcontext() as context:
            context.prec = precision
            context.Emax = 10 ** 6
            context.Emin = -10 ** 6
            root = decimal_of(d, precision).sqrt()
            minus_b = Decimal(-b)
            two_a = 2 * Decimal(a)
            return (minus_b + root) / two_a, (minus_b - root) / two_a

    precision = 60
    previous = at(precision)
    while True:
        precision *= 2
        current = at(precision)
        # Neither root is zero here (C is not), so a zero is cancellation that more digits must undo.
        if all(y != 0 and abs(x - y) <= abs(y) * Decimal("1e-40") for x, y in zip(previous, current)):
            return current
        if precision > 20000:
            raise RuntimeError(f"no agreement for {a!r} {b!r} {c!r}")
        previous = current


def expected_outcome(a, b, c):
    """("fault", kind) / ("no root",) / ("roots", [exact roots as decimals])."""
    A, B, C = Fraction(a), Fraction(b), Fraction(c)
    d = B * B - 4 * A * C
    stored_d = to_double(d)
    if stored_d is None:
        return ("fault", "EOverflow")
    if stored_d < 0:
        return ("no root",)
    if stored_d == 0:
        if a == 0:
            return ("fault", "EInvalidOp" if b == 0 else "EZeroDivide")
        root = -B / (2 * A)
        if to_double(root) is None:
            return ("fault", "EOverflow")
        return ("roots", [decimal_of(root, 60) if root != 0 else Decimal(0)])
    if a == 0:
        return ("fault", "EInvalidOp" if b > 0 else "EZeroDivide")
    roots = two_roots(a, b, c, d)
    for root in roots:  # the first root is stored first
        if math.isinf(float(root)):
            return ("fault", "EOverflow")
    return ("roots", list(roots))


def error_in_units(shown, exact):
    """|shown − exact| in units of the 15th significant digit of exact; None where not measured."""
    if exact == 0:
        return Decimal(0) if shown == Decimal(0) else Decimal("Infinity")
    if abs(exact) < Decimal(MIN_NORMAL):
        return None
    unit = Decimal(1).scaleb(exact.adjusted() - 14)
    with localcontext() as context:
        context.prec = 80
        return abs(shown - exact) / unit


def judge(outcome, expectation):
    """(verdict, worst error in units or None, unmeasured count); verdict None when it holds."""
    if expectation[0] == "fault":
        want = "FAULT " + expectation[1]
        return (None if outcome == want else f"expected {want}"), None, 0
    if expectation[0] == "no root":
        return (None if outcome == NO_ROOT else "expected no root"), None, 0
    exact = expectation[1]
    parts = outcome.split(" ")
    if len(parts) != len(exact) or outcome.startswith("FAULT") or outcome == NO_ROOT:
        return f"expected {len(exact)} root(s) near {[format(x, '.17g') for x in exact]}", None, 0
    worst = Decimal(0)
    unmeasured = 0
    for text, root in zip(parts, exact):
        try:
            shown = Decimal(text)
        except ArithmeticError:
            return f"'{text}' is not a number", None, 0
        error = error_in_units(shown, root)
        if error is None:
            unmeasured += 1
            continue
        worst = max(worst, error)
        if error > TOLERANCE_UNITS:
            return f"'{text}' is {error:.3f} units of the 15th digit from {root:.20g}", worst, unmeasured
    return None, worst, unmeasured


# ------------------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("probe")
    parser.add_argument("--seed", type=int, default=20240611)
    parser.add_argument("--scale", type=int, default=1, help="multiplies the number of triples")
    parser.add_argument("--verbose", action="store_true")
    arguments = parser.parse_args()

    rng = random.Random(arguments.seed)
    cases = list(generate(rng, arguments.scale))
    # The worked rows of the window, in exact form.
    cases += [("worked rows", float(a), float(b), float(c)) for a, b, c in [
        (1, 5, 6), (1, -3, 2), (2, -3, 1), (2, 5, 2), (-1, -5, -6), (3, -7, 2), (1, 0, -2),
        (0.5, -1.5, 1), (1, 1, 0), (1, -2, 1), (4, 4, 1), (1, 0, 0), (1, 0, 1)]]

    lines = "".join("\t".join(exact_text(x) for x in case[1:]) + "\n" for case in cases)
    completed = subprocess.run([arguments.probe], input=lines, capture_output=True, text=True, check=True)
    outputs = completed.stdout.splitlines()
    if len(outputs) != len(cases):
        print(f"the probe gave {len(outputs)} lines for {len(cases)} cases", file=sys.stderr)
        return 1

    failures = []
    worst = Decimal(0)
    worst_case = None
    measured_roots = 0
    unmeasured_roots = 0
    by_kind = {}
    textbook_misses = {}
    textbook_worst = Decimal(0)
    for (family, a, b, c), output in zip(cases, outputs):
        stored, ours, textbook = output.split("\t")
        if stored.split(" ") != [bits_of(a), bits_of(b), bits_of(c)]:
            failures.append((family, a, b, c, f"stored coefficients {stored} are not the doubles given"))
            continue
        expectation = expected_outcome(a, b, c)
        kind = expectation[1] if expectation[0] == "fault" else expectation[0]
        if expectation[0] == "roots":
            kind = f"{len(expectation[1])} root(s)"
        by_kind[kind] = by_kind.get(kind, 0) + 1

        verdict, error, unmeasured = judge(ours, expectation)
        if verdict is not None:
            failures.append((family, a, b, c, f"shown '{ours}': {verdict}"))
        if error is not None:
            if error > worst:
                worst, worst_case = error, (family, a, b, c, ours)
            measured_roots += len(expectation[1]) - unmeasured
        unmeasured_roots += unmeasured

        textbook_verdict, textbook_error, _ = judge(textbook, expectation)
        if textbook_verdict is not None:
            textbook_misses[family] = textbook_misses.get(family, 0) + 1
        if textbook_error is not None:
            textbook_worst = max(textbook_worst, textbook_error)

    families = {}
    for family, *_ in cases:
        families[family] = families.get(family, 0) + 1
    print(f"{len(cases)} triples: " + ", ".join(f"{name} {count}" for name, count in families.items()))
    print("outcomes: " + ", ".join(f"{kind} {count}" for kind, count in sorted(by_kind.items())))
    print(f"{measured_roots} roots measured, {unmeasured_roots} subnormal roots not measured")
    print(f"worst error of a shown root: {worst:.4f} units of the 15th significant digit")
    if worst_case and arguments.verbose:
        print(f"  at A={worst_case[1]!r} B={worst_case[2]!r} C={worst_case[3]!r}: '{worst_case[4]}'")
    print("textbook formula (for comparison) misses: "
          + (", ".join(f"{name} {count}" for name, count in textbook_misses.items()) or "none")
          + f"; its worst measured error {textbook_worst:.3g} units")

    for family, a, b, c, message in failures[:25]:
        print(f"FAIL [{family}] A={a!r} B={b!r} C={c!r}: {message}", file=sys.stderr)
    if failures:
        print(f"{len(failures)} of {len(cases)} triples failed", file=sys.stderr)
        return 1
    # The families must be hard: the textbook formula is expected to miss on both cancelling kinds.
    for family in ("B² ≫ 4AC", "B² ≈ 4AC"):
        if textbook_misses.get(family, 0) < families[family] // 10:
            print(f"the family '{family}' does not make the textbook formula cancel: it tests nothing",
                  file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
