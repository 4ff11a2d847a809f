#!/usr/bin/env python3
"""Start-up time and memory of several programs side by side, on one X display.

Used by startup_compare.sh, which starts the virtual display and picks the programs:

    startup_compare.py --rounds 10 NAME=COMMAND [NAME=COMMAND ...]

The first NAME is the floor that the others are compared with. Each round starts every program once, in
turn (A B C ... A B C ...), so that a slow spell of the machine falls on all of them alike; one round
before the measured ones warms the disk cache and is not counted.

Start-up time: from just before the program is started (fork and exec included) to the moment the X
server reports that its first window is mapped (a MapNotify event on the root window). This script is
an X client of its own (the X11 protocol spoken over the display's Unix socket, Python's standard library
only) that listens for the event, so there is no polling interval in the figure; it is read when the
event arrives, to within a fraction of a millisecond.

Memory: one second after the window is mapped, the resident set (RSS, VmRSS in /proc/PID/status) and
the proportional set size (PSS, Pss in /proc/PID/smaps_rollup: shared pages divided among the processes
that share them) of the program and of any processes it started, summed. A PSS reading is marked when
some other process on the machine maps the same toolkit library (Qt, GTK) at that moment, which lowers
the program's PSS; the table's PSS is the median of the unmarked readings where there are any.

Then the program is ended (SIGTERM, then SIGKILL after two seconds) and the next one starts once its
windows are gone.
"""

import argparse
import os
import shlex
import signal
import socket
import statistics
import struct
import subprocess
import sys
import time

MAP_NOTIFY = 19
UNMAP_NOTIFY = 18
DESTROY_NOTIFY = 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CW_EVENT_MASK = 1 << 11


