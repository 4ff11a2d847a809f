#!/usr/bin/env python3
"""Runs the built program with the command lines a user types, without a display, and checks what it
prints and how it ends: command_line_check.py PROGRAM VERSION LANGUAGES, where LANGUAGES are the
interface's languages besides Russian, comma-separated, as translations/languages.cmake lists them"""
import os
import re
import subprocess
import sys
import tempfile
import time

program, version, languages = sys.argv[1], sys.argv[2], sys.argv[3].split(",")
runtime = tempfile.TemporaryDirectory()
# No display of any kind: the answers must not need one. The language comes from the settings each case
# gives, none from the caller's.
environment = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LANG")
               and not k.startswith("LC_")}
environment["XDG_RUNTIME_DIR"] = runtime.name
ENGLISH = {"LC_ALL": "en_US.UTF-8"}
RUSSIAN = {"LC_ALL": "ru_RU.UTF-8"}

# Under English settings: (arguments, exit status, what stdout must match, what stderr must match); None:
# the stream stays empty.
USAGE = r"Usage: \S*lorven \[options\]\n"
ENGLISH_CASES = [
    (["--version"], 0, rf"\Alorven {re.escape(version)}\n\Z", None),
    (["-v"], 0, rf"\Alorven {re.escape(version)}\n\Z", None),
    (["--help"], 0, rf"\A{USAGE}Lorven, a desktop calculator\.\n(.|\n)*-v, --version", None),
    (["-h"], 0, rf"\A{USAGE}(.|\n)*-h, --help", None),
    # The Qt options are listed with --help-all only.
    (["--help-all"], 0, r"--platform <name\[:options\]>(.|\n)*--style <style>", None),
    (["-style", "fusion", "--version"], 0, rf"\Alorven {re.escape(version)}\n\Z", None),
    (["--bogus"], 2, None, rf"\Alorven: Unknown option 'bogus'\.\n\n{USAGE}"),
    (["-x"], 2, None, rf"\Alorven: Unknown option 'x'\.\n\n{USAGE}"),
    (["--help", "--bogus"], 2, None, rf"Unknown option 'bogus'(.|\n)*{USAGE}"),
    (["somefile.txt"], 2, None, rf"\Alorven: Unexpected argument “somefile.txt”(.|\n)*{USAGE}"),
    (["-platform"], 2, None, rf"\Alorven: Missing value after '-platform'\.\n\n{USAGE}"),
    # Qt would not read a value after "=" here and would start on the default platform.
    (["-platform=offscreen"], 2, None, r"\Alorven: Qt reads no value after “=” in “-platform=offscreen”"),
]

# Under Russian settings, and the settings that choose the language: the same, with Qt's texts from its
# Russian translation ("Использование", "Параметры") and ours.
RU_USAGE = r"Использование: \S*lorven \[параметры\]\n"
RU_DESCRIPTION = r"Лорвен, настольный калькулятор\.\n"
RUSSIAN_CASES = [
    (RUSSIAN, ["--help"], 0, rf"\A{RU_USAGE}{RU_DESCRIPTION}(.|\n)*Параметры:\n(.|\n)*-v, --version", None),
    (RUSSIAN, ["--help-all"], 0, r"--platform <имя\[:параметры\]> +Модуль платформы(.|\n)*--style <стиль>", None),
    (RUSSIAN, ["--version"], 0, rf"\Alorven {re.escape(version)}\n\Z", None),
    (RUSSIAN, ["--bogus"], 2, None, rf"\Alorven: Неизвестный параметр «bogus»\.\n\n{RU_USAGE}{RU_DESCRIPTION}"),
    (RUSSIAN, ["somefile.txt"], 2, None, rf"\Alorven: Лишний аргумент «somefile\.txt»(.|\n)*{RU_USAGE}"),
    (RUSSIAN, ["-platform"], 2, None, rf"\Alorven: Отсутствует значение после «-platform»\.\n\n{RU_USAGE}"),
    (RUSSIAN, ["-platform=offscreen"], 2, None, r"\Alorven: Qt не читает значение после «=» в «-platform=offscreen»"),
    # The C locale keeps the texts as they are written.
    ({"LC_ALL": "C.UTF-8"}, ["--help"], 0, rf"\A{RU_USAGE}{RU_DESCRIPTION}", None),
    ({"LC_ALL": "C.UTF-8"}, ["--bogus"], 2, None, rf"\Alorven: Неизвестный параметр «bogus»\.\n\n{RU_USAGE}"),
    ({"LC_ALL": "C.UTF-8"}, ["--version"], 0, rf"\Alorven {re.escape(version)}\n\Z", None),
    # LANGUAGE comes first: the first of its languages that is Russian or translated wins.
    ({"LC_ALL": "en_US.UTF-8", "LANGUAGE": "be:ru"}, ["--help"], 0, rf"\A{RU_USAGE}{RU_DESCRIPTION}", None),
    ({"LC_ALL": "ru_RU.UTF-8", "LANGUAGE": "it:en"}, ["--bogus"], 2, None, rf"\Alorven: Unknown option 'bogus'\.\n\n{USAGE}"),
    ({"LANG": "ru_RU.UTF-8"}, ["-x"], 2, None, rf"\Alorven: Неизвестный параметр «x»\.\n\n{RU_USAGE}"),
]

