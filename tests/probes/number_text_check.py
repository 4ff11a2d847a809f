#!/usr/bin/env python3
"""Checks FormatReal and ParseReal against exact rational arithmetic done here, independently.

Usage: number_text_check.py PATH_TO_number_text_probe [--seed N] [--count N]

FormatReal: exact rational numbers (short and long decimals, quotients of random whole numbers,
the exact values of doubles, every power of ten from 1E-4950 to 1E4931 with neighbours a hair
away, exact ties at the 16th digit and values a hair beside them, the layout boundaries). The
expected text is the exact value rounded once to 15 significant digits (on an exact tie either
neighbour is accepted, and the ties are counted), trailing zeros removed, positional for
1 <= k <= 15 and -3 <= k <= 0, scientific otherwise.

ParseReal: the exact value of the text by the grammar (spaces, sign, digits, at most one
separator, an exponent whose reading stops at the digit that brings it to 500), no rounding at
all; a text is no number when it leaves the grammar, when its digits as one whole number have
4933 digits or more, or when its value reaches 10^4932 ("1E4931" is a number, "1E4932" is not);
a value below 10^-4950 is read as 0. What a register keeps of the value is checked too: a
magnitude of 2^1024 - 2^970 or more overflows, one of 2^-1075 or less is kept as 0, every other
is kept exactly.

Only the standard library is used; the separator is ".".
"""
import argparse
import functools
import math
import random
import subprocess
import sys
import time
from fractions import Fraction

sys.set_int_max_str_digits(0)

MESSAGE = "'%s' is not a valid floating point value"
OVERFLOW_THRESHOLD = Fraction(2 ** 1024 - 2 ** 970)  # halfway from the largest double to 2^1024
ZERO_THRESHOLD = Fraction(1, 2 ** 1075)  # half the smallest double


@functools.lru_cache(maxsize=None)
def power_of_ten(k):
    return 10 ** k


def at_least_power_of_ten(num, den, k):
    """num/den >= 10^k"""
    return num >= den * power_of_ten(k) if k >= 0 else num * power_of_ten(-k) >= den


def decimal_exponent(num, den):
    """k with 10^(k-1) <= num/den < 10^k"""
    k = int(math.floor((num.bit_length() - den.bit_length()) * 0.30102999566398120)) + 1
    while at_least_power_of_ten(num, den, k):
        k += 1
    while not at_least_power_of_ten(num, den, k - 1):
        k -= 1
    return k


def layout(negative, kept, k):
    """The shown text of the 15-digit whole number kept times 10^(k-15)."""
    digits = str(kept).rstrip("0")
    n = len(digits)
    sign = "-" if negative else ""
    if 1 <= k <= 15:
        if n <= k:
            return sign + digits + "0" * (k - n)
        return sign + digits[:k] + "." + digits[k:]
    if -3 <= k <= 0:
        return sign + "0." + "0" * -k + digits
    mantissa = digits[0] + ("." + digits[1:] if n > 1 else "")
    return sign + mantissa + "E" + str(k - 1)


def expected_formats(value):
    """The texts FormatReal may show for the exact value: one, or two on an exact tie."""
    if value == 0:
        return ("0",)
    negative = value < 0
    num, den = abs(value.numerator), value.denominator
    k = decimal_exponent(num, den)
    t = 15 - k
    top, bottom = (num * power_of_ten(t), den) if t >= 0 else (num, den * power_of_ten(-t))
    down, rest = divmod(top, bottom)
    candidates = []
    if 2 * rest < bottom:
        candidates.append(down)
    elif 2 * rest > bottom:
        candidates.append(down + 1)
    else:
        candidates += [down + 1, down]  # away from zero first, as FormatReal rounds
    texts = []
    for kept in candidates:
        shift = k
        if kept == 10 ** 15:
            kept //= 10
            shift += 1
        texts.append(layout(negative, kept, shift))
    return tuple(texts)


def read_by_grammar(text):
    """(negative, whole number N of the mantissa digits without leading zeros as a text, q with value
    N * 10^q) or None for a text outside the grammar."""
    i, n = 0, len(text)
    while i < n and text[i] == " ":
        i += 1
    negative = False
    if i < n and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    start = i
    while i < n and "0" <= text[i] <= "9":
        i += 1
    integer_digits = text[start:i]
    fraction_digits = ""
    separator = False
    if i < n and text[i] == ".":
        separator = True
        i += 1
        start = i
        while i < n and "0" <= text[i] <= "9":
            i += 1
        fraction_digits = text[start:i]
    if not integer_digits and not separator:
        return None
    exponent = 0
    if i < n and text[i] in "eE":
        i += 1
        exponent_negative = False
        if i < n and text[i] in "+-":
            exponent_negative = text[i] == "-"
            i += 1
        while i < n and "0" <= text[i] <= "9":
            exponent = exponent * 10 + int(text[i])
            i += 1
            if exponent >= 500:
                break
        if exponent_negative:
            exponent = -exponent
    while i < n and text[i] == " ":
        i += 1
    if i != n:
        return None
    return negative, (integer_digits + fraction_digits).lstrip("0"), exponent - len(fraction_digits)


