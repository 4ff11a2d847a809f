#!/usr/bin/env python3
"""Checks the quadratic equation's roots against exact arithmetic done here, independently.

Usage: quadratic_roots_check.py PATH_TO_quadratic_roots_probe [--seed N] [--scale N] [--verbose]

Coefficient triples come from several families: small whole numbers, short decimals (typed
values that are no double, such as 0.1), equations built from random roots, B² ≫ 4AC (one root
cancels in −B ± √D), B² ≈ 4AC (the discriminant cancels), exact double roots, nearly equal roots,
coefficients over the whole double range and tiny ones. Each coefficient is given as an exact
decimal text, and the program must keep exactly its value (the probe echoes the kept values, and
they are compared).

The expected outcome is decided with exact rational arithmetic (fractions) on the typed values:
the discriminant D = B² − 4AC, kept as a register keeps a value, chooses the case (from
2^1024 − 2^970 on: EOverflow; 2^-1075 or less in magnitude: zero; negative: no root; zero: one root
−B/2A; positive: two roots, the one of −B + √D first). A = 0 faults as the division by 2·A does:
EInvalidOp when the dividend (−B + |B| for two roots, −B for one) is zero, EZeroDivide otherwise. A
root beyond the double range faults EOverflow, one of 2^-1075 or less shows 0. The roots are
computed with the decimal module at a precision that is raised until two precisions agree far
beyond the 15 digits shown.

Every shown root must be the exact root correctly rounded to 15 significant digits, with no
tolerance (where the root lies within 10^-50 of a rounding boundary, and on exact ties, either
neighbour is accepted; those are counted). The textbook formula in doubles, (−b ± √d) / 2a, is
measured here the same way, and it must fail on some of the cancellation-prone triples: otherwise
the families would not test what they are meant to.

Only the standard library is used; the separator is ".".
"""
import argparse
import math
import os
import random
import subprocess
import sys
from decimal import Decimal, localcontext
from fractions import Fraction

sys.set_int_max_str_digits(0)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from number_text_check import expected_formats  # noqa: E402  (the exact 15-digit rounding and layout)

NO_ROOT = "NO ROOT"  # what the probe prints for an equation without a real root
OVERFLOW_THRESHOLD = Fraction(2 ** 1024 - 2 ** 970)
ZERO_THRESHOLD = Fraction(1, 2 ** 1075)
UNDECIDED = Fraction(1, 10 ** 50)  # relative: nearer a rounding boundary than the roots are computed


# ------------------------------------------------------------------------------------------------
# Coefficients