# The other translated languages: the program's own words in each (the description's first line, the
# answer to an argument), under the language's settings and chosen through LANGUAGE.
DESCRIPTIONS = {
    "uk": "Лорвен, настільний калькулятор.",
    "de": "Lorven, ein Taschenrechner.",
    "fr": "Lorven, une calculatrice.",
    "es": "Lorven, una calculadora.",
    "pl": "Lorven, kalkulator.",
    "pt_BR": "Lorven, uma calculadora.",
}
UNEXPECTED = {
    "uk": "Зайвий аргумент «somefile.txt»",
    "de": "Unerwartetes Argument „somefile.txt“",
    "fr": "Argument inattendu «\u00a0somefile.txt\u00a0»",
    "es": "Argumento inesperado «somefile.txt»",
    "pl": "Nieoczekiwany argument „somefile.txt”",
    "pt_BR": "Argumento inesperado “somefile.txt”",
}
# The language is chosen through LANGUAGE, under the C.UTF-8 locale that every system has: a locale
# that is not installed would make Qt warn on stderr.
SETTINGS = {language: {"LC_ALL": "C.UTF-8", "LANGUAGE": language} for language in DESCRIPTIONS}
TRANSLATED_CASES = []
for language, description in DESCRIPTIONS.items():
    settings = SETTINGS[language]
    TRANSLATED_CASES += [
        (settings, ["--help"], 0, rf"\A.+ \S*lorven \S+\n{re.escape(description)}\n", None),
        (settings, ["somefile.txt"], 2, None, rf"\Alorven: {re.escape(UNEXPECTED[language])}"),
        (settings, ["--version"], 0, rf"\Alorven {re.escape(version)}\n\Z", None),
    ]
TRANSLATED_CASES += [
    ({"LC_ALL": "en_US.UTF-8", "LANGUAGE": "uk:ru"}, ["--help"], 0, rf"\A.+ \S*lorven \S+\n{DESCRIPTIONS['uk']}", None),
    ({"LC_ALL": "ru_RU.UTF-8", "LANGUAGE": "pt_BR:de"}, ["--help"], 0, rf"\n{DESCRIPTIONS['pt_BR']}\n", None),
    ({"LC_ALL": "ru_RU.UTF-8", "LANGUAGE": "it:de"}, ["--help"], 0, rf"\n{DESCRIPTIONS['de']}\n", None),
]

# What may stay in Latin letters in a Russian answer: names, not words of a language, and the letters of a
# window's geometry (ШИРИНАxВЫСОТА+X+Y).
LATIN_NAMES = {"lorven", "Qt", "X11", "QML", "xcb", "wayland", "offscreen", "fusion", "port", "host", "x", "X", "Y"}


def english_words(text, arguments):
    """The words in Latin letters a Russian answer has, besides options, the program's path, the user's
    arguments and names."""
    text = re.sub(r"(?<![\w-])-{1,2}[\w-]+|\S*/lorven\b|\b[a-z]+\(\d\)", " ", text)
    latin_word = r"[A-Za-z][A-Za-z0-9]*"
    allowed = LATIN_NAMES | {word for argument in arguments for word in re.findall(latin_word, argument)}
    return sorted({word for word in re.findall(latin_word, text) if word not in allowed})


CYRILLIC = "[А-Яа-яЁё]"
CASES = [(ENGLISH, *case) for case in ENGLISH_CASES] + RUSSIAN_CASES + TRANSLATED_CASES
failures = []

# One word for the program in each language: the description calls it what the desktop entry's GenericName
# calls it (a "Taschenrechner", not a "Tischrechner"; a "kalkulator", not a "kalkulator biurowy").
DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../resources/org.lorven.Lorven.desktop")
with open(DESKTOP_ENTRY, encoding="utf-8") as entry:
    GENERIC_NAMES = dict(re.findall(r"^GenericName(?:\[(\w+)\])?=(.*)$", entry.read(), re.M))
NAMED = {"en": "Lorven, a desktop calculator.", "ru": "Лорвен, настольный калькулятор.", **DESCRIPTIONS}
for language, description in NAMED.items():
    generic = GENERIC_NAMES.get("" if language == "en" else language, "")
    if not generic or not re.search(rf"\b{re.escape(generic.lower())}\b", description.lower()):
        failures.append(f"the description in {language} does not call the program {generic!r}: {description!r}")