class XConnection:
    """The least of an X client: connect, listen to the root window's children being mapped."""

    def __init__(self, display):
        number = display.split(":")[1].split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{number}")
        # Connection set-up: little-endian, protocol 11.0, no authorisation (the script's own Xvfb).
        self.sock.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        header = self._read(8)
        status, _, _, _, length = struct.unpack("<BBHHH", header)
        body = self._read(length * 4)
        if status != 1:
            raise RuntimeError("the X server refused the connection: " + body.decode(errors="replace"))
        vendor_length, = struct.unpack_from("<H", body, 16)
        screens, formats = struct.unpack_from("<BB", body, 20)
        offset = 32 + ((vendor_length + 3) & ~3) + 8 * formats
        self.root, = struct.unpack_from("<I", body, offset)
        self.buffer = b""
        # ChangeWindowAttributes(root, event-mask = SubstructureNotify).
        self.sock.sendall(struct.pack("<BxHIII", 2, 4, self.root, CW_EVENT_MASK, SUBSTRUCTURE_NOTIFY_MASK))

    def _read(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise RuntimeError("the X server closed the connection")
            data += chunk
        return data

    def next_event(self, deadline):
        """The next event as (code, window, override_redirect), or None when the deadline passes."""
        while True:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            self.sock.settimeout(remaining)
            try:
                packet = self._read(32)
            except socket.timeout:
                return None
            finally:
                self.sock.settimeout(None)
            code = packet[0] & 0x7F
            if code in (0, 1):
                continue  # an error or a reply: none expected
            if code == MAP_NOTIFY:
                _, _, _, window, override = struct.unpack_from("<BxHIIB", packet)
                return code, window, bool(override)
            if code in (UNMAP_NOTIFY, DESTROY_NOTIFY):
                _, _, _, window = struct.unpack_from("<BxHII", packet)
                return code, window, False
            # Create, configure, reparent ... notifications: not needed.

    def drain(self):
        """Discards the events that arrived so far."""
        deadline = time.monotonic() + 0.05
        while self.next_event(deadline) is not None:
            pass


def descendants(pid):
    """The process and every process it started, still running."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except (OSError, IndexError):
            continue
    found, todo = [], [pid]
    while todo:
        current = todo.pop()
        found.append(current)
        todo.extend(children.get(current, []))
    return found


def memory_kib(pids):
    """(RSS, PSS) in KiB summed over the processes."""
    rss = pss = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        rss += int(line.split()[1])
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except OSError:
            continue
    return rss, pss


TOOLKIT_LIBRARIES = ("libQt6Core.so", "libQt5Core.so", "libgtk-3.so", "libgtk-4.so")


def shared_toolkit(pids):
    """True when a process outside pids maps the toolkit library that these processes map: its pages are
    then shared, and the PSS of these processes is lower than when they run alone."""
    mine = set()
    for pid in pids:
        try:
            with open(f"/proc/{pid}/maps") as maps:
                for line in maps:
                    path = line.rstrip().split(" ")[-1]
                    if any(name in path for name in TOOLKIT_LIBRARIES):
                        mine.add(path)
        except OSError:
            continue
    if not mine:
        return False
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in pids:
            continue
        try:
            with open(f"/proc/{entry}/maps") as maps:
                for line in maps:
                    if line.rstrip().split(" ")[-1] in mine:
                        return True
        except OSError:
            continue
    return False


def end(process, connection):
    """Ends the program and its children and waits until its windows are gone."""
    pids = descendants(process.pid)
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    try:
        process.wait(timeout=2)
    except subprocess.TimeoutExpired:
        pass
    for pid in pids:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    process.wait()
    time.sleep(0.3)
    connection.drain()


def measure_once(command, connection, settle, timeout):
    connection.drain()
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               stdin=subprocess.DEVNULL, start_new_session=True)
    deadline = start + timeout
    mapped = None
    while True:
        event = connection.next_event(deadline)
        if event is None:
            break
        code, window, override = event
        if code == MAP_NOTIFY and not override:
            mapped = time.monotonic()
            break
    if mapped is None:
        end(process, connection)
        return None
    time.sleep(settle)
    pids = descendants(process.pid)
    rss, pss = memory_kib(pids)
    shared = shared_toolkit(set(pids))
    end(process, connection)
    return (mapped - start) * 1000.0, rss / 1024.0, pss / 1024.0, shared


def pss_samples(samples):
    """The PSS readings taken while no other process shared the program's toolkit library, or all of
    them when there are none such."""
    alone = [s[2] for s in samples if not s[3]]
    return alone or [s[2] for s in samples]


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], q[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--settle", type=float, default=1.0, help="seconds between the map and the memory reading")
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("--raw", help="also write every measurement to this file (tab-separated)")
    parser.add_argument("programs", nargs="+", help="NAME=COMMAND; the first is the floor")
    arguments = parser.parse_args()

    programs = []
    for entry in arguments.programs:
        name, _, command = entry.partition("=")
        programs.append((name, shlex.split(command)))

    connection = XConnection(os.environ["DISPLAY"])
    results = {name: [] for name, _ in programs}
    failures = {name: 0 for name, _ in programs}
    raw = open(arguments.raw, "w") if arguments.raw else None

    for round_number in range(arguments.rounds + 1):
        warm_up = round_number == 0
        label = "warm-up" if warm_up else f"round {round_number}/{arguments.rounds}"
        print(f"  {label} ...", file=sys.stderr, flush=True)
        for name, command in programs:
            sample = measure_once(command, connection, arguments.settle, arguments.timeout)
            if sample is None:
                failures[name] += 1
                print(f"    {name}: no window within {arguments.timeout:g} s", file=sys.stderr)
                continue
            if not warm_up:
                results[name].append(sample)
                if raw:
                    raw.write(f"{round_number}\t{name}\t{sample[0]:.2f}\t{sample[1]:.1f}\t{sample[2]:.1f}"
                              f"\t{'shared' if sample[3] else 'alone'}\n")

    floor_name = programs[0][0]
    if not results[floor_name]:
        sys.exit("the floor program never showed a window")
    floor_time = statistics.median(s[0] for s in results[floor_name])
    floor_pss = statistics.median(pss_samples(results[floor_name]))

    print()
    print(f"{'program':<18} {'runs':>4} | {'start-up ms':>11} {'min-max':>13} {'IQR':>13} {'x floor':>7} |"
          f" {'RSS MiB':>7} {'min-max':>11} | {'PSS MiB':>7} {'min-max':>11} {'- floor':>7} {'alone':>5}")
    print("-" * 137)
    summary = {}
    for name, _ in programs:
        samples = results[name]
        if not samples:
            print(f"{name:<18} {0:>4} | no window")
            continue
        times = [s[0] for s in samples]
        rss = [s[1] for s in samples]
        pss = pss_samples(samples)
        alone = sum(1 for s in samples if not s[3])
        t_median, r_median, p_median = statistics.median(times), statistics.median(rss), statistics.median(pss)
        q1, q3 = quartiles(times)
        summary[name] = (t_median, p_median)
        print(f"{name:<18} {len(samples):>4} | {t_median:>11.1f} {min(times):>6.1f}-{max(times):<6.1f}"
              f" {q1:>6.1f}-{q3:<6.1f} {t_median / floor_time:>7.2f} |"
              f" {r_median:>7.1f} {min(rss):>5.1f}-{max(rss):<5.1f} |"
              f" {p_median:>7.1f} {min(pss):>5.1f}-{max(pss):<5.1f} {p_median - floor_pss:>+7.1f}"
              f" {alone:>2}/{len(samples):<2}")
    for name, count in failures.items():
        if count:
            print(f"{name}: {count} start(s) showed no window")
    print("alone: the samples taken while no other process mapped the program's toolkit library (Qt 5 or 6,"
          " GTK 3 or 4); PSS is their median when there are any, as shared pages lower PSS.")

    # The goals for this calculator, when it is in the run as "lorven".
    if "lorven" in summary:
        t, p = summary["lorven"]
        peers = [n for n in summary if n not in ("lorven", floor_name)]
        print()
        print(f"start-up {t / floor_time:.2f} x floor (goal <= 1.15): {'met' if t <= 1.15 * floor_time else 'MISSED'}")
        print(f"PSS floor {p - floor_pss:+.1f} MiB (goal <= +8): {'met' if p <= floor_pss + 8 else 'MISSED'}")
        for peer in peers:
            pt, pp = summary[peer]
            print(f"vs {peer}: start-up {'faster' if t < pt else 'SLOWER'} ({t:.0f} vs {pt:.0f} ms),"
                  f" PSS {'lower' if p < pp else 'HIGHER'} ({p:.1f} vs {pp:.1f} MiB)")


if __name__ == "__main__":
    main()
