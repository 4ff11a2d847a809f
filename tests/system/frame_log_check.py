#!/usr/bin/python3
"""Reads the Wayland protocol log of the program (its standard error under WAYLAND_DEBUG=1) and tells how
long the compositor took to answer each frame, and which surfaces the program destroyed while the answer
to one of their frames was still pending: the state in which Qt 6.4's Wayland plugin can abort the program
(platform/HideAfterFrame.cpp). An abort needs the answer to arrive in that very moment, so the box loop
(box_loop.py) meets one only now and then; the log shows every such hiding.

    frame_log_check.py LOG [LOG ...]

To get a log, run the program under compositor_test.py through a wrapper that sets WAYLAND_DEBUG=1 and
sends the program's standard error to a file the test's user may write (the test runs the program as an
unprivileged user, from a copy):

    #!/bin/sh
    WAYLAND_DEBUG=1 exec /path/to/lorven 2>>/a/world-writable/dir/wayland.log

Each program started in the log (its first wl_display.get_registry) is counted on its own, as the
protocol's object numbers start again with it. Prints the answer times and each such destroyed surface;
exit status 1 when there is one.
"""

import re
import sys

TIME = r"^\[\s*(?P<time>[\d.]+)\]\s+"
FRAME = re.compile(TIME + r"->\s+wl_surface@(?P<surface>\d+)\.frame\(new id wl_callback@(?P<callback>\d+)\)")
DONE = re.compile(TIME + r"wl_callback@(?P<callback>\d+)\.done\(")
DESTROY = re.compile(TIME + r"->\s+wl_surface@(?P<surface>\d+)\.destroy\(")
PROGRAM_START = re.compile(r"->\s+wl_display@1\.get_registry\(")


def read(path):
    """Returns the answer times (ms) and the surfaces destroyed with a frame's answer pending, each as
    (program number, surface, ms since that frame was asked for)."""
    answers, destroyed = [], []
    pending = {}  # callback -> (time asked, surface)
    program = 0
    with open(path, errors="replace") as log:
        for line in log:
            if PROGRAM_START.search(line):
                program += 1
                pending = {}
            elif match := FRAME.match(line):
                pending[match["callback"]] = (float(match["time"]), match["surface"])
            elif match := DONE.match(line):
                asked = pending.pop(match["callback"], None)
                if asked:
                    answers.append(float(match["time"]) - asked[0])
            elif match := DESTROY.match(line):
                for callback, (asked, surface) in list(pending.items()):
                    if surface == match["surface"]:
                        destroyed.append((program, surface, float(match["time"]) - asked))
                        del pending[callback]
    return answers, destroyed


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    found = False
    for path in sys.argv[1:]:
        answers, destroyed = read(path)
        answers.sort()
        print(f"{path}: {len(answers)} frames answered", end="")
        if answers:
            def at(share):
                return answers[int(share * (len(answers) - 1))]
            print(f"; median {at(0.5):.1f} ms, 90 % {at(0.9):.1f} ms, 99 % {at(0.99):.1f} ms, "
                  f"slowest {answers[-1]:.1f} ms; {sum(a > 100 for a in answers)} over the plugin's 100 ms", end="")
        print(f"; {len(destroyed)} surfaces destroyed with an answer pending")
        for program, surface, since in destroyed:
            print(f"  program {program}: wl_surface@{surface} destroyed {since:.1f} ms after it asked for a frame")
        found = found or bool(destroyed)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