def stored_outcome(value):
    if abs(value) >= OVERFLOW_THRESHOLD:
        return "Floating point overflow"
    if value != 0 and abs(value) <= ZERO_THRESHOLD:
        return "0"
    return "kept"


def fraction_text(value):
    return str(value.numerator) if value.denominator == 1 else "%d/%d" % (value.numerator, value.denominator)


def expected_parse(text):
    """The probe's expected output line for ParseReal(text) with the separator "."."""
    read = read_by_grammar(text)
    invalid = "ERR " + MESSAGE % text
    if read is None:
        return invalid
    negative, significant, q = read
    if not significant:
        return "0\tkept"
    if len(significant) >= 4933 or len(significant) + q >= 4933:
        return invalid
    if len(significant) + q <= -4950:
        return "0\tkept"
    whole = int(significant)
    value = Fraction(whole * power_of_ten(q)) if q >= 0 else Fraction(whole, power_of_ten(-q))
    if negative:
        value = -value
    return fraction_text(value) + "\t" + stored_outcome(value)


# ------------------------------------------------------------------------------------------------
# Cases

def random_decimal(rng, digits, low, high):
    mantissa = rng.randrange(10 ** (digits - 1), 10 ** digits)
    q = rng.randint(low, high) - digits + 1
    value = Fraction(mantissa) * Fraction(10) ** q
    return -value if rng.random() < 0.3 else value


