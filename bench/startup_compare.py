#!/usr/bin/python3
"""Start-up time and memory of several programs side by side, on one X display.

Used by startup_compare.sh, which starts the virtual display and picks the programs:

    startup_compare.py --rounds 10 NAME=COMMAND [NAME=COMMAND ...]

The first NAME is the floor that the others are compared with. Each round starts every program once, in
turn (A B C ... A B C ...), so that a slow spell of the machine falls on all of them alike; one round
before the measured ones warms the disk cache and is not counted.

Start-up time: from just before the program is started (fork and exec included) to the moment the X
server reports that its first window is mapped (a MapNotify event on the root window). This script is
an X client (xcffib, Debian's python3-xcffib: libxcb's Python bindings, with the DAMAGE extension) that
waits for the event on the connection's socket, so there is no polling interval in the figure; it is
read when the event arrives, to within a fraction of a millisecond.

First frame with content: the moment the rectangles drawn into that window since it was mapped cover
all of it, as the X server reports them (the DAMAGE extension on the root window, every rectangle as it
is drawn). A toolkit draws a frame into a buffer of its own and puts it on the screen in one piece, so
this is when the user sees the window's content. (A program whose window system draws a background on
the map, which Qt's windows do not ask for, would show its map here.)

Phases: a program started with LORVEN_STARTUP_TRACE_FD naming a pipe writes a line per phase of its
start-up, the phase's name, the monotonic clock (the clock of the figures above) and the processor time
its main thread has used (app/StartupTrace.h: this calculator and the floor); the table gives each
phase's median time after the start and the processor time spent in it, beside the map and the first
frame. The processor times are steadier than the clock on a busy machine.

Memory: one second after the window is mapped, the resident set (RSS, VmRSS in /proc/PID/status) and
the proportional set size (PSS, Pss in /proc/PID/smaps_rollup: shared pages divided among the processes
that share them) of the program and of any processes it started, summed. A PSS reading is marked when
some other process on the machine maps the same toolkit library (Qt, GTK) at that moment, which lowers
the program's PSS; the table's PSS is the median of the unmarked readings where there are any.

Then the program is ended (SIGTERM, then SIGKILL after two seconds) and the next one starts once its
windows are gone.
"""

import argparse
import collections
import os
import select
import shlex
import signal
import statistics
import subprocess
import sys
import time

import xcffib
import xcffib.damage
from xcffib import xproto

# The events of the root window's children, as next_event gives them.
MAP_NOTIFY, UNMAP_NOTIFY, DESTROY_NOTIFY, CREATE_NOTIFY, CONFIGURE_NOTIFY = (
    "map", "unmap", "destroy", "create", "configure")



class XConnection:
    """An X client that hears of the root window's children being created, configured, mapped and
    gone, and of every rectangle drawn on the screen (xcffib: the X protocol through libxcb)."""

    def __init__(self, display):
        self.connection = xcffib.Connection(display)
        self.root = self.connection.get_setup().roots[self.connection.pref_screen].root
        # Drawing into any window shows as damage of the root window (the DAMAGE extension, every
        # rectangle as it is drawn): how the first frame with content is seen.
        self.damage = None
        if self.connection.core.QueryExtension(len("DAMAGE"), "DAMAGE").reply().present:
            self.damage = self.connection(xcffib.damage.key)
            self.damage.QueryVersion(xcffib.damage.MAJOR_VERSION, xcffib.damage.MINOR_VERSION).reply()
            self.damage.Create(self.connection.generate_id(), self.root, xcffib.damage.ReportLevel.RawRectangles)
        self.connection.core.ChangeWindowAttributes(self.root, xproto.CW.EventMask,
                                                    [xproto.EventMask.SubstructureNotify])
        self.connection.flush()
        self.descriptor = self.connection.get_file_descriptor()

    def next_event(self, deadline):
        """The next event, or None when the deadline passes: (MAP_NOTIFY, window, override_redirect),
        (UNMAP_NOTIFY or DESTROY_NOTIFY, window, False), (CREATE_NOTIFY or CONFIGURE_NOTIFY, window,
        (x, y, width, height)) for a child of the root window, or ("damage", None, (x, y, width, height))
        for a rectangle drawn on the screen."""
        while True:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            event = self.connection.poll_for_event()
            if event is None:
                select.select([self.descriptor], [], [], remaining)
                continue
            if isinstance(event, xproto.MapNotifyEvent):
                return MAP_NOTIFY, event.window, bool(event.override_redirect)
            if isinstance(event, xproto.UnmapNotifyEvent):
                return UNMAP_NOTIFY, event.window, False
            if isinstance(event, xproto.DestroyNotifyEvent):
                return DESTROY_NOTIFY, event.window, False
            if isinstance(event, (xproto.CreateNotifyEvent, xproto.ConfigureNotifyEvent)):
                code = CREATE_NOTIFY if isinstance(event, xproto.CreateNotifyEvent) else CONFIGURE_NOTIFY
                return code, event.window, (event.x, event.y, event.width, event.height)
            if isinstance(event, xcffib.damage.NotifyEvent):
                area = event.area
                return "damage", None, (area.x, area.y, area.width, area.height)
            # Reparent, gravity ... notifications: not needed.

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


