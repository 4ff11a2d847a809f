#!/usr/bin/python3
"""A manual check of the error box on GNOME's compositor: mutter headless, input through its
remote-desktop interface.

    mutter_check.py --program LORVEN [--repeat N] [--verbose]

Needs mutter (43 on Debian 12) besides what compositor_test.py needs; it is not part of the test
command, since mutter is a large dependency. Starts a private session bus with the accessibility bus,
`mutter --headless --wayland --no-x11 --virtual-monitor 1024x768`, one remote-desktop session kept for
the whole run (its keyboard and pointer are the only input devices the program ever sees), then the
program with QT_QPA_PLATFORM=wayland. What the program shows is read back through the accessibility
bus, as compositor_test.py does.

Mutter has no window tree to ask without GNOME Shell, so where the windows are is learnt from the
program: new windows are centred on the screen (org.gnome.mutter center-new-windows), and a click on a
key of the main window must show its digit, which fixes where the window's content starts. The pointer
is moved relatively from the screen's corner (mutter applies no acceleration to virtual devices, and
absolute motion would need a screen-cast stream, that is PipeWire).

Cases: the box closes with OK, Enter and Esc with the focus back on the display and the next key reaching
it; a click on the main window while the box is open (mutter raises that window and gives it the keyboard;
the check waits for the program to report it active on the accessibility bus), then Enter or Esc closes
the box, N times; the crash sequence (1/0 Enter, that click, OK clicked with press and release together)
N times; Alt+F4 ends the program with status 0; nothing printed. Exit status 0 when every case passed.
Runs as root or as any user, in a temporary folder (--keep keeps it, with mutter's log).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compositor_test as ct  # noqa: E402  (wait_for, Failure, Accessibility)

from compositor_test import Failure, wait_for  # noqa: E402

SCREEN = (1024, 768)
BTN_LEFT = 0x110
KEYSYMS = {"Return": 0xFF0D, "Escape": 0xFF1B, "F4": 0xFFC1, "Alt_L": 0xFFE9}


class MutterSession(ct.Session):
    """The buses, mutter and the program: the window-system test's session, with mutter in sway's place
    and no input tool of its own (mutter's remote-desktop interface types)."""

    def __init__(self, work, program, verbose):
        super().__init__(work, "wayland", os.path.abspath(program), None)
        self.verbose = verbose
        self.env = {key: value for key, value in os.environ.items() if key in ("PATH", "LANG")}
        self.env["XDG_RUNTIME_DIR"] = os.path.join(work, "run")
        self.env["GSETTINGS_BACKEND"] = "memory"
        self.env["HOME"] = work

    def start_mutter(self):
        # New windows in the middle of the screen, so that their place can be worked out: a private copy
        # of the settings' schemas with that default (the memory backend keeps no settings of its own).
        schemas = os.path.join(self.work, "schemas")
        shutil.copytree("/usr/share/glib-2.0/schemas", schemas,
                        ignore=lambda folder, names: [name for name in names if name.endswith(".compiled")])
        with open(os.path.join(schemas, "zz-lorven-check.gschema.override"), "w") as file:
            file.write("[org.gnome.mutter]\ncenter-new-windows=true\n")
        subprocess.run(["glib-compile-schemas", schemas], check=True)
        self.env["GSETTINGS_SCHEMA_DIR"] = schemas
        # Mutter logs where it places each window and the size it allows (placement_and_focus_are_counted).
        self.mutter = self.spawn("mutter", ["env", "MUTTER_DEBUG=placement,geometry,focus",
                                            "mutter", "--headless", "--wayland", "--no-x11",
                                            "--virtual-monitor", f"{SCREEN[0]}x{SCREEN[1]}"])
        run = self.env["XDG_RUNTIME_DIR"]

        def ready():
            if self.mutter.poll() is not None:
                raise Failure("mutter ended at start-up:\n" + self.read_log("mutter"))
            displays = [name for name in os.listdir(run) if name.startswith("wayland-") and not name.endswith(".lock")]
            return displays[0] if displays else None

        self.env["WAYLAND_DISPLAY"] = wait_for("mutter's Wayland socket", ready)


class RemoteDesktop:
    """One remote-desktop session of mutter: its virtual keyboard and pointer, for the whole run."""

    def __init__(self, verbose):
        from gi.repository import Gio, GLib

        self.Gio, self.GLib = Gio, GLib
        self.verbose = verbose
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        manager = wait_for("mutter's remote-desktop interface", lambda: self.proxy(
            "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop").get_name_owner())
        manager = self.proxy("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop")
        path = manager.call_sync("CreateSession", None, Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        self.session = self.proxy(path, "org.gnome.Mutter.RemoteDesktop.Session")
        self.call("Start")
        self.pointer = None  # unknown until first moved into the corner

    def proxy(self, path, interface):
        return self.Gio.DBusProxy.new_sync(self.bus, self.Gio.DBusProxyFlags.DO_NOT_AUTO_START, None,
                                           "org.gnome.Mutter.RemoteDesktop", path, interface, None)

    def call(self, method, signature=None, *args):
        parameters = self.GLib.Variant(signature, args) if signature else None
        self.session.call_sync(method, parameters, self.Gio.DBusCallFlags.NONE, -1, None)

    def key(self, name, held=None):
        """A key pressed and released, with held (a modifier) down around it."""
        keysym = KEYSYMS[name] if name in KEYSYMS else ord(name)
        if self.verbose:
            print(f"    {time.monotonic():.2f} key {held + '+' if held else ''}{name}", flush=True)
        if held:
            self.call("NotifyKeyboardKeysym", "(ub)", KEYSYMS[held], True)
        self.call("NotifyKeyboardKeysym", "(ub)", keysym, True)
        self.call("NotifyKeyboardKeysym", "(ub)", keysym, False)
        if held:
            self.call("NotifyKeyboardKeysym", "(ub)", KEYSYMS[held], False)

    def type(self, text):
        for character in text:
            self.key(character)

    def move(self, x, y):
        # The corner first: mutter keeps the pointer on the screen, so this puts it at (0, 0).
        self.call("NotifyPointerMotionRelative", "(dd)", -4.0 * SCREEN[0], -4.0 * SCREEN[1])
        self.call("NotifyPointerMotionRelative", "(dd)", float(x), float(y))
        self.pointer = (x, y)

    def click(self, x, y, together=False):
        """A click; together: press and release sent back to back, as a busy program receives them."""
        if self.verbose:
            print(f"    {time.monotonic():.2f} click{' together' if together else ''} {x} {y}", flush=True)
        self.move(x, y)
        time.sleep(0.05)  # the pointer over the window first, as a hand moves it
        self.call("NotifyPointerButton", "(ib)", BTN_LEFT, True)
        if not together:
            time.sleep(0.05)
        self.call("NotifyPointerButton", "(ib)", BTN_LEFT, False)

    def stop(self):
        try:
            self.call("Stop")
        except self.GLib.Error:
            pass


class Checks:
    def __init__(self, session, atspi, input, repeat):
        self.s, self.a, self.input, self.repeat = session, atspi, input, repeat
        self.content_offset = None  # where a window's content starts inside the window mutter places
        self.box_origin = None  # where the box's content starts on the screen, learnt by the first OK
        self.not_back = 0  # clicks on the main window after which the box did not become active again
        # The windows that became active, in order: a click on the main window makes it active for a
        # moment only, too short to see by polling.
        self.activated = []
        self.listener = atspi.Atspi.EventListener.new(lambda event: self.activated.append(event.source.get_name()))
        self.listener.register("window:activate")

    # --- what the program shows

    def where(self):
        self.s.alive()
        return f"AT-SPI: {self.a.focused()}, box {'open' if self.a.box() else 'closed'}"

    def expect_display(self, text):
        try:
            wait_for(f"the display to show {text!r}", lambda: self.a.display_text() == text or None)
        except Failure:
            raise Failure(f"the display shows {self.a.display_text()!r}, not {text!r}; {self.where()}")

    def focus_on_display(self):
        def check():
            focused = self.a.focused()
            return (focused and focused[0].startswith(ct.MAIN_TITLE_PREFIX) and focused[1:] == ("text", "Дисплей")
                    and self.a.box() is None)

        try:
            wait_for("the focus on the display of the active main window", check)
        except Failure:
            raise Failure(f"the focus is not on the display: {self.where()}")

    def events(self):
        from gi.repository import GLib

        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def main_window_was_activated(self, since):
        """Waits for the main window to have been active after the count since of activations."""
        def check():
            self.events()
            return any(name.startswith(ct.MAIN_TITLE_PREFIX) for name in self.activated[since:])

        try:
            wait_for("the main window to become active", check)
        except Failure:
            raise Failure(f"the click did not activate the main window ({self.activated[since:]}); {self.where()}")

    def box_is_active(self, box):
        try:
            wait_for("the box to be active", lambda: self.a.Atspi.StateType.ACTIVE in self.a.states(box))
        except Failure:
            raise Failure(f"the box is not active: {self.where()}")

    def box_came_back(self, box):
        """After a click on the main window: whether the box is active again within a few seconds. Mutter
        may refuse to hand the activation back; the keys must reach the box all the same."""
        try:
            wait_for("the box to be active again", lambda: self.a.Atspi.StateType.ACTIVE in self.a.states(box),
                     deadline=5)
        except Failure:
            if self.input.verbose:
                print(f"    the box is not active again: {self.where()}", flush=True)
            self.not_back += 1
            return False
        return True

    # --- where things are on the screen

    def size(self, window):
        box = window.get_extents(self.a.Atspi.CoordType.WINDOW)
        return box.width, box.height

    def screen_point(self, accessible, window_origin):
        box = accessible.get_extents(self.a.Atspi.CoordType.WINDOW)
        return (window_origin[0] + box.x + box.width // 2, window_origin[1] + box.y + box.height // 2)

    def centred_origin(self, window, offset):
        """Where the content of a window centred on the screen starts, its decorations around it."""
        width, height = self.size(window)
        left, top, right, bottom = offset
        outer = (width + left + right, height + top + bottom)
        return ((SCREEN[0] - outer[0]) // 2 + left, (SCREEN[1] - outer[1]) // 2 + top)

    def main_origin(self):
        return self.centred_origin(self.a.main_window(), self.content_offset)

    def learn_where_windows_are(self):
        """Clicks the key 7 of the main window for each likely frame until the display shows 7."""
        main = wait_for("the main window", self.a.main_window)
        seven = wait_for("the key 7", lambda: self.a.find(main, "push button", "7"))
        # Qt's own decorations (3 px sides, a 30 px title bar) or none.
        # Each twice: the first click after the start-up is lost now and then.
        for offset in ((3, 30, 3, 3), (3, 30, 3, 3), (0, 0, 0, 0), (0, 0, 0, 0), (0, 30, 0, 0), (0, 30, 0, 0)):
            self.clear()
            self.input.click(*self.screen_point(seven, self.centred_origin(main, offset)))
            try:
                wait_for("the key 7 to be clicked", lambda: self.a.display_text() == "7", deadline=3)
            except Failure:
                continue
            self.content_offset = offset
            print(f"  the windows' content starts at {offset[:2]} inside their frames", flush=True)
            # The click took the focus to the key: a click on the display brings it back.
            self.input.click(*self.screen_point(self.a.display(), self.main_origin()))
            self.focus_on_display()
            self.clear()
            return
        raise Failure("no click reached the key 7 of the main window")

    def box_origins(self, box):
        """Where the box's content may start: centred on the main window, on the screen, at the top of the
        main window, or centred across it a third of the way down (mutter 48 over a transient parent)."""
        origin = self.main_origin()
        (main_width, main_height), (box_width, box_height) = self.size(self.a.main_window()), self.size(box)
        left = origin[0] + (main_width - box_width) // 2
        return [(left, origin[1] + (main_height - box_height) // 2), self.centred_origin(box, self.content_offset),
                (left, origin[1]), (left, origin[1] + (main_height - box_height) // 3)]

    # --- actions

    def clear(self):
        self.input.key("Escape")
        self.expect_display("")

    def open_box(self):
        self.clear()
        self.input.type("1/0")
        self.input.key("Return")
        box = wait_for("the error box", self.a.box)
        wait_for("the box's text", lambda: self.a.find(box, "label", ct.BOX_TEXT))
        self.box_is_active(box)
        return box

    def ok_point(self, box):
        ok = wait_for("the box's OK button", lambda: self.a.find(box, "push button", "OK"))
        if self.box_origin is None:
            raise Failure("the box's place is not known yet")
        return self.screen_point(ok, self.box_origin)

    def main_point_beside_the_box(self, box):
        main = self.a.main_window()
        origin = self.main_origin()
        width, height = self.size(main)
        box_width, box_height = self.size(box)
        left, top, right, bottom = self.content_offset
        bx, by = self.box_origin
        for fx, fy in ((0.5, 0.97), (0.03, 0.5), (0.97, 0.5), (0.5, 0.03)):
            x, y = origin[0] + int(width * fx), origin[1] + int(height * fy)
            if not (bx - left <= x < bx + box_width + right and by - top <= y < by + box_height + bottom):
                return x, y
        raise Failure("the box covers the whole main window")

    # --- the checks

    def box_closes_with_ok_enter_and_escape(self):
        # OK first: a click that closes the box also tells where the box is.
        box = self.open_box()
        ok = wait_for("the box's OK button", lambda: self.a.find(box, "push button", "OK"))
        for origin in self.box_origins(box):
            self.input.click(*self.screen_point(ok, origin))
            try:
                wait_for("the box to close", lambda: self.a.box() is None, deadline=3)
            except Failure:
                continue
            self.box_origin = origin
            if self.input.verbose:
                print(f"    the box's content starts at {origin}, the main window's at {self.main_origin()}")
            break
        else:
            raise Failure(f"no click reached the box's OK button; {self.where()}")
        self.after_the_box("7")
        for way in ("Return", "Escape"):
            self.open_box()
            self.input.key(way)
            self.after_the_box("7")

    def keyboard_left_the_box(self):
        """Waits until the window mutter last gave the keyboard to, as it logs, is not the closed box (the
        window it placed last). Mutter reads the program's closing of the box after the keys that reach it
        through the remote-desktop interface; under load tens of milliseconds later, and a key sent in
        between goes to the box the program has already destroyed. A hand is not that quick."""
        import re

        def moved():
            with open(self.s.logs["mutter"], "rb") as file:
                text = file.read().decode(errors="replace")
            placed, focused = re.findall(r"Placing window (W\d+)", text), re.findall(r"\* Focus --> (W\d+)", text)
            return placed and focused and focused[-1] != placed[-1]

        try:
            wait_for("mutter to give the keyboard to another window after the box", moved)
        except Failure:
            raise Failure(f"mutter did not take the keyboard from the closed box; {self.where()}")

    def after_the_box(self, digit):
        self.focus_on_display()
        self.keyboard_left_the_box()
        self.expect_display("0")
        self.input.type(digit)
        self.expect_display("0" + digit)

    def keys_reach_the_box_after_a_click_on_the_main_window(self):
        for attempt in range(1, self.repeat + 1):
            way = ("Return", "Escape")[attempt % 2]
            try:
                box = self.open_box()
                self.events()
                since = len(self.activated)
                self.input.click(*self.main_point_beside_the_box(box))
                self.main_window_was_activated(since)
                # Mutter raises the clicked window and gives it the keyboard; the box asks to come back,
                # and takes the keys even where that is refused.
                self.box_came_back(box)
                self.input.key(way)
                self.after_the_box("7")
            except Failure as failure:
                raise Failure(f"attempt {attempt} of {self.repeat} ({way}): {failure}")
        print(f"  {self.repeat} of {self.repeat} attempts: Enter or Esc closed the box after a click on the main window"
              f" (the box not active again after {self.not_back} of the clicks)", flush=True)
        self.not_back = 0

    def keys_at_once_after_a_click_on_the_main_window_close_the_box(self):
        # Sent right behind the click, before the box can be active again: mutter gives the key to the
        # main window, and the box closes all the same.
        for attempt in range(1, self.repeat + 1):
            way = ("Return", "Escape")[attempt % 2]
            try:
                box = self.open_box()
                self.input.click(*self.main_point_beside_the_box(box))
                self.input.key(way)
                self.after_the_box("7")
            except Failure as failure:
                raise Failure(f"attempt {attempt} of {self.repeat} ({way}): {failure}")
        print(f"  {self.repeat} of {self.repeat} attempts: Enter or Esc at once after the click closed the box",
              flush=True)

    def box_closes_after_a_click_on_the_main_window_and_a_quick_ok(self):
        for attempt in range(1, self.repeat + 1):
            try:
                box = self.open_box()
                ok = self.ok_point(box)
                self.events()
                since = len(self.activated)
                self.input.click(*self.main_point_beside_the_box(box))
                self.main_window_was_activated(since)
                self.box_came_back(box)  # the box stays above the window it belongs to either way
                self.input.click(*ok, together=True)
                self.after_the_box("5")
            except Failure as failure:
                raise Failure(f"attempt {attempt} of {self.repeat}: {failure}")
        print(f"  {self.repeat} of {self.repeat} attempts closed the box safely"
              f" (the box not active again after {self.not_back} of the clicks)", flush=True)
        self.not_back = 0

    def placement_and_focus_are_counted(self):
        """The crash sequence N times, each try counted rather than the first miss ending the case: where
        mutter placed the box and whether at once (the size it allows is the box's own, so it needs no
        answer from the program to move it there), whether the click on OK reached it there (OK's place in
        the box from the accessibility bus; the screen position the bus gives is printed, but Qt on
        Wayland knows none), and whether the focus is back on the display afterwards with the
        next key reaching it once mutter has given the keyboard back. A missed box is closed with Enter, a lost focus brought back by a click on
        the display, and the next try goes on. Fails unless every count is N of N."""
        import re

        log = self.s.logs["mutter"]
        read = os.path.getsize(log)
        # Mutter 43 writes "W1" and "x,y +w,h", mutter 48 "W1 (title)" and "x,y wxh".
        constraining = re.compile(r"Constraining (W\d+)( \(.*\))? in move from \S+ (\d+)x(\d+) to")
        placing = re.compile(r"Placing window (W\d+)")
        placed = re.compile(r"info->current is (-?\d+),(-?\d+) \+?(\d+)[,x](\d+) after constrain_partially_onscreen")
        left, top = self.content_offset[:2]
        counts = {"placed at once": 0, "placed where the check expects it": 0, "OK reached there": 0,
                  "focus back": 0, "the keyboard back from mutter": 0, "the next key reached the display": 0}
        misses, atspi_places = [], set()
        for attempt in range(1, self.repeat + 1):
            box = self.open_box()
            ok = self.ok_point(box)
            extents = box.get_extents(self.a.Atspi.CoordType.SCREEN)
            with open(log, "rb") as file:  # the box is mapped, so mutter has placed it
                file.seek(read)
                lines = file.read().decode(errors="replace").splitlines()
                read = file.tell()
            window, own, place = None, None, None
            for line in lines:
                if match := constraining.search(line):
                    window, own = match.group(1), (int(match.group(3)), int(match.group(4)))
                elif (match := placing.search(line)) and match.group(1) == window:
                    place = window
                elif place and (match := placed.search(line)):
                    place = tuple(int(group) for group in match.groups())
                    break
            missed = []
            if not isinstance(place, tuple):
                place = None
            at_once = place is not None and place[2:] == own
            # Mutter rounds the centring its own way: a pixel apart is the same place.
            expected = place is not None and all(abs(place[axis] + (left, top)[axis] - self.box_origin[axis]) <= 1
                                                 for axis in (0, 1))
            counts["placed at once"] += at_once
            counts["placed where the check expects it"] += expected
            atspi_place = (extents.x, extents.y)
            atspi_places.add(atspi_place)
            if not (at_once and expected):
                missed.append(f"mutter placed the box at {place and place[:2]} allowing {place and place[2:]}"
                              f" for its own {own}")
            self.events()
            since = len(self.activated)
            self.input.click(*self.main_point_beside_the_box(box))
            self.main_window_was_activated(since)
            self.box_came_back(box)
            self.input.click(*ok, together=True)
            try:
                wait_for("the box to close", lambda: self.a.box() is None, deadline=5)
                counts["OK reached there"] += 1
            except Failure:
                missed.append(f"the click on OK at {ok} did not close the box (the accessibility bus has it at"
                              f" {atspi_place})")
                self.input.key("Return")
                wait_for("the box to close on Enter", lambda: self.a.box() is None)
            try:
                self.focus_on_display()
                counts["focus back"] += 1
            except Failure as failure:
                main = self.a.main_window()
                missed.append(f"{failure} (the main window's own states: {main and sorted(map(str, self.a.states(main)))})")
                self.input.click(*self.screen_point(self.a.display(), self.main_origin()))
                self.focus_on_display()
            try:
                self.keyboard_left_the_box()
                counts["the keyboard back from mutter"] += 1
            except Failure as failure:
                missed.append(str(failure))
            self.expect_display("0")
            self.input.type("5")
            try:
                wait_for("the display to show '05'", lambda: self.a.display_text() == "05", deadline=5)
                counts["the next key reached the display"] += 1
            except Failure:
                missed.append(f"the next key did not reach the display ({self.a.display_text()!r})")
            if missed:
                misses.append(f"attempt {attempt}: " + "; ".join(missed))
                print(f"    {misses[-1]}", flush=True)
        print(f"  {self.repeat} attempts: " + ", ".join(f"{name} {count}" for name, count in counts.items())
              + f" (the box not active again after {self.not_back} of the clicks); the accessibility bus put the"
              f" box's content at {sorted(atspi_places)} on the screen, where mutter at {self.box_origin}", flush=True)
        self.not_back = 0
        if misses or any(count != self.repeat for count in counts.values()):
            raise Failure(f"{len(misses)} of {self.repeat} attempts missed")

    def closing_the_main_window_ends_the_program_with_status_0(self):
        # Alt+F4 is mutter's close; the click on the decoration's close button would do as well.
        self.input.key("F4", held="Alt_L")
        try:
            status = self.s.program.wait(timeout=ct.DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after Alt+F4 on its main window")
        if status != 0:
            raise Failure(f"the program ended with status {status}")

    ORDER = [
        "box_closes_with_ok_enter_and_escape",
        "keys_reach_the_box_after_a_click_on_the_main_window",
        "keys_at_once_after_a_click_on_the_main_window_close_the_box",
        "box_closes_after_a_click_on_the_main_window_and_a_quick_ok",
        "placement_and_focus_are_counted",
        "closing_the_main_window_ends_the_program_with_status_0",
    ]


def run(options, work):
    session = MutterSession(work, options.program, options.verbose)
    failures = 0
    input = None
    try:
        session.start_buses()
        session.start_mutter()
        input = RemoteDesktop(options.verbose)  # before the program: the one keyboard it will ever see
        session.start_program()
        ct.alive_check = session.alive
        atspi = ct.Accessibility(session)
        checks = Checks(session, atspi, input, options.repeat)
        wait_for("the program on the accessibility bus", atspi.application)
        checks.focus_on_display()
        checks.learn_where_windows_are()
        names = options.cases or Checks.ORDER
        if Checks.ORDER[0] not in names:  # the first case learns where the box is
            names = [Checks.ORDER[0]] + names
        failures += ct.run_cases(session, checks, names, "mutter")
    except Failure as failure:
        failures += 1
        print(f"FAIL mutter: {failure}", flush=True)
        for name in session.logs:
            print(f"--- {name}:\n{session.read_log(name)}", flush=True)
    finally:
        if input:
            input.stop()
        session.stop()
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--repeat", type=int, default=25)
    parser.add_argument("--verbose", action="store_true", help="print every key and click sent")
    parser.add_argument("--keep", action="store_true", help="keep the work folder with mutter's log")
    parser.add_argument("cases", nargs="*")
    options = parser.parse_args()
    work = tempfile.mkdtemp(prefix="lorven-mutter-")
    try:
        status = run(options, work)
    finally:
        if options.keep:
            print(f"logs in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    sys.exit(status)


if __name__ == "__main__":
    main()