def format_cases(rng, count):
    values = []
    for _ in range(count // 4):  # decimals of 1 to 40 digits, 10^-30 to 10^30
        values.append(random_decimal(rng, rng.choice((rng.randint(1, 16), rng.randint(16, 40))), -30, 30))
    for _ in range(count // 8):  # the same over the whole range a number can have
        values.append(random_decimal(rng, rng.randint(1, 30), -4950, 4931))
    for _ in range(count // 4):  # quotients: 1/3, 22/7 and their kind
        num = rng.randrange(1, 10 ** rng.randint(1, 30))
        den = rng.randrange(1, 10 ** rng.randint(1, 30))
        values.append(Fraction(rng.choice((1, -1)) * num, den))
    for _ in range(count // 8):  # the exact values of doubles
        bits = rng.getrandbits(63)
        if bits >> 52 == 0x7FF:
            continue
        mantissa = bits & ((1 << 52) - 1)
        exponent = bits >> 52
        value = Fraction(mantissa | (1 << 52), 1) * Fraction(2) ** (exponent - 1075) if exponent else \
            Fraction(mantissa) * Fraction(2) ** -1074
        values.append(value if rng.random() < 0.5 else -value)
    hair = Fraction(1, 10 ** 60)
    for k in range(-4950, 4932, 3):  # powers of ten, and a hair below and above (relative)
        power = Fraction(10) ** k
        values += [power, power * (1 - hair), power * (1 + hair)]
    for _ in range(count // 8):  # exact ties at the 16th digit, and a hair beside them
        digits = rng.randrange(10 ** 14, 10 ** 15) * 10 + 5
        scale = Fraction(10) ** rng.choice((rng.randint(-40, 40), rng.randint(-4930, 4900)))
        tie = digits * scale
        values += [tie, -tie, tie * (1 - hair), tie * (1 + hair)]
    for k in range(-25, 25):  # the layout boundaries: 999999999999999.5, 0.0001, 9.999999999999995
        scale = Fraction(10) ** k
        for text in ("9999999999999995", "9999999999999994999", "99999999999999949", "1000000000000000499",
                     "10000000000000005", "1", "15", "10000000000000001"):
            value = int(text) * scale
            values += [value, value * (1 - hair), value * (1 + hair), -value]
    for text in ("0", "1/3", "2/3", "-1/3", "1/7", "22/7", "101/10", "1/10", "1/10000", "1/100000",
                 "123456789012345678", "999999999999999", "1000000000000000", "-2999/10000"):
        values.append(Fraction(text))
    values.append(Fraction(0.1) + Fraction(0.2))  # the binary 0.1 + 0.2 shows 0.3 too
    return [fraction_text(value) for value in values]


def exact_decimal_text(value):
    """The exact decimal expansion of a fraction whose denominator divides a power of ten."""
    negative = value < 0
    num, den = abs(value.numerator), value.denominator
    shift = 0
    while power_of_ten(shift) % den:
        shift += 1
    whole = num * (power_of_ten(shift) // den)
    s = str(whole)
    if shift:
        s = s.rjust(shift + 1, "0")
        s = s[:-shift] + "." + s[-shift:]
    return ("-" if negative else "") + s


def parse_cases(rng, count):
    texts = []
    # Random decimal texts over the whole exponent range, with spaces, signs and every exponent form.
    for _ in range(count // 2):
        digits = rng.choice((rng.randint(1, 19), rng.randint(1, 19), rng.randint(20, 60), rng.randint(60, 400)))
        mantissa = str(rng.randrange(10 ** digits)).zfill(digits)
        point = rng.randint(0, digits)
        body = mantissa[:point] + ("." if rng.random() < 0.7 else "") + mantissa[point:]
        exponent = rng.choice((rng.randint(-30, 30), rng.randint(-400, 400), rng.randint(-4999, 4999)))
        marker = rng.choice(("E", "e", "", "E+"))
        if marker:
            body += marker + str(exponent) if marker != "E+" else marker + str(abs(exponent))
        sign = rng.choice(("", "", "-", "+"))
        texts.append(" " * rng.choice((0, 0, 1, 2)) + sign + body + " " * rng.choice((0, 0, 1)))
    # Everyday texts: money, angles, percentages.
    for _ in range(count // 4):
        texts.append("%d.%0*d" % (rng.randrange(10 ** rng.randint(0, 9)), rng.randint(1, 4), rng.randrange(10 ** 4)))
    # The limits of the range: 10^4932, 10^-4950, 4933 digits, the double range of the registers.
    for k in range(4925, 4940):
        texts += ["1E%d" % k, "9.99E%d" % k, "0.1E%d" % (k + 1), "10E%d" % (k - 1), "-1E%d" % k]
    for k in range(-4960, -4940):
        texts += ["1E%d" % k, "9.9E%d" % k, "5E%d" % k, "-1E%d" % k]
    texts += ["9" * 4932, "9" * 4933, "1" + "0" * 4931, "1" + "0" * 4932, "0." + "9" * 4932, "0." + "9" * 4933,
              "0" * 6000 + "1", "0." + "0" * 4950 + "1", "0." + "0" * 4949 + "2", "0." + "0" * 4948 + "3", "0." + "0" * 4949 + "99", "0." + "0" * 6000 + "5",
              "1" + "0" * 4931 + ".5", "9" * 4932 + "E-4932", "1E4931", "1E4932", "1,,5", "1..5"]
    largest = 2 ** 1024 - 2 ** 971
    threshold = 2 ** 1024 - 2 ** 970
    for whole in (largest, threshold - 1, threshold, threshold + 1, 2 ** 1024):
        texts += [str(whole), "-" + str(whole), str(whole) + ".0000000001", str(whole - 1) + ".9999999999"]
    half_smallest = exact_decimal_text(ZERO_THRESHOLD)
    texts += [half_smallest, "-" + half_smallest, half_smallest + "1", half_smallest[:-1] + "4",
              "4.9E-324", "2.5E-324", "2.4703282292062328E-324", "2.4703282292062327E-324",
              "1.7976931348623157E308", "1.797693134862315807E308", "1.7976931348623159E308", "1E308", "1E309"]
    # The exponent reading rule.
    for _ in range(2000):
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 6)))
        texts.append(rng.choice(("1", "0", "2.5", ".", "7.")) + rng.choice("Ee") + rng.choice(("", "+", "-")) + digits)
    # Random texts from the grammar's alphabet.
    alphabet = " +-0123456789.,eE\tx$"
    for _ in range(count // 4):
        texts.append("".join(rng.choice(alphabet) for _ in range(rng.randint(0, 10))))
    return texts


# ------------------------------------------------------------------------------------------------

def run_probe(probe, mode, lines):
    result = subprocess.run([probe, mode], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    output = result.stdout.split("\n")
    assert output[-1] == "" and len(output) == len(lines) + 1, "the probe gave %d lines for %d" % (len(output) - 1, len(lines))
    return output[:-1]


def shorten(text):
    return text if len(text) <= 120 else text[:60] + "..." + text[-40:]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("probe")
    parser.add_argument("--seed", type=int, default=20261218)
    parser.add_argument("--count", type=int, default=40000)
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    started = time.monotonic()
    print("seed %d" % arguments.seed)
    failures = 0

    values = format_cases(rng, arguments.count)
    shown = run_probe(arguments.probe, "format", values)
    mismatches = ties = away = 0
    for value, text in zip(values, shown):
        expected = expected_formats(Fraction(value))
        if len(expected) == 2:
            ties += 1
            away += text == expected[0]
        if text not in expected:
            mismatches += 1
            if mismatches <= 20:
                print("MISMATCH FormatReal(%s): got %r, expected %s" % (shorten(value), text, " or ".join(map(repr, expected))))
    print("FormatReal: %d values, %d exact ties (%d rounded away from zero), %d mismatches" % (len(values), ties, away, mismatches))
    failures += mismatches

    texts = parse_cases(rng, arguments.count // 2)
    got = run_probe(arguments.probe, "parse", texts)
    mismatches = accepted = 0
    for text, line in zip(texts, got):
        expected = expected_parse(text)
        accepted += not expected.startswith("ERR")
        if line != expected:
            mismatches += 1
            if mismatches <= 20:
                print("MISMATCH ParseReal(%r): got %r, expected %r" % (shorten(text), shorten(line), shorten(expected)))
    print("ParseReal: %d texts (%d numbers), %d mismatches" % (len(texts), accepted, mismatches))
    failures += mismatches
    print("seed %d, %.1f s" % (arguments.seed, time.monotonic() - started))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