Sample = collections.namedtuple("Sample", "map paint rss pss shared phases")

# The programs that mark their start-up's phases (this calculator and the floor) write them, one line
# each, "NAME SECONDS CPU" (the monotonic clock; the processor time of the main thread so far), to the
# file descriptor this variable names.
TRACE_VARIABLE = "LORVEN_STARTUP_TRACE_FD"


def read_phases(descriptor, start):
    """The phases a program wrote to the pipe, as (name, ms after start, main thread's processor ms) in
    their order."""
    data = b""
    while True:
        try:
            chunk = os.read(descriptor, 65536)
        except BlockingIOError:
            break
        if not chunk:
            break
        data += chunk
    phases = []
    seen = collections.Counter()
    for line in data.decode(errors="replace").splitlines():
        fields = line.split(" ")
        try:
            wall, cpu = (float(fields[1]) - start) * 1000.0, float(fields[2]) * 1000.0
        except (ValueError, IndexError):
            continue
        # A phase marked again (a second exposure) is told apart by its number.
        seen[fields[0]] += 1
        name = fields[0] if seen[fields[0]] == 1 else f"{fields[0]}#{seen[fields[0]]}"
        phases.append((name, wall, cpu))
    return phases


def covered_area(rectangles):
    """The area of the union of the rectangles (x, y, width, height)."""
    xs = sorted({x for x, _, w, _ in rectangles} | {x + w for x, _, w, _ in rectangles})
    area = 0
    for left, right in zip(xs, xs[1:]):
        spans = sorted((y, y + h) for x, y, w, h in rectangles if x <= left and right <= x + w)
        height, top, bottom = 0, None, None
        for y0, y1 in spans:
            if top is None or y0 > bottom:
                height += (bottom - top) if top is not None else 0
                top, bottom = y0, y1
            else:
                bottom = max(bottom, y1)
        height += (bottom - top) if top is not None else 0
        area += (right - left) * height
    return area


def clipped(rectangle, window):
    x, y, w, h = rectangle
    wx, wy, ww, wh = window
    left, top = max(x, wx), max(y, wy)
    right, bottom = min(x + w, wx + ww), min(y + h, wy + wh)
    return (left, top, right - left, bottom - top) if right > left and bottom > top else None


def keep_smaps(pids, path):
    """Copies /proc/PID/smaps of each process into path (one after another, each headed by its PID),
    for bench/smaps_breakdown.py."""
    with open(path, "w") as copy:
        for pid in pids:
            try:
                with open(f"/proc/{pid}/smaps") as smaps:
                    copy.write(f"# pid {pid}\n{smaps.read()}")
            except OSError:
                continue


def measure_once(command, connection, settle, timeout, smaps_path=None):
    """A Sample, or None when no window appeared. Times in ms after the start, memory in MiB. With
    smaps_path, the processes' /proc/PID/smaps at the memory reading are kept there."""
    connection.drain()
    trace_read, trace_write = os.pipe()
    os.set_blocking(trace_read, False)
    environment = dict(os.environ, **{TRACE_VARIABLE: str(trace_write)})
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               stdin=subprocess.DEVNULL, start_new_session=True, pass_fds=(trace_write,),
                               env=environment)
    os.close(trace_write)
    deadline = start + timeout
    mapped = None
    geometry = {}
    while True:
        event = connection.next_event(deadline)
        if event is None:
            break
        code, window, detail = event
        if code in (CREATE_NOTIFY, CONFIGURE_NOTIFY):
            geometry[window] = detail
        elif code == MAP_NOTIFY and not detail:
            mapped = time.monotonic()
            break
    if mapped is None:
        end(process, connection)
        os.close(trace_read)
        return None
    # The first frame with content: the moment the rectangles drawn into the window since it was mapped
    # cover all of it (the toolkit draws a frame into its own buffer and puts it on the screen at once).
    painted = None
    area = geometry.get(window)
    drawn = []
    while area is not None and painted is None:
        event = connection.next_event(mapped + settle)
        if event is None:
            break
        code, other, detail = event
        if code == CONFIGURE_NOTIFY and other == window:
            area, drawn = detail, []
        elif code == "damage":
            part = clipped(detail, area)
            if part is not None:
                drawn.append(part)
                if covered_area(drawn) >= area[2] * area[3]:
                    painted = time.monotonic()
    time.sleep(max(0.0, mapped + settle - time.monotonic()))
    pids = descendants(process.pid)
    rss, pss = memory_kib(pids)
    if smaps_path:
        keep_smaps(pids, smaps_path)
    shared = shared_toolkit(set(pids))
    end(process, connection)
    phases = read_phases(trace_read, start)
    os.close(trace_read)
    return Sample((mapped - start) * 1000.0, (painted - start) * 1000.0 if painted is not None else None,
                  rss / 1024.0, pss / 1024.0, shared, phases)


