#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into tests/fuzz/corpus/<target>/.

Each seed is a case worth starting from: the texts of the number rules (signs, spaces, the separator,
exponents, the ends of the range, long digit strings) and, for the calculator, command sequences of
everyday use and of every fault. The calculator's command codes mirror the Command enum of
CalculatorFuzzer.cpp. Run it again after changing that enum; the files are committed.
"""
import hashlib
import pathlib
import shutil

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE / "corpus"

COMMA, POINT, ARABIC = 0, 1, 2  # the first byte of a parse_real input chooses the separator


def real(separator, text):
    return bytes([separator]) + text.encode("utf-8")


PARSE_REAL = [
    real(COMMA, "  -3,5 "),
    real(COMMA, "+7"),
    real(COMMA, "1e3"),
    real(COMMA, "2,5E-2"),
    real(COMMA, "1E"),
    real(COMMA, "5E-"),
    real(COMMA, ","),
    real(COMMA, "-,"),
    real(COMMA, "-0"),
    real(COMMA, ""),
    real(COMMA, "   "),
    real(COMMA, "1.5"),
    real(COMMA, "1 000"),
    real(COMMA, "5,5,"),
    real(COMMA, "\t1"),
    real(COMMA, "1E4931"),
    real(COMMA, "1E4932"),
    real(COMMA, "9,99999999999999999999E4931"),
    real(COMMA, "1E5000"),
    real(COMMA, "1E499"),
    real(COMMA, "1E-4999"),
    real(COMMA, "3,6451995318824746E-4951"),
    real(COMMA, "1E-400"),
    real(COMMA, "0,333333333333333"),
    real(COMMA, "1,79769313486232E308"),
    real(COMMA, "4,94065645841247E-324"),
    real(COMMA, "123456789012345678901234567890,5"),
    real(COMMA, "0," + "0" * 5000 + "1"),
    real(COMMA, "1" * 4932),
    real(COMMA, "1" * 4933 + "E-4933"),
    real(POINT, " 1.5 "),
    real(POINT, "1,5"),
    real(POINT, "-0.000125e+12"),
    real(ARABIC, "3\u066b25"),
    real(ARABIC, "3,25"),
]

PARSE_INTEGER = [
    s.encode("utf-8")
    for s in [
        "5", " 42", "42 ", "-7", "+7", "007", "$FF", "0x10", "x1f", "X1F", "0X7fffffff", "$FFFFFFFF",
        "-$FFFFFFFF", "$80000000", "2147483647", "-2147483648", "2147483648", "-2147483649",
        "5,0", "1E3", "- 5", "$", "0x", "$100000000", "$000000000FF", "", "   ", "-0", "0000000000000000012",
    ]
]

# Calculator commands: the Command enum of CalculatorFuzzer.cpp.
(D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, SEP, CLEAR, ADD, SUB, MUL, DIV, POW, PCT, EQ, SQRT, SIN, COS, TAN,
 COT, ASIN, ACOS, ATAN, ACOT, FACT, SIGN, ST1, ST2, ST3, RC1, RC2, RC3, SET, REPEAT, CHANGESEP) = range(39)
DIGITS = {str(i): D0 + i for i in range(10)}


def keys(text):
    """Typed entry: digits, "," for the separator button, operators and "=" as single commands."""
    ops = {"+": ADD, "-": SUB, "*": MUL, "/": DIV, "^": POW, "%": PCT, "=": EQ, ",": SEP}
    return bytes(DIGITS[c] if c in DIGITS else ops[c] for c in text)


def set_text(text):
    data = text.encode("utf-8")
    assert len(data) < 256
    return bytes([SET, len(data)]) + data


def repeat(character, count):
    return bytes([REPEAT, ord(character), count >> 8, count & 0xFF])


CALCULATOR = [
    keys("12+3="),
    keys("12+3===") + keys("*4="),
    keys("7/2=") + keys("0,1+0,2="),
    keys("5/0=") + keys("="),
    keys("0/0="),
    keys("0^2=") + bytes([SIGN]) + keys("^2="),
    keys("2^1023=") + keys("2^1024="),
    keys("120%15=") + keys("200%50="),
    keys("9+16") + bytes([SQRT, EQ]),
    keys("4") + bytes([SIGN, SQRT]) + keys("2") + bytes([SQRT]),
    keys("30") + bytes([SIN, CLEAR]) + keys("60") + bytes([COS, CLEAR]) + keys("45") + bytes([TAN, COT]),
    keys("90") + bytes([TAN]) + keys("0") + bytes([COT]) + keys("180") + bytes([COT]),
    keys("2") + bytes([ASIN, CLEAR]) + keys("1") + bytes([ASIN, ACOS, ATAN, ACOT]),
    keys("0") + bytes([ACOT, CLEAR]) + set_text("1E300") + bytes([ACOT]),
    keys("5") + bytes([FACT, CLEAR]) + keys("0") + bytes([FACT]) + set_text("-3") + bytes([FACT])
    + set_text("170") + bytes([FACT]) + set_text("171") + bytes([FACT]) + set_text("2,5") + bytes([FACT]),
    keys("12") + bytes([ST1, CLEAR, RC1, RC1, RC2, ADD, RC3, EQ]),
    bytes([RC1, ADD, ST2, RC2, EQ, SQRT, FACT]),
    set_text("1E400") + bytes([ADD, EQ, SIGN, SQRT]),
    set_text("1E4932") + bytes([ADD]) + set_text("1E-400") + bytes([ADD, EQ]),
    set_text("\u041e\u0448\u0438\u0431\u043a\u0430") + keys("5") + bytes([EQ, FACT]),
    set_text("1,5 2,5") + bytes([ADD, EQ]),
    set_text("  -3,5 ") + bytes([SIGN, ADD]) + set_text("$FF") + bytes([FACT]),
    bytes([CHANGESEP, POINT]) + keys("1,5+") + bytes([SEP]) + keys("5=") + bytes([CHANGESEP, ARABIC, SEP]) + keys("5="),
    repeat("9", 5000) + bytes([ADD]) + keys("1") + bytes([ST3, RC3]) + repeat("0", 3000) + bytes([EQ]),
    keys("0,") + repeat("0", 5990) + keys("1") + bytes([SIN, COS]),
    repeat("1", 4932) + bytes([SIGN, CLEAR]) + repeat("1", 4933) + bytes([EQ]),
]


def write(target, seeds):
    folder = CORPUS / target
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    for seed in seeds:
        (folder / hashlib.sha1(seed).hexdigest()).write_bytes(seed)


def main():
    write("parse_real", PARSE_REAL)
    write("parse_integer", PARSE_INTEGER)
    write("calculator", CALCULATOR)


if __name__ == "__main__":
    main()
