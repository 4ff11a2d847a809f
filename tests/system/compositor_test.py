#!/usr/bin/python3
"""The program on a real window system: the same cases on sway headless (Wayland), on Xvfb with openbox
(X11), and on mutter headless (GNOME's compositor).

    compositor_test.py --program LORVEN --platform wayland|xcb|mutter [--input VIRTUAL_INPUT] [--repeat N]
                       [--count N] [--verbose] [CASE...]

Starts the window system with a private session bus and its accessibility bus, one virtual keyboard and
pointer for the whole run (window_system.py), then the program, and drives it as a user does: keys,
clicks, a click on the main window while the error box is open. What the program shows is read back
through the accessibility bus (AT-SPI) and, on sway, the compositor's window tree, polling with
deadlines. Every case ends with the program alive, nothing printed on its output and, at the very end,
exit status 0 after the main window is closed.

Where the windows are: sway's tree tells; on X11 the accessibility bus tells; mutter has no window tree
to ask without GNOME Shell, so new windows are centred on the screen (org.gnome.mutter
center-new-windows) and, before the cases, a click on a key of the main window must show its digit and
a click on the box's OK button must close it, which fixes where each window's content starts.

Run as root, everything runs under the unprivileged user nobody (sway refuses root), in a temporary
folder of its own. Exit status 0 when every case passed; 77 when the window system is not installed
(mutter: `apt-get install --no-install-recommends mutter`). --count sets the tries of each counted case
(mutter only: the box's placement and focus, read from mutter's log, and the key typed right after the
box); --verbose prints every key and click sent; --activation urgent makes sway refuse every activation
request, as its default does.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_system import (DEADLINE, MAIN_TITLE_PREFIX, SCREEN, Atspi, Failure, Reader,  # noqa: E402
                           Session, rerun_unprivileged, run_in_work_folder)

BOX_TEXT = "Floating point division by zero."
GUIDE_TITLE = "Справка"
QUADRATIC_TITLE = "Решение квадратных"
# What Qt's accessibility bridge prints when a client of the bus asks about an object the program has
# just destroyed: this test's reader polls while the error box closes, and now and then asks about a
# window an instant after it is gone (seen with Qt 6.8 on sway, one to three times a run; screen
# readers meet the same race). The program did nothing wrong there; every other line it prints fails
# the test, and these are counted in the output.
STALE_QUESTION = re.compile(r'qt\.accessibility\.atspi: Could not find accessible on path: "/org/a11y/atspi/accessible/\d+"')
# Where a click on the main window may land beside the box, as fractions of the main window's size.
BESIDE_THE_BOX = ((0.5, 0.97), (0.03, 0.5), (0.97, 0.5), (0.5, 0.2), (0.5, 0.03), (0.03, 0.97))


def rect(x, y, width, height):
    return dict(x=x, y=y, width=width, height=height)


def inside(point, area):
    return (area["x"] <= point[0] < area["x"] + area["width"]
            and area["y"] <= point[1] < area["y"] + area["height"])


# ---------------------------------------------------------------------------------------------------
# Where the windows are, and what the window system itself says, on each window system


class SwayPlaces:
    """sway: its window tree gives each window's place and which one has the keyboard."""

    # Whether the window system logs where it places each window and the size it allows it
    # (placement_and_focus_are_counted).
    logs_placement = False

    # With focus_on_window_activation smart, sway hands the activation back to the box every time.
    box_always_comes_back = True
    # What the window manager itself reports; tests on the other systems rely on the program alone.
    click_reports_the_main_window_active = False

    def __init__(self, session, reader):
        self.s, self.a = session, reader

    def prepare(self, cases):
        pass

    def outer_rect(self, window):
        """A window's place on the screen, with what the window system draws around it."""
        return self.content_rect(window)

    def content_rect(self, window):
        title = window.get_name()
        for name, area, focused in self.s.sway_windows():
            if name.startswith(title):
                return area
        raise Failure(f"the compositor shows no window {title!r}")

    def point(self, accessible, window):
        """The centre of a control of window on the screen."""
        area = self.content_rect(window)
        box = Reader.extents(accessible, relative_to_window=True)
        return area["x"] + box.x + box.width // 2, area["y"] + box.y + box.height // 2

    def keyboard_on(self, title_start):
        """Whether the compositor gives the keyboard to the window whose title starts so."""
        return any(focused and name.startswith(title_start) for name, area, focused in self.s.sway_windows())

    def where(self):
        return f"the compositor: {self.s.sway_windows()}"

    def keyboard_left_the_box(self):
        """Waits, where the window system keeps its own account, until it has taken the keyboard from
        the closed box (sway's tree: keyboard_on, already)."""

    def close_main_window(self):
        result = subprocess.run(["swaymsg", f'[title="^{MAIN_TITLE_PREFIX}"] kill'], env=self.s.env,
                                capture_output=True)
        if result.returncode != 0:
            raise Failure("swaymsg kill failed: " + result.stderr.decode())