def pss_samples(samples):
    """The PSS readings taken while no other process shared the program's toolkit library, or all of
    them when there are none such."""
    alone = [s.pss for s in samples if not s.shared]
    return alone or [s.pss for s in samples]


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
    parser.add_argument("--smaps", help="keep each measured start's /proc/PID/smaps in this folder, as"
                        " NAME-ROUND.smaps, at the memory reading (bench/smaps_breakdown.py compares them)")
    parser.add_argument("programs", nargs="+", help="NAME=COMMAND; the first is the floor")
    arguments = parser.parse_args()

    programs = []
    for entry in arguments.programs:
        name, _, command = entry.partition("=")
        programs.append((name, shlex.split(command)))

    connection = XConnection(os.environ["DISPLAY"])
    results = {name: [] for name, _ in programs}
    # The same samples by round, for the ratios of starts made one right after the other.
    by_round = {name: {} for name, _ in programs}
    failures = {name: 0 for name, _ in programs}
    raw = open(arguments.raw, "w") if arguments.raw else None

    for round_number in range(arguments.rounds + 1):
        warm_up = round_number == 0
        label = "warm-up" if warm_up else f"round {round_number}/{arguments.rounds}"
        print(f"  {label} ...", file=sys.stderr, flush=True)
        for name, command in programs:
            smaps_path = None
            if arguments.smaps and not warm_up:
                os.makedirs(arguments.smaps, exist_ok=True)
                smaps_path = os.path.join(arguments.smaps, f"{name}-{round_number}.smaps")
            sample = measure_once(command, connection, arguments.settle, arguments.timeout, smaps_path)
            if sample is None:
                failures[name] += 1
                print(f"    {name}: no window within {arguments.timeout:g} s", file=sys.stderr)
                continue
            if not warm_up:
                results[name].append(sample)
                by_round[name][round_number] = sample
                if raw:
                    paint = f"{sample.paint:.2f}" if sample.paint is not None else "-"
                    phases = " ".join(f"{phase}={ms:.2f}/{cpu:.2f}" for phase, ms, cpu in sample.phases)
                    raw.write(f"{round_number}\t{name}\t{sample.map:.2f}\t{paint}\t{sample.rss:.1f}"
                              f"\t{sample.pss:.1f}\t{'shared' if sample.shared else 'alone'}\t{phases}\n")

    floor_name = programs[0][0]
    if not results[floor_name]:
        sys.exit("the floor program never showed a window")

    def paints(samples):
        return [s.paint for s in samples if s.paint is not None]

    floor = results[floor_name]
    floor_map = statistics.median(s.map for s in floor)
    floor_paint = statistics.median(paints(floor)) if paints(floor) else None
    floor_rss = statistics.median(s.rss for s in floor)
    floor_pss = statistics.median(pss_samples(floor))

    print()
    print(f"{'program':<18} {'runs':>4} | {'map ms':>7} {'min-max':>13} {'IQR':>13} {'x floor':>7} |"
          f" {'paint ms':>8} {'IQR':>13} {'x floor':>7} | {'RSS MiB':>7} {'- floor':>7} |"
          f" {'PSS MiB':>7} {'- floor':>7} {'alone':>5}")
    print("-" * 145)
    summary = {}
    for name, _ in programs:
        samples = results[name]
        if not samples:
            print(f"{name:<18} {0:>4} | no window")
            continue
        times = [s.map for s in samples]
        painted = paints(samples)
        rss = [s.rss for s in samples]
        pss = pss_samples(samples)
        alone = sum(1 for s in samples if not s.shared)
        t_median, r_median, p_median = statistics.median(times), statistics.median(rss), statistics.median(pss)
        q1, q3 = quartiles(times)
        if painted:
            f_median = statistics.median(painted)
            f1, f3 = quartiles(painted)
            f_ratio = f"{f_median / floor_paint:>7.2f}" if floor_paint else f"{'-':>7}"
            paint_columns = f"{f_median:>8.1f} {f1:>6.1f}-{f3:<6.1f} {f_ratio}"
            if len(painted) < len(samples):
                paint_columns += f" ({len(painted)} of {len(samples)})"
        else:
            f_median = None
            paint_columns = f"{'-':>8} {'':>13} {'-':>7}"
        summary[name] = (t_median, f_median, r_median, p_median)
        print(f"{name:<18} {len(samples):>4} | {t_median:>7.1f} {min(times):>6.1f}-{max(times):<6.1f}"
              f" {q1:>6.1f}-{q3:<6.1f} {t_median / floor_map:>7.2f} | {paint_columns} |"
              f" {r_median:>7.1f} {r_median - floor_rss:>+7.1f} |"
              f" {p_median:>7.1f} {p_median - floor_pss:>+7.1f} {alone:>2}/{len(samples):<2}")
    for name, count in failures.items():
        if count:
            print(f"{name}: {count} start(s) showed no window")
    print("map: exec to the first window mapped; paint: to the first frame with content (the window wholly"
          " drawn); medians.")
    print("alone: the samples taken while no other process mapped the program's toolkit library (Qt 5 or 6,"
          " GTK 3 or 4); PSS is their median when there are any, as shared pages lower PSS.")

    # Paired: each start against the floor's start in the same round, a few seconds apart, so that a
    # slow spell of the machine falls on both; the spread of these ratios is the run's honest margin.
    def cpu_at(sample, phase):
        return next((cpu for p, _, cpu in sample.phases if p == phase), None)

    print()
    print("Paired ratios, each start over the floor's in the same round: median [IQR] (min-max)")
    for name, _ in programs[1:]:
        pairs = [(s, by_round[floor_name][r]) for r, s in by_round[name].items() if r in by_round[floor_name]]
        if not pairs:
            continue
        columns = []
        for label, ratios in (
                ("map", [s.map / f.map for s, f in pairs]),
                ("first frame", [s.paint / f.paint for s, f in pairs if s.paint and f.paint]),
                ("main thread's processor time to first-frame-done",
                 [cpu_at(s, "first-frame-done") / cpu_at(f, "first-frame-done") for s, f in pairs
                  if cpu_at(s, "first-frame-done") and cpu_at(f, "first-frame-done")])):
            if ratios:
                q1, q3 = quartiles(ratios)
                columns.append(f"{label} {statistics.median(ratios):.2f} [{q1:.2f}-{q3:.2f}]"
                               f" ({min(ratios):.2f}-{max(ratios):.2f})")
        print(f"  {name:<16} {len(pairs):>3} pairs: " + "; ".join(columns))

    # The phases of the programs that mark them, on the same clock: the median of each phase's time
    # after the start, beside the map and the first frame with content.
    for name, _ in programs:
        samples = results[name]
        marked = [s for s in samples if s.phases]
        if not marked:
            continue
        order = []
        for s in marked:
            for phase, _, _ in s.phases:
                if phase not in order:
                    order.append(phase)
        print()
        print(f"{name}: phases (medians of {len(marked)} runs): wall ms after the start and since the line above;"
              f" main thread's processor ms in the phase")
        rows = []
        for phase in order:
            wall = statistics.median(ms for s in marked for p, ms, _ in s.phases if p == phase)
            # The processor time of the phase: since the previous mark of the same run.
            spent = []
            for s in marked:
                for index, (p, _, cpu) in enumerate(s.phases):
                    if p == phase:
                        spent.append(cpu - (s.phases[index - 1][2] if index else 0.0))
            rows.append((phase, wall, statistics.median(spent)))
        rows.append(("(window mapped)", statistics.median(s.map for s in marked), None))
        if paints(marked):
            rows.append(("(first frame with content)", statistics.median(paints(marked)), None))
        rows.sort(key=lambda row: row[1])
        previous = 0.0
        for phase, ms, cpu in rows:
            cpu_column = f"{cpu:>8.2f}" if cpu is not None else f"{'':>8}"
            print(f"  {phase:<30} {ms:>8.2f} {ms - previous:>+8.2f} {cpu_column}")
            previous = ms

    # The goals for this calculator, when it is in the run as "lorven".
    if "lorven" in summary:
        t, f, r, p = summary["lorven"]
        peers = [n for n in summary if n not in ("lorven", floor_name)]
        print()
        print(f"map {t / floor_map:.2f} x floor (goal <= 1.05): {'met' if t <= 1.05 * floor_map else 'MISSED'}")
        if f is not None and floor_paint:
            print(f"first frame with content {f / floor_paint:.2f} x floor (goal <= 1.05):"
                  f" {'met' if f <= 1.05 * floor_paint else 'MISSED'}")
        print(f"RSS floor {r - floor_rss:+.1f} MiB (goal <= +3): {'met' if r <= floor_rss + 3 else 'MISSED'}")
        for peer in peers:
            pt, _, _, pp = summary[peer]
            print(f"vs {peer}: start-up {'faster' if t < pt else 'SLOWER'} ({t:.0f} vs {pt:.0f} ms),"
                  f" PSS {'lower' if p < pp else 'HIGHER'} ({p:.1f} vs {pp:.1f} MiB)")

if __name__ == "__main__":
    main()
