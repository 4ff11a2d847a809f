#!/usr/bin/env python3
"""Runs the built program with the command lines a user types, without a display, and checks what it
prints and how it ends: command_line_check.py PROGRAM VERSION"""
import os
import re
import subprocess
import sys
import tempfile
import time

program, version = sys.argv[1], sys.argv[2]
runtime = tempfile.TemporaryDirectory()
# No display of any kind: the answers must not need one.
environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
environment["XDG_RUNTIME_DIR"] = runtime.name

# (arguments, exit status, what stdout must match, what stderr must match); None: the stream stays empty.
USAGE = r"Usage: \S*lorven \[options\]\n"
CASES = [
    (["--version"], 0, rf"\Alorven {re.escape(version)}\n\Z", None),
    (["-v"], 0, rf"\Alorven {re.escape(version)}\n\Z", None),
    (["--help"], 0, rf"\A{USAGE}(.|\n)*-v, --version", None),
    (["-h"], 0, rf"\A{USAGE}(.|\n)*-h, --help", None),
    # The Qt options are listed with --help-all only.
    (["--help-all"], 0, r"--platform <name\[:options\]>(.|\n)*--style <style>", None),
    (["-style", "fusion", "--version"], 0, rf"\Alorven {re.escape(version)}\n\Z", None),
    (["--bogus"], 2, None, rf"\Alorven: Unknown option 'bogus'\.\n\n{USAGE}"),
    (["-x"], 2, None, rf"\Alorven: Unknown option 'x'\.\n\n{USAGE}"),
    (["--help", "--bogus"], 2, None, rf"Unknown option 'bogus'(.|\n)*{USAGE}"),
    (["somefile.txt"], 2, None, rf"\Alorven: Unexpected argument 'somefile.txt'(.|\n)*{USAGE}"),
    (["-platform"], 2, None, rf"\Alorven: Missing value after '-platform'\.\n\n{USAGE}"),
    # Qt would not read a value after "=" here and would start on the default platform.
    (["-platform=offscreen"], 2, None, r"\Alorven: Qt reads no value after '=' in '-platform=offscreen'"),
]

failures = []
for arguments, status, out_pattern, err_pattern in CASES:
    run = subprocess.run([program, *arguments], env=environment, capture_output=True, text=True, timeout=60)
    problems = []
    if run.returncode != status:
        problems.append(f"exit status {run.returncode}, expected {status}")
    for name, text, pattern in (("stdout", run.stdout, out_pattern), ("stderr", run.stderr, err_pattern)):
        if pattern is None and text:
            problems.append(f"{name} should be empty")
        elif pattern is not None and not re.search(pattern, text):
            problems.append(f"{name} does not match {pattern!r}")
    if problems:
        failures.append(f"lorven {' '.join(arguments)}: {'; '.join(problems)}\n--- stdout:\n{run.stdout}--- stderr:\n{run.stderr}")

# Qt's own options reach Qt: on the offscreen platform the calculator starts without a display and runs
# until it is told to stop. Started wrongly, it would end at once (a usage error, or no display).
for arguments in (["-platform", "offscreen"],
                  ["--platform", "offscreen", "-style", "fusion", "-reverse", "-qwindowgeometry", "600x400+10+10"],
                  ["-platform", "offscreen", "-stylesheet=/dev/null"]):
    process = subprocess.Popen([program, *arguments], env=environment, stdout=subprocess.PIPE,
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

for failure in failures:
    print("FAIL:", failure)
print(f"{len(CASES) + 3 - len(failures)} of {len(CASES) + 3} command lines as expected")
sys.exit(1 if failures else 0)
