#!/usr/bin/env python3
"""Checks FormatReal and ParseReal against exact rational arithmetic done here, independently.

Usage: number_text_check.py PATH_TO_number_text_probe [--seed N] [--count N]

FormatReal: doubles (random bit patterns, random decimal-ish values, every power of ten from
1E-330 to 1E308 with both neighbours, values whose 18-digit form has a 16th digit 5, the layout
boundaries, subnormals, the largest double) and extended bit patterns over the whole range. The
expected text follows the rules of the display: 18 significant digits rounded exactly (ties to
even), then cut to 15 digits with the 16th digit rounding half up, trailing zeros removed,
positional for 1 <= k <= 15 and -3 <= k <= 0, scientific otherwise.

ParseReal: texts near the midpoints between neighbouring extended values (exact ties included),
random decimal texts over the whole exponent range, the limits of the range, the exponent reading
rule and random texts from the grammar's alphabet. The expected value is the text's exact value
rounded to the 64-bit significand (ties to even); a text is invalid when its digits as one whole
number, or its value, reach 10^4932, the power of ten below the largest extended.

Only the standard library is used; the separator is ".".
"""
import argparse
import functools
import math
import random
import struct
import subprocess
import sys
import time

sys.set_int_max_str_digits(0)

BIAS = 16383
SUBNORMAL_EXPONENT = -16445  # a subnormal extended is significand * 2^-16445
MAX_BIASED = 0x7FFF
MESSAGE = "'%s' is not a valid floating point value"


# ------------------------------------------------------------------------------------------------
# Exact values

def extended_parts(pattern):
    """(kind, negative, num, den) for a 20-hex-digit extended pattern; kind is None for a number."""
    se = int(pattern[:4], 16)
    sig = int(pattern[4:], 16)
    negative = bool(se & 0x8000)
    be = se & 0x7FFF
    if be == MAX_BIASED:
        if sig == 1 << 63:
            return ("-INF" if negative else "INF"), negative, 0, 1
        return "NAN", negative, 0, 1
    if be != 0 and not sig >> 63:
        return "NAN", negative, 0, 1  # unnormal
    e = max(be, 1) - BIAS - 63
    if e >= 0:
        return None, negative, sig << e, 1
    return None, negative, sig, 1 << -e


def double_parts(pattern):
    value = struct.unpack("<d", int(pattern, 16).to_bytes(8, "little"))[0]
    negative = math.copysign(1.0, value) < 0
    if math.isnan(value):
        return "NAN", negative, 0, 1
    if math.isinf(value):
        return ("-INF" if negative else "INF"), negative, 0, 1
    num, den = abs(value).as_integer_ratio()
    return None, negative, num, den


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


def expected_format(kind, negative, num, den):
    if kind is not None:
        return kind
    if num == 0:
        return "0"
    k = decimal_exponent(num, den)
    t = 18 - k
    top, bottom = (num * power_of_ten(t), den) if t >= 0 else (num, den * power_of_ten(-t))
    d, r = divmod(top, bottom)
    if 2 * r > bottom or (2 * r == bottom and d % 2 == 1):
        d += 1
    if d == 10 ** 18:
        d //= 10
        k += 1
    assert 10 ** 17 <= d < 10 ** 18
    kept, rest = divmod(d, 1000)
    if rest >= 500:
        kept += 1
    if kept == 10 ** 15:
        kept //= 10
        k += 1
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


def round_to_extended(num, den):
    """The nearest extended to num/den > 0 as (biased exponent, significand), None beyond range."""
    e = num.bit_length() - den.bit_length() - 64
    while True:  # 2^63 <= num/den / 2^e < 2^64
        q = (num << max(-e, 0)) // (den << max(e, 0))
        if q >= 1 << 64:
            e += 1
        elif q < 1 << 63:
            e -= 1
        else:
            break
    e = max(e, SUBNORMAL_EXPONENT)
    top, bottom = num << max(-e, 0), den << max(e, 0)
    q, r = divmod(top, bottom)
    if 2 * r > bottom or (2 * r == bottom and q % 2 == 1):
        q += 1
    if q == 1 << 64:
        q >>= 1
        e += 1
    biased = e + 63 + BIAS if q >> 63 else 0
    if biased >= MAX_BIASED:
        return None
    return biased, q