def exact_text(value):
    """The exact decimal text of a double, or of a fraction whose denominator divides a power of ten."""
    if isinstance(value, float):
        return format(Decimal(value), "E")
    num, den = value.numerator, value.denominator
    twos = (den & -den).bit_length() - 1
    fives = 0
    while den % 5 ** (fives + 1) == 0:
        fives += 1
    shift = max(twos, fives)
    return format(Decimal(num * 10 ** shift // den).scaleb(-shift), "E")


def fraction_text(value):
    value = Fraction(value)
    return str(value.numerator) if value.denominator == 1 else f"{value.numerator}/{value.denominator}"


def random_double(rng, low_exponent, high_exponent, sign=None):
    significand = rng.getrandbits(52) | (1 << 52)
    value = math.ldexp(significand, rng.randint(low_exponent, high_exponent) - 52)
    if sign is None:
        sign = rng.choice((1, -1))
    return sign * value


def short_decimal(rng):
    """A short typed decimal, kept exactly (0.1 is 1/10, not a double)."""
    digits = rng.randint(1, 4)
    mantissa = rng.randint(-10 ** digits, 10 ** digits)
    return Fraction(mantissa, 10 ** rng.randint(0, digits))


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
        # Tiny (subnormal) and zero coefficients.
        pick = [random_double(rng, -1074, -1023), random_double(rng, -20, 20), 0.0, -0.0]
        yield "tiny and zero", rng.choice(pick), rng.choice(pick), rng.choice(pick)


# ------------------------------------------------------------------------------------------------
# Exact expectations

def stored(value):
    """A value as a register keeps it, or None for an overflow."""
    if abs(value) >= OVERFLOW_THRESHOLD:
        return None
    if abs(value) <= ZERO_THRESHOLD:
        return Fraction(0)
    return value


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
            minus_b = decimal_of(-b, precision)
            two_a = decimal_of(2 * a, precision)
            return (minus_b + root) / two_a, (minus_b - root) / two_a

    precision = 80
    previous = at(precision)
    while True:
        precision *= 2
        current = at(precision)
        # Neither root is zero here (C is not), so a zero is cancellation that more digits must undo.
        if all(y != 0 and abs(x - y) <= abs(y) * Decimal("1e-65") for x, y in zip(previous, current)):
            return current
        if precision > 20000:
            raise RuntimeError(f"no agreement for {a!r} {b!r} {c!r}")
        previous = current


def expected_outcome(A, B, C):
    """("fault", kind) / ("no root",) / ("roots", [exact roots as fractions or decimals])."""
    d = stored(B * B - 4 * A * C)
    if d is None:
        return ("fault", "EOverflow")
    if d < 0:
        return ("no root",)
    if d == 0:
        if A == 0:
            return ("fault", "EInvalidOp" if B == 0 else "EZeroDivide")
        root = stored(-B / (2 * A))
        return ("fault", "EOverflow") if root is None else ("roots", [root])
    if A == 0:
        return ("fault", "EInvalidOp" if B > 0 else "EZeroDivide")
    if C == 0:  # one root is exactly zero; the other is −B/A
        other = -B / A
        roots = [Fraction(0), other] if B >= 0 else [other, Fraction(0)]
    else:
        roots = [Fraction(root) for root in two_roots(A, B, C, d)]
    kept = [stored(root) for root in roots]
    if None in kept:
        return ("fault", "EOverflow")
    return ("roots", kept)


def shown_texts(root):
    """The texts a root may show as: its correct rounding, and the neighbour when the root lies
    within UNDECIDED of a rounding boundary or on an exact tie. Second: whether undecided."""
    exact = expected_formats(root)
    near = set(expected_formats(root * (1 - UNDECIDED))) | set(expected_formats(root * (1 + UNDECIDED)))
    return set(exact) | near, len(set(exact) | near) > 1


def judge(outcome, expectation):
    """(verdict, undecided count); verdict None when it holds."""
    if expectation[0] == "fault":
        want = "FAULT " + expectation[1]
        return (None if outcome == want else f"expected {want}"), 0
    if expectation[0] == "no root":
        return (None if outcome == NO_ROOT else "expected no root"), 0
    exact = expectation[1]
    parts = outcome.split(" ")
    if len(parts) != len(exact) or outcome.startswith("FAULT") or outcome == NO_ROOT:
        return f"expected {len(exact)} root(s) near {[format(float(x), '.17g') for x in exact]}", 0
    undecided = 0
    for text, root in zip(parts, exact):
        texts, near = shown_texts(root)
        undecided += near
        if text not in texts:
            return f"'{text}' is not {' or '.join(sorted(texts))}, the root {float(root):.20g} rounded", undecided
    return None, undecided


def textbook_outcome(a, b, c):
    """The textbook formula in doubles, as a shown text, to show that the families cancel."""
    try:
        d = b * b - 4 * a * c
        if math.isinf(d):
            return "FAULT EOverflow"
        if d < 0:
            return NO_ROOT
        if d == 0:
            return " ".join(expected_formats(Fraction(-b / (2 * a)))[:1])
        root = math.sqrt(d)
        return " ".join(expected_formats(Fraction((-b + s) / (2 * a)))[0] for s in (root, -root))
    except (ZeroDivisionError, OverflowError, ValueError):
        return "FAULT"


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
    roots_checked = 0
    undecided = 0
    by_kind = {}
    textbook_misses = {}
    for (family, a, b, c), output in zip(cases, outputs):
        kept, ours = output.split("\t")
        A, B, C = Fraction(a), Fraction(b), Fraction(c)
        if kept.split(" ") != [fraction_text(A), fraction_text(B), fraction_text(C)]:
            failures.append((family, a, b, c, f"kept coefficients {kept} are not the values typed"))
            continue
        expectation = expected_outcome(A, B, C)
        kind = expectation[1] if expectation[0] == "fault" else expectation[0]
        if expectation[0] == "roots":
            kind = f"{len(expectation[1])} root(s)"
            roots_checked += len(expectation[1])
        by_kind[kind] = by_kind.get(kind, 0) + 1

        verdict, near = judge(ours, expectation)
        undecided += near
        if verdict is not None:
            failures.append((family, a, b, c, f"shown '{ours}': {verdict}"))
        if judge(textbook_outcome(float(a), float(b), float(c)), expectation)[0] is not None:
            textbook_misses[family] = textbook_misses.get(family, 0) + 1

    families = {}
    for family, *_ in cases:
        families[family] = families.get(family, 0) + 1
    print(f"seed {arguments.seed}: {len(cases)} triples: " + ", ".join(f"{name} {count}" for name, count in families.items()))
    print("outcomes: " + ", ".join(f"{kind} {count}" for kind, count in sorted(by_kind.items())))
    print(f"{roots_checked} roots checked for correct rounding to 15 digits, {undecided} too near a boundary to decide")
    print("textbook formula in doubles (for comparison) misses: "
          + (", ".join(f"{name} {count}" for name, count in textbook_misses.items()) or "none"))

    for family, a, b, c, message in failures[:25]:
        print(f"FAIL [{family}] A={exact_text(a)} B={exact_text(b)} C={exact_text(c)}: {message}", file=sys.stderr)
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