class X11Places(SwayPlaces):
    """X11 with openbox: the accessibility bus gives the places on the screen; xdotool the X focus."""

    box_always_comes_back = True

    def content_rect(self, window):
        box = Reader.extents(window)
        return rect(box.x, box.y, box.width, box.height)

    def point(self, accessible, window):
        box = Reader.extents(accessible)
        return box.x + box.width // 2, box.y + box.height // 2

    def keyboard_on(self, title_start):
        return True  # the program's own report is all there is to check

    def where(self):
        focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=self.s.env,
                               capture_output=True, text=True)
        return f"X focus: {focus.stdout.strip() or focus.stderr.strip()}"

    def close_main_window(self):
        # The window manager closes the active window politely on Alt+F4: the windows in front of the
        # main window first (the quadratic window), then the main window, once it is active again.
        while True:
            shown = self.a.windows()
            active = [name for window, role, name in shown if self.a.is_active(window)]
            if not active:
                raise Failure(f"no window of the program is active: {[name for _, _, name in shown]}")
            self.s.input.key("alt+F4")
            if active[0].startswith(MAIN_TITLE_PREFIX):
                return
            self.s.wait_for(f"{active[0]!r} to close", lambda: len(self.a.windows()) < len(shown))
            self.s.wait_for("a window of the program to be active again",
                            lambda: any(self.a.is_active(window) for window, role, name in self.a.windows()))


