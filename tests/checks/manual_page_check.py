#!/usr/bin/env python3
"""Checks the manual pages: man formats them without a warning (as lintian runs it), every shortcut key
of the main window's menu is in both pages, and the English and Russian pages name the same options,
keys and files: manual_page_check.py SOURCE_DIR"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

source = sys.argv[1]
pages = {"English": os.path.join(source, "man", "lorven.1"), "Russian": os.path.join(source, "man", "ru", "lorven.1")}
failures = []

for language, page in pages.items():
    environment = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    run = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
                         env=environment, capture_output=True, text=True)
    if run.returncode != 0 or run.stderr:
        failures.append(f"{language} page: man reports (status {run.returncode}):\n{run.stderr}")

# The shortcut keys as the main window's form gives them ("F2", "Shift+F9", ...).
form = ElementTree.parse(os.path.join(source, "calculator", "Unit1.ui"))
shortcuts = {prop.findtext("string") for prop in form.iter("property") if prop.get("name") == "shortcut"}
if len(shortcuts) < 10:
    failures.append(f"only {len(shortcuts)} shortcut keys found in Unit1.ui: {sorted(shortcuts)}")

texts = {language: open(page, encoding="utf-8").read() for language, page in pages.items()}
for language, text in texts.items():
    for shortcut in sorted(shortcuts):
        if not re.search(rf"(?<![\w+]){re.escape(shortcut)}(?!\d)", text):
            failures.append(f"{language} page does not list the shortcut key {shortcut}")


def named(text):
    """The options (\\-\\-help, \\-platform), environment variables and files a page names."""
    options = set(re.findall(r"(?<![\w\\])\\-(?:\\-)?[a-z][a-z\\-]*", text))
    variables = set(re.findall(r"\b(?:LANG|LANGUAGE|LC_[A-Z]+|DISPLAY|WAYLAND_DISPLAY|QT_[A-Z_]+)\b", text))
    files = set(re.findall(r"/usr/\S+", text))
    return options | variables | files


english, russian = named(texts["English"]), named(texts["Russian"])
if english != russian:
    failures.append(f"only in the English page: {sorted(english - russian)}; "
                    f"only in the Russian page: {sorted(russian - english)}")

for failure in failures:
    print("FAIL:", failure)
print(f"{len(shortcuts)} shortcut keys, {len(english)} options, variables and files checked in both pages")
sys.exit(1 if failures else 0)