for settings, arguments, status, out_pattern, err_pattern in CASES:
    run = subprocess.run([program, *arguments], env={**environment, **settings}, capture_output=True, text=True,
                         timeout=60)
    problems = []
    if run.returncode != status:
        problems.append(f"exit status {run.returncode}, expected {status}")
    for name, text, pattern in (("stdout", run.stdout, out_pattern), ("stderr", run.stderr, err_pattern)):
        if pattern is None and text:
            problems.append(f"{name} should be empty")
        elif pattern is not None and not re.search(pattern, text):
            problems.append(f"{name} does not match {pattern!r}")
    answer = run.stdout + run.stderr
    if settings in [case[0] for case in TRANSLATED_CASES]:
        pass  # checked line by line against the English help below
    elif any(re.search(CYRILLIC, pattern or "") for pattern in (out_pattern, err_pattern)):
        # A Russian answer has no word of the English texts, neither ours nor Qt's.
        if words := english_words(answer, arguments):
            problems.append(f"English words in the Russian answer: {words}")
    elif re.search(CYRILLIC, answer):
        problems.append("Russian letters in the English answer")
    if problems:
        shown = " ".join(f"{k}={v}" for k, v in settings.items())
        failures.append(f"{shown} lorven {' '.join(arguments)}: {'; '.join(problems)}\n"
                        f"--- stdout:\n{run.stdout}--- stderr:\n{run.stderr}")



def help_parts(text):
    """The parts of a --help or --help-all answer that are words of a language, by what they are: the usage
    line, the description, the options' heading, and each option's value name and description (its lines
    joined), keyed by the option's names."""
    lines = text.split("\n")
    parts = {"usage": lines[0].split(" ", 1)[0] + " " + lines[0].rsplit(" ", 1)[-1]}
    i = 1
    description = []
    while i < len(lines) and lines[i]:
        description.append(lines[i])
        i += 1
    parts["description"] = "\n".join(description)
    i += 1
    parts["heading"] = lines[i] if i < len(lines) else ""
    option = None
    for line in lines[i + 1:]:
        match = re.match(r"^  (-[^<]*?)(?: <([^>]*)>)?  +(\S.*)$", line)
        if match:
            option = match.group(1)
            if match.group(2):
                parts[option + " value"] = match.group(2)
            parts[option] = match.group(3)
        elif option and line.strip():
            parts[option] += " " + line.strip()
    return parts


# Every line of --help and --help-all is in the user's language: each part differs from the English one
# (Qt's texts and ours alike, on every Qt version, whatever Qt's own catalogue has), and a Cyrillic answer
# has no English word. A value name may be the same word in a language ("-visual <visual>").
SAME_WORDS = {"visual", "style", "session", "plugin"}
help_checks = 0
for arguments in (["--help"], ["--help-all"]):
    english = subprocess.run([program, *arguments], env={**environment, **ENGLISH}, capture_output=True,
                             text=True, timeout=60).stdout
    english_parts = help_parts(english)
    if len(english_parts) < 6 or "-h, --help" not in english_parts:
        failures.append(f"lorven {arguments[0]} in English is not read as a help text:\n{english}")
        continue
    for language, settings in {"ru": RUSSIAN, **SETTINGS}.items():
        help_checks += 1
        run = subprocess.run([program, *arguments], env={**environment, **settings}, capture_output=True,
                             text=True, timeout=60)
        parts = help_parts(run.stdout)
        problems = []
        if run.returncode != 0:
            problems.append(f"exit status {run.returncode}")
        if sorted(parts) != sorted(english_parts):
            problems.append(f"other parts than in English: {sorted(set(parts) ^ set(english_parts))}")
        for key, text in english_parts.items():
            if key in parts and (parts[key] == text and text not in SAME_WORDS or not parts[key]):
                problems.append(f"{key!r} is English: {text!r}")
        if language in ("ru", "uk") and (words := english_words(run.stdout, arguments)):
            problems.append(f"English words: {words}")
        if problems:
            shown = " ".join(f"{k}={v}" for k, v in settings.items())
            failures.append(f"{shown} lorven {arguments[0]}: {'; '.join(problems)}\n"
                            f"--- stdout:\n{run.stdout}--- stderr:\n{run.stderr}")

# Qt's own options reach Qt: on the offscreen platform the calculator starts without a display and runs
# until it is told to stop. Started wrongly, it would end at once (a usage error, or no display).
for arguments in (["-platform", "offscreen"],
                  ["--platform", "offscreen", "-style", "fusion", "-reverse", "-qwindowgeometry", "600x400+10+10"],
                  ["-platform", "offscreen", "-stylesheet=/dev/null"]):
    process = subprocess.Popen([program, *arguments], env={**environment, **ENGLISH}, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline and process.poll() is None:
        time.sleep(0.1)
    still_running = process.poll() is None
    process.terminate()
    out, err = process.communicate(timeout=60)
    if not still_running or "lorven:" in err or "Usage:" in out + err:
        failures.append(f"lorven {' '.join(arguments)} did not keep running (status {process.returncode})\n"
                        f"--- stdout:\n{out}--- stderr:\n{err}")

# Every language the build makes has its words above (English: the cases in English), and none more.
if set(DESCRIPTIONS) != set(languages) - {"en"} or "en" not in languages:
    failures.append(f"the words of the languages {sorted(DESCRIPTIONS)} and English, the languages built "
                    f"{sorted(languages)}")

for failure in failures:
    print("FAIL:", failure)
total = len(CASES) + 3 + help_checks + len(NAMED) + 1
print(f"{total - len(failures)} of {total} command lines as expected")
sys.exit(1 if failures else 0)