class MutterPlaces(X11Places):
    """mutter: places worked out from centred windows and learnt by clicks before the cases."""

    # mutter may refuse to hand the activation back to the box; the keys must reach it all the same.
    box_always_comes_back = False
    # A click on the main window makes it active for a moment only, too short to see by polling: the
    # window:activate events of the accessibility bus show that the click landed.
    click_reports_the_main_window_active = True
    logs_placement = True

    # Mutter's log (MUTTER_DEBUG=placement,geometry,focus). Mutter 43 writes "W1" and "x,y +w,h",
    # mutter 48 "W1 (title)" and "x,y wxh".
    CONSTRAINING = re.compile(r"Constraining (W\d+)( \(.*\))? in move from \S+ (\d+)x(\d+) to")
    PLACING = re.compile(r"Placing window (W\d+)")
    PLACED = re.compile(r"info->current is (-?\d+),(-?\d+) \+?(\d+)[,x](\d+) after constrain_partially_onscreen")
    FOCUS = re.compile(r"\* Focus --> (W\d+)")

    def __init__(self, session, reader):
        super().__init__(session, reader)
        self.frame = None  # what mutter draws around a window's content: left, top, right, bottom
        self.box_origin = None  # where the box's content starts on the screen
        self.followed = 0  # how far keyboard_left_the_box has read mutter's log
        self.last_placed = self.last_focused = None  # mutter's names of windows, "W3"
        self.marked = 0  # where placement() starts reading mutter's log

    # --- mutter's log

    def log_lines(self, offset):
        """The whole lines of mutter's log from offset, and the offset after them."""
        with open(self.s.logs["mutter"], "rb") as file:
            file.seek(offset)
            data = file.read()
        data = data[:data.rfind(b"\n") + 1]
        return data.decode(errors="replace").splitlines(), offset + len(data)

    def keyboard_left_the_box(self):
        """Waits until the window mutter last gave the keyboard to, as it logs, is not the closed box (the
        window it placed last). Mutter reads the program's closing of the box after the keys that reach it
        through the remote-desktop interface, under load tens of milliseconds later, and a key sent in
        between goes to the box the program has already destroyed. A hand is not that quick."""
        def moved():
            lines, self.followed = self.log_lines(self.followed)
            for line in lines:
                if match := self.PLACING.search(line):
                    self.last_placed = match.group(1)
                elif match := self.FOCUS.search(line):
                    self.last_focused = match.group(1)
            return self.last_placed and self.last_focused and self.last_focused != self.last_placed

        try:
            self.s.wait_for("mutter to give the keyboard to another window after the box", moved)
        except Failure:
            raise Failure(f"mutter did not take the keyboard from the closed box ({self.last_focused});"
                          f" {self.where()}")

    def mark_placement(self):
        self.marked = os.path.getsize(self.s.logs["mutter"])

    def placement(self):
        """Where mutter placed the window it placed first since mark_placement(), as it logs: (its
        window's place and the size mutter allows it, (x, y, width, height), or None; the size the window
        asked for last before, (width, height), or None). Marks the log's end for the next."""
        lines, self.marked = self.log_lines(self.marked)
        window, own, placing = None, None, None
        for line in lines:
            if match := self.CONSTRAINING.search(line):
                window, own = match.group(1), (int(match.group(3)), int(match.group(4)))
            elif (match := self.PLACING.search(line)) and match.group(1) == window:
                placing = window
            elif placing and (match := self.PLACED.search(line)):
                return tuple(int(group) for group in match.groups()), own
        return None, own

    def size(self, window):
        box = Reader.extents(window, relative_to_window=True)
        return box.width, box.height

    def centred_origin(self, window, frame):
        """Where the content of a window centred on the screen starts, its decorations around it."""
        width, height = self.size(window)
        left, top, right, bottom = frame
        return (SCREEN[0] - (width + left + right)) // 2 + left, (SCREEN[1] - (height + top + bottom)) // 2 + top

    def content_rect(self, window):
        if window.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
            if self.box_origin is None:
                raise Failure("the box's place is not known yet")
            x, y = self.box_origin
        elif window.get_name().startswith(MAIN_TITLE_PREFIX):
            x, y = self.centred_origin(window, self.frame)
        else:
            raise Failure(f"the place of {window.get_name()!r} is not known")
        return rect(x, y, *self.size(window))

    def outer_rect(self, window):
        area = self.content_rect(window)
        left, top, right, bottom = self.frame
        return rect(area["x"] - left, area["y"] - top, area["width"] + left + right, area["height"] + top + bottom)

    def point(self, accessible, window):
        area = self.content_rect(window)
        box = Reader.extents(accessible, relative_to_window=True)
        return area["x"] + box.x + box.width // 2, area["y"] + box.y + box.height // 2

    def where(self):
        activated = [name for kind, _, _, name in self.a.events if kind == "window:activate"]
        return (f"mutter: the windows activated last {activated[-4:]}, the keyboard last given to"
                f" {self.last_focused}, the window placed last {self.last_placed}")

    def prepare(self, cases):
        """Clicks the key 7 of the main window for each likely frame until the display shows 7, then the
        box's OK button at each likely place of the box until the box closes."""
        main = self.s.wait_for("the main window", self.a.main_window)
        seven = self.s.wait_for("the key 7", lambda: self.a.find(main, Atspi.Role.PUSH_BUTTON, "7"))
        # Qt's own decorations (3 px sides, a 30 px title bar) or none.
        # Each twice: the first click after the start-up is lost now and then.
        for frame in ((3, 30, 3, 3), (3, 30, 3, 3), (0, 0, 0, 0), (0, 0, 0, 0), (0, 30, 0, 0), (0, 30, 0, 0)):
            cases.clear()
            self.frame = frame
            self.s.input.click(*self.point(seven, main))
            try:
                self.s.wait_for("the key 7 to be clicked", lambda: self.a.display_text() == "7", deadline=3)
                break
            except Failure:
                continue
        else:
            raise Failure("no click reached the key 7 of the main window")
        print(f"  the windows' content starts at {self.frame[:2]} inside their frames", flush=True)
        # The click took the focus to the key: a click on the display brings it back.
        self.s.input.click(*self.point(self.a.display(), main))
        cases.focus_on_display()
        # Where mutter puts the box: centred on the main window, on the screen, or at the top of the
        # main window (mutter 43); else somewhere on the main window's middle line (mutter 48 puts it a
        # little above the middle), tried from the middle outwards a few pixels less than the button's
        # height apart.
        self.mark_placement()
        box = cases.open_box()
        ok = cases.ok_button(box)
        area = self.content_rect(main)
        width, height = self.size(box)
        left = area["x"] + (area["width"] - width) // 2
        middle = area["y"] + (area["height"] - height) // 2
        step = max(Reader.extents(ok, relative_to_window=True).height - 6, 6)
        places = [(left, middle), self.centred_origin(box, self.frame), (left, area["y"])]
        places += [(left, middle + sign * distance) for distance in range(step, area["height"] // 2, step)
                   for sign in (-1, 1) if area["y"] <= middle + sign * distance <= area["y"] + area["height"] - height]
        for self.box_origin in places:
            self.s.input.click(*self.point(ok, box))
            try:
                self.s.wait_for("the box to close", lambda: self.a.box() is None, deadline=3)
                break
            except Failure:
                continue
        else:
            raise Failure(f"no click reached the box's OK button; {cases.where()}")
        # The click found the place within half the button's height; mutter's log tells it exactly.
        place, own = self.placement()
        if place is not None:
            logged = place[0] + self.frame[0], place[1] + self.frame[1]
            if all(abs(logged[axis] - self.box_origin[axis]) <= step for axis in (0, 1)):
                self.box_origin = logged
        self.s.note(f"the box's content starts at {self.box_origin}, the main window's at {area}")
        cases.after_the_box("7")


PLACES = {"wayland": SwayPlaces, "xcb": X11Places, "mutter": MutterPlaces}


# ---------------------------------------------------------------------------------------------------
# The cases


class Cases:
    def __init__(self, session, reader, places, repeat, count=100):
        self.s, self.a, self.places, self.repeat, self.count = session, reader, places, repeat, count
        self.not_back = 0  # clicks on the main window after which the box did not become active again
        self.kept = 0  # clicks on the main window after which the box stayed active all along
        if places.click_reports_the_main_window_active:
            self.a.listen("window:activate")

    # --- what the program shows

    def where(self):
        """Where the keyboard is, for a failure's message; fails at once when the program has ended."""
        self.s.alive()
        return (f"AT-SPI: {Reader.describe_focus(self.a.focused())}, box {'open' if self.a.box() else 'closed'};"
                f" {self.places.where()}")

    def expect_display(self, text):
        try:
            self.s.wait_for(f"the display to show {text!r}", lambda: self.a.display_text() == text)
        except Failure:
            raise Failure(f"the display shows {self.a.display_text()!r}, not {text!r}; {self.where()}")

    def focus_on_display(self):
        """The main window is active with the display focused and no box open, also in the window
        system's eyes where it tells."""
        try:
            self.s.wait_for("the focus on the display of the active main window",
                            lambda: self.a.focused_on_display() and self.a.box() is None
                            and self.places.keyboard_on(MAIN_TITLE_PREFIX))
        except Failure:
            raise Failure(f"the focus is not on the display: {self.where()}")

    def after_the_box(self, digit):
        """The box closed: the display has the focus, shows 0, and the next key reaches it."""
        self.focus_on_display()
        self.places.keyboard_left_the_box()
        self.expect_display("0")
        self.s.input.type(digit)
        self.expect_display("0" + digit)

    def box_is_active(self, box):
        try:
            self.s.wait_for("the box to be active",
                            lambda: self.a.is_active(box) and self.places.keyboard_on(box.get_name()))
        except Failure:
            raise Failure(f"the box is not active: {self.where()}")

    def box_comes_back(self, box):
        """After a click on the main window the box is active again: always, where the window system hands
        the activation back; elsewhere within a few seconds or not, counted."""
        if self.places.box_always_comes_back:
            self.box_is_active(box)
            return
        try:
            self.s.wait_for("the box to be active again", lambda: self.a.is_active(box), deadline=5)
        except Failure:
            self.s.note(f"the box is not active again: {self.where()}")
            self.not_back += 1

    def not_back_count(self):
        """Where the box need not come back: after how many clicks it did not, and after how many it
        stayed active all along, for the case's summary."""
        (back, self.not_back), (kept, self.kept) = (self.not_back, 0), (self.kept, 0)
        if self.places.box_always_comes_back:
            return ""
        return f" (the box not active again after {back} of the clicks, active all along after {kept})"

    def ok_button(self, box):
        return self.s.wait_for("the box's OK button", lambda: self.a.find(box, Atspi.Role.PUSH_BUTTON, "OK"))

    # --- actions

    def clear(self):
        self.s.input.key("Escape")  # Esc clears the display
        self.expect_display("")

    def open_box(self):
        """1/0 Enter: the box appears with its text and takes the keyboard; returns it."""
        self.clear()
        self.s.input.type("1/0")
        self.s.input.key("Return")
        box = self.s.wait_for("the error box", self.a.box)
        self.s.wait_for(f"the box's text {BOX_TEXT!r}", lambda: self.a.find(box, Atspi.Role.LABEL, BOX_TEXT))
        self.box_is_active(box)
        return box

    def click(self, accessible, window, together=False):
        self.s.input.click(*self.places.point(accessible, window), together=together)

    def click_main_window_beside(self, box, await_activation=True):
        """Clicks the main window where the box does not cover it; await_activation: waits for the main
        window to report it was made active, where the window system makes it so."""
        main = self.a.main_window()
        area, box_area = self.places.content_rect(main), self.places.outer_rect(box)
        for fx, fy in BESIDE_THE_BOX:
            point = area["x"] + int(area["width"] * fx), area["y"] + int(area["height"] * fy)
            if not inside(point, box_area):
                break
        else:
            raise Failure("the box covers the whole main window")
        self.click_main_window_at(point, box, await_activation)

    def click_main_window_at(self, point, box, await_activation=True):
        """Clicks the main window at point, which the box does not cover; await_activation as above."""
        self.a.pump()
        since = len(self.a.events)
        self.s.input.click(*point)
        if await_activation and self.places.click_reports_the_main_window_active:
            def activated():
                return [name for kind, _, _, name in self.a.events[since:] if kind == "window:activate"]

            def main_activated():
                return any(name.startswith(MAIN_TITLE_PREFIX) for name in activated())

            # mutter 43 makes the clicked window active; mutter 48 keeps the keyboard on the box that
            # blocks it, which then stays active: either shows that the click landed.
            try:
                self.s.wait_for("the main window to become active", main_activated, deadline=3)
                return
            except Failure:
                pass
            if self.a.is_active(box) and not main_activated():
                self.kept += 1
                return
            try:
                self.s.wait_for("the main window to become active", main_activated)
            except Failure:
                raise Failure(f"the click did not activate the main window ({activated()}); {self.where()}")

    # --- the cases

    def twelve_plus_three_gives_fifteen(self):
        self.clear()
        self.s.input.type("12+3")
        self.s.input.key("Return")
        self.expect_display("15")
        self.focus_on_display()

    def box_closes_with_ok_enter_and_escape(self):
        for way in ("OK", "Return", "Escape"):
            box = self.open_box()
            if box.get_name() == "":
                raise Failure("the box has no title")
            if way == "OK":
                self.click(self.ok_button(box), box)
            else:
                self.s.input.key(way)
            self.after_the_box("7")

    def keys_reach_the_box_after_a_click_on_the_main_window(self):
        for attempt in range(1, self.repeat + 1):
            way = ("Return", "Escape")[(attempt - 1) % 2]
            try:
                box = self.open_box()
                self.click_main_window_beside(box)
                # The box takes the keyboard back, in the program's eyes and in the window system's,
                # and takes the keys even where that is refused.
                self.box_comes_back(box)
                self.s.input.key(way)
                self.after_the_box("7")
            except Failure as failure:
                raise Failure(f"attempt {attempt} of {self.repeat} ({way}): {failure}")
        print(f"  {self.repeat} of {self.repeat} attempts: Enter or Esc closed the box after a click on the main window"
              f"{self.not_back_count()}", flush=True)

    def keys_at_once_after_a_click_on_the_main_window_close_the_box(self):
        # Sent right behind the click, the key reaches the main window before the box can be active
        # again; it closes the box all the same.
        for attempt in range(1, self.repeat + 1):
            way = ("Return", "Escape")[(attempt - 1) % 2]
            try:
                box = self.open_box()
                self.click_main_window_beside(box, await_activation=False)
                self.s.input.key(way)
                self.after_the_box("7")
            except Failure as failure:
                raise Failure(f"attempt {attempt} of {self.repeat} ({way}): {failure}")
        print(f"  {self.repeat} of {self.repeat} attempts: Enter or Esc at once after the click closed the box",
              flush=True)

    def box_closes_after_a_click_on_the_main_window_and_a_quick_ok(self):
        for attempt in range(1, self.repeat + 1):
            try:
                box = self.open_box()
                ok = self.ok_button(box)
                self.click_main_window_beside(box)
                # The box is in front and takes the keys again (as the user sees it), then the quick OK,
                # its press and release together; the box stays above its window either way.
                self.box_comes_back(box)
                self.click(ok, box, together=True)
                self.after_the_box("5")
            except Failure as failure:
                raise Failure(f"attempt {attempt} of {self.repeat}: {failure}")
        print(f"  {self.repeat} of {self.repeat} attempts closed the box safely{self.not_back_count()}", flush=True)

    def placement_and_focus_are_counted(self):
        """1/0 Enter, a click on the main window and a click on OK, counted in each of N tries rather than
        ended by the first miss: where the window system placed the box, as it logs, and whether at once
        (the size it allows is the box's own, so it needs no answer from the program to move it there);
        whether the click on OK reached the box there; whether the focus is back on the display
        afterwards, the window system has given the keyboard back, and the next key reaches the display.
        A missed box is closed with Enter, a lost focus brought back by a click on the display, and the
        next try goes on. Fails unless every count is N of N."""
        if not self.places.logs_placement:
            raise Failure("this window system logs no placement")
        counts = dict.fromkeys(("placed at once", "placed where the test expects it", "OK reached there",
                                "focus back", "the keyboard back from the window system",
                                "the next key reached the display"), 0)
        misses, reported_places = [], set()
        left, top = self.places.frame[:2]
        for attempt in range(1, self.count + 1):
            missed = []
            self.places.mark_placement()
            box = self.open_box()  # the box is mapped, so the window system has placed it
            place, own = self.places.placement()
            at_once = place is not None and place[2:] == own
            # Mutter rounds the centring its own way: a pixel apart is the same place.
            expected = place is not None and all(
                abs(place[axis] + (left, top)[axis] - self.places.box_origin[axis]) <= 1 for axis in (0, 1))
            counts["placed at once"] += at_once
            counts["placed where the test expects it"] += expected
            if not (at_once and expected):
                missed.append(f"placed at {place and place[:2]} allowing {place and place[2:]} for its own {own}")
            # What the accessibility bus reports of the box's place (Qt on Wayland knows none), printed.
            extents = Reader.extents(box)
            reported_places.add((extents.x, extents.y))
            ok = self.ok_button(box)
            ok_point = self.places.point(ok, box)
            self.click_main_window_beside(box)
            self.box_comes_back(box)
            self.s.input.click(*ok_point, together=True)
            try:
                self.s.wait_for("the box to close", lambda: self.a.box() is None, deadline=5)
                counts["OK reached there"] += 1
            except Failure:
                missed.append(f"the click on OK at {ok_point} did not close the box")
                self.s.input.key("Return")
                self.s.wait_for("the box to close on Enter", lambda: self.a.box() is None)
            try:
                self.focus_on_display()
                counts["focus back"] += 1
            except Failure as failure:
                main = self.a.main_window()
                states = main and sorted(state.value_nick for state in self.a.states(main))
                missed.append(f"{failure} (the main window's own states: {states})")
                self.click(self.a.display(), main)
                self.focus_on_display()
            try:
                self.places.keyboard_left_the_box()
                counts["the keyboard back from the window system"] += 1
            except Failure as failure:
                missed.append(str(failure))
            self.expect_display("0")
            self.s.input.type("5")
            try:
                self.s.wait_for("the display to show '05'", lambda: self.a.display_text() == "05", deadline=5)
                counts["the next key reached the display"] += 1
            except Failure:
                missed.append(f"the next key did not reach the display ({self.a.display_text()!r})")
            if missed:
                misses.append(f"attempt {attempt}: " + "; ".join(missed))
                print(f"    {misses[-1]}", flush=True)
        print(f"  {self.count} attempts: " + ", ".join(f"{name} {count}" for name, count in counts.items())
              + f"{self.not_back_count()}; the accessibility bus put the box at {sorted(reported_places)},"
              f" the test at {self.places.box_origin}", flush=True)
        if misses or any(count != self.count for count in counts.values()):
            raise Failure(f"{len(misses)} of {self.count} attempts missed")

    def key_right_after_the_box_is_counted(self):
        """The key typed right after the box goes, counted in each of N tries rather than ended by the
        first miss. 1/0 Enter opens the box once; then each try: a click on the display (the main window,
        which the box blocks), a click on OK, and Enter ("=") 0,1 s after the box has gone from the
        accessibility bus. The division by zero is still pending, so "=" faults again and the box comes
        back: a key that reached the display opens it, a lost one leaves the box closed and the display
        as it was. A lost key is typed again once the focus is back, and the next try goes on. Fails
        unless every count is N of N."""
        counts = dict.fromkeys(("OK closed the box", "the key right after the box reached the display"), 0)
        misses = []
        box = self.open_box()
        for attempt in range(1, self.count + 1):
            missed = []
            main = self.a.main_window()
            display = self.places.point(self.a.display(), main)
            if inside(display, self.places.outer_rect(box)):
                raise Failure(f"the box covers the display at {display}")
            ok_point = self.places.point(self.ok_button(box), box)
            self.click_main_window_at(display, box)
            self.box_comes_back(box)
            self.s.input.click(*ok_point)
            try:
                self.s.wait_for("the box to close", lambda: self.a.box() is None, deadline=5)
                counts["OK closed the box"] += 1
            except Failure:
                missed.append(f"the click on OK at {ok_point} did not close the box")
                self.s.input.key("Return")
                self.s.wait_for("the box to close on Enter", lambda: self.a.box() is None)
            time.sleep(0.1)
            self.s.input.key("Return")
            box = None
            try:
                box = self.s.wait_for("the box again after '=' (Enter)", self.a.box, deadline=5)
                counts["the key right after the box reached the display"] += 1
            except Failure:
                missed.append(f"Enter 0,1 s after the box brought no box (the display {self.a.display_text()!r};"
                              f" {self.where()})")
            if box is None:
                self.focus_on_display()
                self.s.input.key("Return")
                box = self.s.wait_for("the box after Enter typed again", self.a.box)
            self.box_is_active(box)
            if missed:
                misses.append(f"attempt {attempt}: " + "; ".join(missed))
                print(f"    {misses[-1]}", flush=True)
        self.s.input.key("Return")
        self.focus_on_display()
        print(f"  {self.count} attempts: " + ", ".join(f"{name} {count}" for name, count in counts.items())
              + self.not_back_count(), flush=True)
        if misses or any(count != self.count for count in counts.values()):
            raise Failure(f"{len(misses)} of {self.count} attempts missed")

    def f1_opens_the_guide_and_escape_closes_it(self):
        self.s.input.key("F1")
        guide = self.s.wait_for("the guide", lambda: self.a.window_named(GUIDE_TITLE))
        self.s.wait_for("the guide to be active", lambda: self.a.is_active(guide))
        self.s.input.key("Escape")
        self.s.wait_for("the guide to close", lambda: self.a.window_named(GUIDE_TITLE) is None)
        self.focus_on_display()

    def a_window_opened_right_after_the_box_stays_active(self):
        """Enter closes the box and F1 follows as soon as the box has gone: the guide becomes active and
        stays so. The box's owner is asked back only while the box closes, not
        once the user has moved on to another window."""
        for attempt in range(1, self.repeat + 1):
            try:
                self.open_box()
                self.s.input.key("Return")
                self.s.wait_for("the box to close", lambda: self.a.box() is None)
                # F1 once the window system has given the keyboard back: a key it sends to the box's
                # surface on its way out is dropped, which is not what this case is about.
                self.places.keyboard_left_the_box()
                self.s.wait_for("the keyboard back on the main window",
                                lambda: self.places.keyboard_on(MAIN_TITLE_PREFIX))
                self.s.input.key("F1")
                guide = self.s.wait_for("the guide", lambda: self.a.window_named(GUIDE_TITLE))
                self.s.wait_for("the guide to be active", lambda: self.a.is_active(guide))
                # Longer than any of the box's own waits for the window system (a quarter of a second).
                time.sleep(0.5)
                self.a.pump()
                guide = self.a.window_named(GUIDE_TITLE)
                if guide is None or not self.a.is_active(guide):
                    raise Failure(f"the guide did not stay active: {self.where()}")
                self.s.input.key("Escape")
                self.s.wait_for("the guide to close", lambda: self.a.window_named(GUIDE_TITLE) is None)
                self.focus_on_display()
            except Failure as failure:
                raise Failure(f"attempt {attempt} of {self.repeat}: {failure}")
        print(f"  {self.repeat} of {self.repeat} attempts: the guide opened right after the box stayed active",
              flush=True)

    def f3_opens_the_quadratic_window_and_a_shortcut_works_there(self):
        self.clear()
        self.s.input.type("16")
        self.expect_display("16")
        self.s.input.key("F3")
        quadratic = self.s.wait_for("the quadratic window", lambda: self.a.window_named(QUADRATIC_TITLE))
        self.s.wait_for("the quadratic window to be active", lambda: self.a.is_active(quadratic))
        # F2, the square root of the main menu, works from the quadratic window.
        self.s.input.key("F2")
        self.expect_display("4")
        quadratic = self.a.window_named(QUADRATIC_TITLE)
        if quadratic is None or not self.a.is_active(quadratic):
            raise Failure("the quadratic window did not stay active")

    def closing_the_main_window_ends_the_program_with_status_0(self):
        self.places.close_main_window()
        try:
            status = self.s.program.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after its main window was closed")
        if status != 0:
            raise Failure(f"the program ended with status {status}")

    ORDER = [
        "twelve_plus_three_gives_fifteen",
        "box_closes_with_ok_enter_and_escape",
        "keys_reach_the_box_after_a_click_on_the_main_window",
        "keys_at_once_after_a_click_on_the_main_window_close_the_box",
        "box_closes_after_a_click_on_the_main_window_and_a_quick_ok",
        "placement_and_focus_are_counted",
        "key_right_after_the_box_is_counted",
        "f1_opens_the_guide_and_escape_closes_it",
        "a_window_opened_right_after_the_box_stays_active",
        "f3_opens_the_quadratic_window_and_a_shortcut_works_there",
        "closing_the_main_window_ends_the_program_with_status_0",
    ]
    # Only where the window system logs where it places the windows (mutter, whose run is manual); the
    # second is counted over --count tries as well, too long for the test command's runs.
    NEED_THE_PLACEMENT_LOG = {"placement_and_focus_are_counted", "key_right_after_the_box_is_counted"}


def run_cases(session, cases, names, label):
    """Runs the named cases in order, then fails on anything the program printed; returns how many
    failed."""
    failures = 0
    for name in names:
        started = time.monotonic()
        try:
            session.alive()
            getattr(cases, name)()
            print(f"PASS {label}: {name} ({time.monotonic() - started:.1f} s)", flush=True)
        except Failure as failure:
            failures += 1
            print(f"FAIL {label}: {name}: {failure}", flush=True)
            if session.program.poll() is not None:
                break
    lines = session.printed().splitlines()
    printed = [line for line in lines if not STALE_QUESTION.fullmatch(line)]
    if len(printed) < len(lines):
        print(f"  {len(lines) - len(printed)} of Qt's answers to a question about a window already closed", flush=True)
    if printed:
        failures += 1
        print(f"FAIL {label}: the program printed:\n" + "\n".join(printed), flush=True)
    return failures


def run(options):
    session = Session(options.work, options.platform, options.program, options.input, verbose=options.verbose)
    session.activation = options.activation
    failures = 0
    try:
        session.start()
        program_env = dict(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        program_env.update(item.split("=", 1) for item in options.program_env)
        session.start_program(program_env)
        reader = Reader(session)
        places = PLACES[options.platform](session, reader)
        cases = Cases(session, reader, places, options.repeat, options.count)
        session.wait_for("the program on the accessibility bus", reader.application)
        cases.focus_on_display()
        places.prepare(cases)
        names = options.cases or [name for name in Cases.ORDER
                                  if places.logs_placement or name not in Cases.NEED_THE_PLACEMENT_LOG]
        failures += run_cases(session, cases, names, options.platform)
    except Failure as failure:
        failures += 1
        print(f"FAIL {options.platform}: {failure}", flush=True)
        print(session.logs_text(), flush=True)
    except Exception:
        failures += 1
        traceback.print_exc()
    finally:
        session.stop()
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--input", help="tests/system/virtual_input, the keyboard and pointer on sway")
    parser.add_argument("--platform", choices=sorted(PLACES), required=True)
    parser.add_argument("--repeat", type=int, default=25, help="tries of each case after a click on the main window")
    parser.add_argument("--count", type=int, default=100,
                        help="tries of each counted case (mutter: placement_and_focus_are_counted,"
                             " key_right_after_the_box_is_counted)")
    parser.add_argument("--work", help=argparse.SUPPRESS)
    parser.add_argument("--program-env", action="append", default=[], metavar="NAME=VALUE",
                        help="an environment variable for the program (QT_LOGGING_RULES=... to see what Qt does)")
    parser.add_argument("--activation", choices=("smart", "urgent"), default="smart",
                        help="what sway does when a window asks to be activated")
    parser.add_argument("--verbose", action="store_true", help="print every key and click sent")
    parser.add_argument("--keep", action="store_true", help="keep the work folder with the window system's log")
    parser.add_argument("cases", nargs="*", metavar="CASE",
                        help="cases to run, in their order: " + ", ".join(Cases.ORDER))
    options = parser.parse_args()
    unknown = [name for name in options.cases if name not in Cases.ORDER]
    if unknown:
        parser.error(f"no case {', '.join(unknown)}")
    needed = {"wayland": "sway", "xcb": "openbox", "mutter": "mutter"}[options.platform]
    if shutil.which(needed) is None:
        print(f"{needed} is not installed: apt-get install --no-install-recommends {needed}")
        sys.exit(77)
    if options.platform == "wayland" and not options.input:
        parser.error("--input is needed on sway")
    if os.getuid() == 0:
        sys.exit(rerun_unprivileged(__file__, sys.argv[1:]))
    run_in_work_folder(run, options, "lorven-window-system-")


if __name__ == "__main__":
    main()