def pattern_of(negative, biased, sig):
    return "%04x%016x" % (biased | (0x8000 if negative else 0), sig)


def expected_parse(text):
    """The probe's expected output line for ParseReal(text) with the separator "."."""
    invalid = "ERR " + MESSAGE % text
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
        return invalid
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
        return invalid
    significant = (integer_digits + fraction_digits).lstrip("0")
    if not significant:
        return pattern_of(negative, 0, 0)
    # Numbers stop below 10^4932 (the largest extended is 1.19E4932): N has at most 4932 digits,
    # and the value fewer than 4933 before the point.
    if len(significant) >= 4933:
        return invalid
    whole = int(significant)
    q = exponent - len(fraction_digits)
    if len(significant) + q >= 4933:
        return invalid
    # Far below the smallest subnormal the value is 0; this keeps the arithmetic small.
    if len(significant) + q < -4960:
        return pattern_of(negative, 0, 0)
    num, den = (whole * power_of_ten(q), 1) if q >= 0 else (whole, power_of_ten(-q))
    rounded = round_to_extended(num, den)
    if rounded is None:
        return invalid
    return pattern_of(negative, *rounded)


# ------------------------------------------------------------------------------------------------
# Cases

def double_pattern(value):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", value))[0]


def format_cases(rng, count):
    doubles = []
    for _ in range(count // 2):  # random bit patterns
        doubles.append("%016x" % rng.getrandbits(64))
    for _ in range(count - count // 2):  # random decimal-ish values
        digits = rng.randint(1, 17)
        mantissa = rng.randrange(10 ** (digits - 1), 10 ** digits)
        value = float("%de%d" % (mantissa, rng.randint(-25, 25) - digits + 1))
        doubles.append(double_pattern(-value if rng.random() < 0.3 else value))
    for k in range(-330, 309):  # powers of ten and both neighbours
        value = float("1e%d" % k)
        for v in (value, math.nextafter(value, 0.0), math.nextafter(value, math.inf)):
            doubles.append(double_pattern(v))
    for _ in range(4000):  # an 18-digit form whose 16th digit is 5 (and its neighbours)
        digits = "%015d" % rng.randrange(10 ** 14, 10 ** 15) + "5" + "%02d" % rng.randrange(100)
        value = float(digits[0] + "." + digits[1:] + "e%d" % rng.randint(-320, 300))
        for v in (value, math.nextafter(value, 0.0), math.nextafter(value, math.inf)):
            doubles.append(double_pattern(v))
    for k in range(-20, 25):  # around the layout boundaries: 999999999999999.9, 0.0001, ...
        for text in ("999999999999999.9", "999999999999999.4", "999999999999999.5", "99999999999999.95",
                     "9.999999999999995", "9.9999999999999949", "1.00000000000000049", "1.0000000000000005"):
            value = float("%se%d" % (text, k))
            for v in (value, math.nextafter(value, 0.0), math.nextafter(value, math.inf)):
                doubles.append(double_pattern(v))
    for bits in (0, 1, 2, 3, 0x000FFFFFFFFFFFFF, 0x0010000000000000, 0x7FEFFFFFFFFFFFFF,
                 0x7FF0000000000000, 0x7FF8000000000000, 0x8000000000000000):
        doubles.append("%016x" % bits)
        doubles.append("%016x" % (bits | (1 << 63)))
    for _ in range(2000):  # subnormals
        doubles.append("%016x" % (rng.getrandbits(52) | (rng.getrandbits(1) << 63)))
    for text in ("15", "0.5", "0.1", "0.2", "0.3", "123.45", "1024", "6227020800", "1e14", "1e15", "1e16",
                 "123456789012345678", "0.0001", "0.00015", "0.00001", "-2.5e-7", "1.5e300"):
        doubles.append(double_pattern(float(text)))
    doubles.append(double_pattern(1 / 3))
    doubles.append(double_pattern(2 / 3))
    doubles.append(double_pattern(0.1 + 0.2))

    extended = []
    for _ in range(count // 5):  # extended bit patterns over the whole range
        be = rng.choice((rng.randrange(0, MAX_BIASED), rng.randrange(BIAS - 2000, BIAS + 2000), 0, 1, MAX_BIASED - 1))
        sig = rng.getrandbits(64)
        sig = sig | (1 << 63) if be != 0 else sig & ((1 << 63) - 1) if rng.random() < 0.9 else sig
        extended.append(pattern_of(rng.random() < 0.5, be, sig))
    for pattern in ("7ffe" + "f" * 16, "0001" + "8" + "0" * 15, "0000" + "0" * 15 + "1", "0000" + "7" + "f" * 15,
                    "0000" + "8" + "0" * 15, "7fff" + "8" + "0" * 15, "ffff" + "8" + "0" * 15, "7fff" + "c" + "0" * 15,
                    "7fff" + "0" * 16, "3fff" + "0" * 16, "4000" + "0" * 16):
        extended.append(pattern)
    for _ in range(3000):  # exact ties at the 18th digit: 19-digit integers and halves ending in 5
        head = rng.randrange(10 ** 14, 10 ** 15)
        tail = rng.choice(("4995", "4985", "5005", "9995", "0005", "%03d5" % rng.randrange(1000)))
        whole = int("%d%s" % (head, tail))
        for num, den in ((whole, 1), (whole, 2) if whole // 2 >= 10 ** 17 else (whole, 1), (whole // 10, 2)):
            if num % 2 == 0 and den == 2:
                num += 1
            if num < 1 << 64:
                biased, sig = round_to_extended(num, den)
                extended.append(pattern_of(rng.random() < 0.5, biased, sig))
    for k in range(-4951, 4933, 7):  # powers of ten over the extended range
        num, den = (10 ** k, 1) if k >= 0 else (1, 10 ** -k)
        rounded = round_to_extended(num, den)
        if rounded:
            biased, sig = rounded
            extended.append(pattern_of(False, biased, sig))
            extended.append(pattern_of(True, biased, sig + 1 if sig + 1 < 1 << 64 else sig))
    return doubles, extended


def decimal_text(num, den, digits):
    """num/den written with `digits` significant digits, truncated, in scientific form."""
    k = decimal_exponent(num, den)
    t = digits - k
    top, bottom = (num * power_of_ten(t), den) if t >= 0 else (num, den * power_of_ten(-t))
    d = top // bottom
    s = str(d)
    return s[0] + "." + s[1:] + "E%d" % (k - 1), d * bottom != top


def exact_decimal_text(num, den):
    """The exact decimal expansion of a dyadic num/den (den a power of two)."""
    shift = den.bit_length() - 1
    whole = num * 5 ** shift  # num/den = whole / 10^shift
    s = str(whole)
    if shift == 0:
        return s
    s = s.rjust(shift + 1, "0")
    return s[:-shift] + "." + s[-shift:]


def parse_cases(rng, count):
    texts = []
    # Near the midpoints between neighbouring extended values.
    for _ in range(count // 4):
        # Exact midpoints stay within 4933 digits from 2^-3000 up; most cases lie nearer to 1.
        e = rng.randrange(-3000, 16320) if rng.random() < 0.3 else rng.randrange(-300, 300)
        sig = rng.getrandbits(63) | (1 << 63)
        num, den = (2 * sig + 1) << max(e - 1, 0), 1 << max(1 - e, 0)
        text = exact_decimal_text(num, den)
        choice = rng.randrange(4)
        if choice == 0:
            texts.append(text)  # an exact tie
        elif choice == 1:
            texts.append(text + ("1" if "." in text else ".1") if e < 1 else text + ".0000000000001")
        elif choice == 2:
            if "." in text:
                texts.append(text[:-1] + str(int(text[-1]) - 1) + "9999")  # just below the tie
            else:
                texts.append(text[:-1] + str(int(text[-1]) - 1) + ".9999")
        else:
            texts.append(decimal_text(num, den, rng.randint(19, 45))[0])
    # Near the midpoints in the subnormal range and at the bottom of the normal range.
    for _ in range(count // 10):
        u = rng.choice((rng.randrange(0, 1 << 63), rng.randrange(0, 64), (1 << 63) - rng.randrange(0, 64)))
        num, den = 2 * u + 1, 1 << (-SUBNORMAL_EXPONENT + 1)
        texts.append(decimal_text(num, den, rng.randint(19, 40))[0])
        texts.append(decimal_text(num, den, 60)[0])
    # Random decimal texts over the whole exponent range.
    for _ in range(count // 3):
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
    # The limits of the range.
    largest = (1 << 64) - 1 << (MAX_BIASED - 1 - BIAS - 63)
    half_ulp = 1 << (MAX_BIASED - 1 - BIAS - 63 - 1)
    for whole in (largest, largest + half_ulp - 1, largest + half_ulp, largest + 1, largest - 1):
        texts.append(str(whole))
        texts.append("0." + str(whole))
        texts.append(str(whole) + "E-4999")
        texts.append(str(whole)[:40] + "E4892")
    for k in range(4925, 4940):
        texts += ["1E%d" % k, "9.99E%d" % k, "1.18973149535723176502E%d" % k, "1.18973149535723176506E%d" % k]
    for k in range(-4960, -4925):
        texts += ["1E%d" % k, "1.8225E%d" % k, "1.8226E%d" % k, "3.6451995318824746025E%d" % k, "5E%d" % k]
    tiny_half = decimal_text(1, 1 << (-SUBNORMAL_EXPONENT + 1), 40)[0]
    texts += [tiny_half, "-" + tiny_half, "0." + "0" * 4950 + "1", "0." + "0" * 4949 + "2", "0." + "0" * 6000 + "5"]
    # The exponent reading rule.
    for _ in range(2000):
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 6)))
        texts.append(rng.choice(("1", "0", "2.5", ".", "7.")) + rng.choice("Ee") + rng.choice(("", "+", "-")) + digits)
    # Random texts from the grammar's alphabet.
    alphabet = " +-0123456789.,eE\tx$"
    for _ in range(count // 3):
        texts.append("".join(rng.choice(alphabet) for _ in range(rng.randint(0, 10))))
    return texts


# ------------------------------------------------------------------------------------------------

def run_probe(probe, mode, lines):
    result = subprocess.run([probe, mode], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    output = result.stdout.split("\n")
    assert output[-1] == "" and len(output) == len(lines) + 1, "the probe gave %d lines for %d" % (len(output) - 1, len(lines))
    return output[:-1]


def compare(title, cases, got, expected_of):
    mismatches = 0
    for case, text in zip(cases, got):
        expected = expected_of(case)
        if text != expected:
            mismatches += 1
            if mismatches <= 20:
                shown = case if len(case) <= 120 else case[:60] + "..." + case[-40:]
                print("MISMATCH %s %r: got %r, expected %r" % (title, shown, text[:200], expected[:200]))
    print("%s: %d cases, %d mismatches" % (title, len(cases), mismatches))
    return mismatches


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("probe")
    parser.add_argument("--seed", type=int, default=20240611)
    parser.add_argument("--count", type=int, default=100000)
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    started = time.monotonic()

    doubles, extended = format_cases(rng, arguments.count)
    failures = compare("FormatReal(double)", doubles, run_probe(arguments.probe, "format", doubles),
                       lambda p: expected_format(*double_parts(p)))
    failures += compare("FormatReal(extended)", extended, run_probe(arguments.probe, "format", extended),
                        lambda p: expected_format(*extended_parts(p)))
    texts = parse_cases(rng, arguments.count // 4)
    failures += compare("ParseReal", texts, run_probe(arguments.probe, "parse", texts), expected_parse)
    print("seed %d, %.1f s" % (arguments.seed, time.monotonic() - started))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
