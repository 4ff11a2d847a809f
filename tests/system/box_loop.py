#!/usr/bin/python3
"""The error box's cases on sway over and over with both cores busy, counting the runs in which the
program aborted (Qt 6.4's Wayland plugin aborted now and then when a window was hidden just after it drew
itself: platform/HideAfterFrame.cpp).

    box_loop.py --program LORVEN --input VIRTUAL_INPUT [--runs N] [--repeat N] [--minutes M]

Each run is one compositor_test.py run on sway headless (a fresh compositor and program) of the cases
that open and close the box: OK, Enter and Esc, and the keys and quick OK after a click on the main
window, each of the latter --repeat times. Meanwhile one busy process a core keeps the machine loaded.
Prints a line a run and the count at the end; exit status 1 when the program aborted (or any run failed)
in any run, 77 when sway is not installed. --minutes stops starting new runs after that long.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BOX_CASES = [
    "box_closes_with_ok_enter_and_escape",
    "keys_reach_the_box_after_a_click_on_the_main_window",
    "keys_at_once_after_a_click_on_the_main_window_close_the_box",
    "box_closes_after_a_click_on_the_main_window_and_a_quick_ok",
]
# How compositor_test.py reports a program that ended under it (window_system.py, Session.alive).
ENDED = re.compile(r"the program ended \((SIG[A-Z]+|status -?\d+)\)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--input", required=True, help="tests/system/virtual_input")
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--repeat", type=int, default=25, help="tries of each case after a click on the main window")
    parser.add_argument("--minutes", type=float, default=0, help="start no run after this long (0: no limit)")
    parser.add_argument("--log", help="a file that gets every run's whole output")
    options = parser.parse_args()
    options.program, options.input = os.path.abspath(options.program), os.path.abspath(options.input)
    if shutil.which("sway") is None:
        print("sway is not installed: apt-get install --no-install-recommends sway")
        sys.exit(77)

    # Ended from outside, the loop still ends its busy processes.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    load = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(os.cpu_count() or 2)]
    started = time.monotonic()
    runs = 0
    ended = {}
    failed = 0
    log = open(options.log, "a") if options.log else None
    try:
        while runs < options.runs:
            if options.minutes and time.monotonic() - started > options.minutes * 60:
                break
            run_started = time.monotonic()
            result = subprocess.run(
                [sys.executable, os.path.join(HERE, "compositor_test.py"), "--program", options.program,
                 "--input", options.input, "--platform", "wayland", "--repeat", str(options.repeat)]
                + BOX_CASES,
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            runs += 1
            how = ENDED.search(result.stdout)
            if how:
                ended[how.group(1)] = ended.get(how.group(1), 0) + 1
                verdict = f"the program ended ({how.group(1)})"
            elif result.returncode != 0:
                failed += 1
                verdict = "failed"
            else:
                verdict = "passed"
            print(f"run {runs}: {verdict} ({time.monotonic() - run_started:.0f} s)", flush=True)
            if how or result.returncode != 0:
                print(result.stdout, flush=True)
            if log:
                log.write(f"== run {runs}: {verdict}\n{result.stdout}\n")
                log.flush()
    finally:
        for process in load:
            process.kill()
            process.wait()
        if log:
            log.close()

    aborted = sum(ended.values())
    kinds = ", ".join(f"{count} {kind}" for kind, count in sorted(ended.items()))
    print(f"{runs} runs in {(time.monotonic() - started) / 60:.1f} minutes with {len(load)} busy processes: "
          f"{aborted} with the program ended{f' ({kinds})' if kinds else ''}, {failed} failed otherwise", flush=True)
    sys.exit(1 if aborted or failed or runs == 0 else 0)


if __name__ == "__main__":
    main()
