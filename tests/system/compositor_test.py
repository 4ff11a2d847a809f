#!/usr/bin/env python3
"""The program on a real window system: sway headless (Wayland) or Xvfb with openbox (X11).

    compositor_test.py --program LORVEN --input VIRTUAL_INPUT --platform wayland|xcb [--repeat N] [CASE...]

Starts the window system, a private session bus with the accessibility bus, one virtual keyboard and
pointer (Wayland: tests/system/virtual_input, kept for the whole run; X11: the server's own XTEST
devices through xdotool), then the program, and drives it as a user does: keys, clicks, a click while
the error box is open. What the program shows is read back through the accessibility bus (AT-SPI) and
the compositor's window tree, polling with deadlines. Every case ends with the program alive, nothing
printed on its output and, at the very end, exit status 0 after the main window is closed.

Run as root, everything runs under the unprivileged user nobody (sway refuses root), in a temporary
folder of its own. Exit status 0 when every case passed. --verbose prints every key and click sent;
--activation urgent makes sway refuse every activation request, as its default does.
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

NOBODY = 65534
SCREEN = (1024, 768)
DEADLINE = 30.0  # seconds; generous, for a loaded two-core machine: a case waits only as long as it must

MAIN_TITLE_PREFIX = "Лорвен"
BOX_TEXT = "Floating point division by zero."


class Failure(Exception):
    pass


# Called on every poll: fails at once when the program has ended.
alive_check = None
# What a poll may meet while the program changes under it (an object gone from the accessibility bus).
transient_errors = ()


def wait_for(what, probe, deadline=DEADLINE, interval=0.05):
    """Polls probe until it returns something true, and returns that; fails after the deadline."""
    end = time.monotonic() + deadline
    while True:
        if alive_check:
            alive_check()
        try:
            result = probe()
        except transient_errors:
            result = None
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


# ---------------------------------------------------------------------------------------------------
# Dropping root


def stage_for_nobody(work, args):
    """Copies this script, the program with its cue library and cue files, and the input tool into the
    work folder, where nobody can read them (a checkout under root's home is out of its reach); returns
    args with their paths replaced."""
    stage = os.path.join(work, "stage")
    os.makedirs(stage)
    args = list(args)
    for option in ("--program", "--input"):
        index = args.index(option) + 1
        source = os.path.abspath(args[index])
        target = os.path.join(stage, os.path.basename(source))
        shutil.copy2(source, target)
        args[index] = target
        if option == "--program":
            # The program finds its cue library and its cue files beside itself.
            folder = os.path.dirname(source)
            for name in os.listdir(folder):
                if name.startswith("liblorven_cues."):
                    shutil.copy2(os.path.join(folder, name), stage)
            if os.path.isdir(os.path.join(folder, "cues")):
                shutil.copytree(os.path.join(folder, "cues"), os.path.join(stage, "cues"))
    script = os.path.join(stage, os.path.basename(__file__))
    shutil.copy2(os.path.abspath(__file__), script)
    for root, folders, files in os.walk(stage):
        for name in [root] + [os.path.join(root, entry) for entry in folders + files]:
            os.chown(name, NOBODY, NOBODY)
    return script, args


def rerun_unprivileged(args):
    """Runs this script again as nobody, in a temporary folder owned by nobody; returns its status."""
    work = tempfile.mkdtemp(prefix="lorven-compositor-")
    os.chmod(work, 0o755)
    os.chown(work, NOBODY, NOBODY)
    try:
        script, args = stage_for_nobody(work, args)
        env = {key: value for key, value in os.environ.items() if key in ("PATH", "LANG", "LC_ALL", "LANGUAGE")}
        env["HOME"] = work
        command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", sys.executable,
                   script, "--work", work] + args
        return subprocess.call(command, env=env)
    finally:
        shutil.rmtree(work, ignore_errors=True)


# ---------------------------------------------------------------------------------------------------
# The session: window system, buses, input


class Session:
    def __init__(self, work, platform, program, input_tool):
        self.work = work
        self.platform = platform
        self.program_path = program
        self.input_tool = input_tool
        self.env = dict(os.environ)
        self.env["XDG_RUNTIME_DIR"] = os.path.join(work, "run")
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        self.groups = []  # process groups we started, ended at the end
        self.program = None
        self.input = None
        self.logs = {}
        self.verbose = False
        self.activation = "smart"
        self.program_env = {}

    def log(self, name):
        self.logs[name] = os.path.join(self.work, name + ".log")
        return open(self.logs[name], "wb")

    def spawn(self, name, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL, stdout=self.log(name),
                                   stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
        self.groups.append(process)
        return process

    # --- window systems

    def start_sway(self):
        config = os.path.join(self.work, "sway.config")
        with open(config, "w") as file:
            file.write(f"""output HEADLESS-1 resolution {SCREEN[0]}x{SCREEN[1]} position 0 0
xwayland disable
# smart, as GNOME and KDE: a window that asks to be activated is, when it belongs to the focused
# program; urgent, sway's default: every request is refused and the window only marked urgent.
focus_on_window_activation {self.activation}
default_border none
default_floating_border none
""")
        self.env.update(WLR_BACKENDS="headless", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1")
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.sway = self.spawn("sway", ["sway", "--config", config])
        run = self.env["XDG_RUNTIME_DIR"]

        def ready():
            if self.sway.poll() is not None:
                raise Failure("sway ended at start-up:\n" + self.read_log("sway"))
            sockets = [name for name in os.listdir(run) if name.startswith("sway-ipc.")]
            displays = [name for name in os.listdir(run) if name.startswith("wayland-") and not name.endswith(".lock")]
            return (sockets, displays) if sockets and displays else None

        sockets, displays = wait_for("sway's sockets", ready)
        self.env["SWAYSOCK"] = os.path.join(run, sockets[0])
        self.env["WAYLAND_DISPLAY"] = displays[0]
        wait_for("sway's output", lambda: self.tree().get("nodes"))

    def start_xvfb(self):
        self.env.pop("WAYLAND_DISPLAY", None)
        read, write = os.pipe()
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                            "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()  # the free display number Xvfb took
        if not number:
            raise Failure("Xvfb did not start:\n" + self.read_log("xvfb"))
        self.env["DISPLAY"] = ":" + number
        self.spawn("openbox", ["openbox", "--sm-disable"])
        # openbox has taken the screen once it names itself on the root window.
        wait_for("openbox", lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                                   capture_output=True).stdout.count(b"window id") > 0)

    def tree(self):
        if self.platform != "wayland":
            return {}
        result = subprocess.run(["swaymsg", "-r", "-t", "get_tree"], env=self.env, capture_output=True)
        return json.loads(result.stdout) if result.returncode == 0 else {}

    def windows(self):
        """The compositor's windows: (title, rect, focused), Wayland only."""
        found = []

        def walk(node):
            if node.get("pid") is not None:
                found.append((node.get("name") or "", node["rect"], node.get("focused", False)))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self.tree())
        return found

    # --- buses

    def start_buses(self):
        read, write = os.pipe()
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write}"],
                   pass_fds=(write,))
        os.close(write)
        address = wait_for("the session bus", lambda: os.read(read, 1024).strip())
        os.close(read)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address.decode()
        self.spawn("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]

    # --- input

    def start_input(self):
        if self.platform == "wayland":
            self.input = subprocess.Popen([self.input_tool, str(SCREEN[0]), str(SCREEN[1])], env=self.env,
                                          stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log("input"),
                                          text=True, start_new_session=True)
            self.groups.append(self.input)
            line = self.input.stdout.readline().strip()
            if line != "ready":
                raise Failure("the virtual keyboard and pointer could not be made:\n" + self.read_log("input"))

    def send(self, command):
        if self.verbose:
            print(f"    {time.monotonic():.2f} input: {command}", flush=True)
        if self.platform == "wayland":
            self.input.stdin.write(command + "\n")
            self.input.stdin.flush()
            answer = self.input.stdout.readline().strip()
            if answer != "ok":
                raise Failure(f"input {command!r}: {answer or 'no answer'}")
            return
        verb, _, rest = command.partition(" ")
        if verb == "type":
            xdotool = ["type", "--delay", "20", rest]
        elif verb == "key":
            xdotool = ["key", rest]
        elif verb in ("click", "click-together"):
            x, y = rest.split()
            xdotool = ["mousemove", x, y, "mousedown", "1"]
            if verb == "click":
                xdotool += ["sleep", "0.05"]
            xdotool += ["mouseup", "1"]
        else:
            raise Failure(f"unknown input {command!r}")
        subprocess.run(["xdotool"] + xdotool, env=self.env, check=True)

    # --- the program

    def start_program(self):
        env = dict(self.env)
        env.update(QT_QPA_PLATFORM=self.platform, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        env.update(self.program_env)
        env.pop("LANGUAGE", None)
        self.stdout = os.path.join(self.work, "program.stdout")
        self.stderr = os.path.join(self.work, "program.stderr")
        self.program = subprocess.Popen([self.program_path], env=env, stdin=subprocess.DEVNULL,
                                        stdout=open(self.stdout, "wb"), stderr=open(self.stderr, "wb"))

    def printed(self):
        with open(self.stdout, "rb") as out, open(self.stderr, "rb") as err:
            return (out.read() + err.read()).decode(errors="replace")

    def read_log(self, name):
        with open(self.logs[name], "rb") as file:
            return file.read().decode(errors="replace")[-3000:]

    def alive(self):
        if self.program.poll() is not None:
            status = self.program.returncode
            name = signal.Signals(-status).name if status < 0 else f"status {status}"
            raise Failure(f"the program ended ({name}); it printed:\n{self.printed()}")

    def stop(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        if self.input and self.input.poll() is None:
            self.input.stdin.close()
            try:
                self.input.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        for process in reversed(self.groups):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


# ---------------------------------------------------------------------------------------------------
# What the program shows, through the accessibility bus


class Accessibility:
    def __init__(self, session):
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib

        self.Atspi = Atspi
        global transient_errors
        transient_errors = (GLib.Error,)
        self.session = session
        Atspi.init()
        self.app = None

    def application(self):
        if self.app is not None:
            return self.app
        desktop = self.Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_process_id() == self.session.program.pid:
                child.set_cache_mask(self.Atspi.Cache.NONE)
                self.app = child
                return child
        return None

    def states(self, accessible):
        state_set = accessible.get_state_set()
        return {state for state in (self.Atspi.StateType.ACTIVE, self.Atspi.StateType.FOCUSED,
                                    self.Atspi.StateType.SHOWING) if state_set.contains(state)}

    def children(self, accessible):
        for index in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(index)
            if child is not None:
                yield child

    def windows(self):
        """The program's shown top-level windows: (accessible, role name, name)."""
        app = self.application()
        if app is None:
            return []
        app.clear_cache()
        found = []
        for window in self.children(app):
            if self.Atspi.StateType.SHOWING in self.states(window):
                found.append((window, window.get_role_name(), window.get_name()))
        return found

    def descendants(self, accessible):
        for child in self.children(accessible):
            yield child
            yield from self.descendants(child)

    def find(self, window, role, name=None):
        for accessible in self.descendants(window):
            if accessible.get_role_name() == role and (name is None or accessible.get_name() == name):
                return accessible
        return None

    def window(self, predicate):
        for window, role, name in self.windows():
            if predicate(role, name):
                return window
        return None

    def main_window(self):
        return self.window(lambda role, name: role == "frame" and name.startswith(MAIN_TITLE_PREFIX))

    def box(self):
        return self.window(lambda role, name: role in ("alert", "dialog"))

    def focused(self):
        """(window name, role and name of the focused control) of the active window, or None."""
        for window, role, name in self.windows():
            if self.Atspi.StateType.ACTIVE in self.states(window):
                for accessible in self.descendants(window):
                    if self.Atspi.StateType.FOCUSED in self.states(accessible):
                        return name, accessible.get_role_name(), accessible.get_name()
                return name, None, None
        return None

    def text(self, accessible):
        return accessible.get_text(0, -1) if accessible.get_role_name() == "text" else accessible.get_name()

    def display(self):
        """The main window's display field, once the main window is there."""
        main = wait_for("the main window", self.main_window)
        display = self.find(main, "text", "Дисплей")
        if display is None:
            raise Failure("the main window has no display field")
        return display

    def display_text(self):
        return self.text(self.display())

    def centre(self, accessible, window_rect=None):
        """The centre of a control in screen pixels."""
        if window_rect is None:
            box = accessible.get_extents(self.Atspi.CoordType.SCREEN)
            return box.x + box.width // 2, box.y + box.height // 2
        box = accessible.get_extents(self.Atspi.CoordType.WINDOW)
        return window_rect["x"] + box.x + box.width // 2, window_rect["y"] + box.y + box.height // 2


# ---------------------------------------------------------------------------------------------------
# The cases


class Cases:
    def __init__(self, session, atspi, repeat):
        self.s = session
        self.a = atspi
        self.repeat = repeat

    # --- helpers

    def expect_display(self, text):
        try:
            wait_for(f"the display to show {text!r}", lambda: self.a.display_text() == text or None)
        except Failure:
            where = self.where()
            raise Failure(f"the display shows {self.a.display_text()!r}, not {text!r}; {where}")

    def where(self):
        """Where the keyboard is, for a failure's message; fails at once when the program has ended."""
        self.s.alive()
        if self.s.platform == "wayland":
            system = f"the compositor: {self.s.windows()}"
        else:
            focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=self.s.env,
                                   capture_output=True, text=True)
            system = f"X focus: {focus.stdout.strip() or focus.stderr.strip()}"
        return f"AT-SPI: {self.a.focused()}, box {'open' if self.a.box() else 'closed'}; {system}"

    def focus_on_display(self):
        """The main window is active with the display focused, also in the compositor's eyes."""
        def check():
            self.s.alive()
            focused = self.a.focused()
            if not focused or not focused[0].startswith(MAIN_TITLE_PREFIX) or focused[1:] != ("text", "Дисплей"):
                return None
            if self.a.box() is not None:
                return None
            if self.s.platform == "wayland":
                shown = [title for title, rect, focus in self.s.windows() if focus]
                if not shown or not shown[0].startswith(MAIN_TITLE_PREFIX):
                    return None
            return True

        try:
            wait_for("the focus on the display of the active main window", check)
        except Failure:
            raise Failure(f"the focus is not on the display: {self.where()}")

    def window_rect(self, title_start):
        if self.s.platform != "wayland":
            return None
        for title, rect, focused in self.s.windows():
            if title.startswith(title_start):
                return rect
        raise Failure(f"the compositor shows no window {title_start!r}")

    def clear(self):
        self.s.send("key Escape")  # Esc clears the display
        self.expect_display("")

    def open_box(self):
        """1/0 Enter: the box appears, with its text; returns it."""
        self.clear()
        self.s.send("type 1/0")
        self.s.send("key Return")
        box = wait_for("the error box", self.a.box)
        wait_for(f"the box's text {BOX_TEXT!r}", lambda: self.a.find(box, "label", BOX_TEXT))
        if self.s.platform == "wayland":
            wait_for("the box to have the compositor's focus",
                     lambda: any(focus and title == box.get_name() for title, rect, focus in self.s.windows()))
        return box

    def box_is_active(self, box):
        def check():
            if self.a.Atspi.StateType.ACTIVE not in self.a.states(box):
                return None
            if self.s.platform == "wayland":
                return any(focus and title == box.get_name() for title, rect, focus in self.s.windows())
            return True

        try:
            wait_for("the box to be active again", check)
        except Failure:
            raise Failure(f"the box is not active: {self.where()}")

    def ok_button(self, box):
        return wait_for("the box's OK button", lambda: self.a.find(box, "push button", "OK"))

    def click_main_window_beside(self, box):
        """Clicks the main window where the box does not cover it."""
        main = self.a.main_window()
        main_rect = self.window_rect(MAIN_TITLE_PREFIX)
        box_rect = self.window_rect(box.get_name())
        if main_rect is None:  # X11: the screen extents of the windows
            main_box = main.get_extents(self.a.Atspi.CoordType.SCREEN)
            outer = box.get_extents(self.a.Atspi.CoordType.SCREEN)
            main_rect = dict(x=main_box.x, y=main_box.y, width=main_box.width, height=main_box.height)
            box_rect = dict(x=outer.x, y=outer.y, width=outer.width, height=outer.height)
        for fx, fy in ((0.5, 0.97), (0.03, 0.5), (0.97, 0.5), (0.5, 0.2), (0.03, 0.97)):
            x = main_rect["x"] + int(main_rect["width"] * fx)
            y = main_rect["y"] + int(main_rect["height"] * fy)
            inside = (box_rect["x"] <= x < box_rect["x"] + box_rect["width"]
                      and box_rect["y"] <= y < box_rect["y"] + box_rect["height"])
            if not inside:
                self.s.send(f"click {x} {y}")
                return
        raise Failure("the box covers the whole main window")

    def click(self, accessible, window_title, together=False):
        x, y = self.a.centre(accessible, self.window_rect(window_title))
        self.s.send(f"{'click-together' if together else 'click'} {x} {y}")

    # --- the cases

    def twelve_plus_three_gives_fifteen(self):
        self.clear()
        self.s.send("type 12+3")
        self.s.send("key Return")
        self.expect_display("15")
        self.focus_on_display()

    def box_closes_with_ok_enter_and_escape(self):
        for way in ("OK", "Return", "Escape"):
            box = self.open_box()
            if box.get_name() == "":
                raise Failure("the box has no title")
            if way == "OK":
                self.click(self.ok_button(box), box.get_name())
            else:
                self.s.send(f"key {way}")
            self.focus_on_display()
            self.expect_display("0")
            # The next key reaches the display.
            self.s.send("type 7")
            self.expect_display("07")

    def keys_reach_the_box_after_a_click_on_the_main_window(self):
        for way in ("Return", "Escape"):
            box = self.open_box()
            self.click_main_window_beside(box)
            # The box takes the keyboard back, in the program's eyes and in the compositor's.
            self.box_is_active(box)
            self.s.send(f"key {way}")
            self.focus_on_display()

    def keys_at_once_after_a_click_on_the_main_window_close_the_box(self):
        # Sent right behind the click, the key reaches the main window before the box can be active
        # again; it closes the box all the same.
        for attempt in range(1, self.repeat // 5 + 1):
            for way in ("Return", "Escape"):
                try:
                    box = self.open_box()
                    self.click_main_window_beside(box)
                    self.s.send(f"key {way}")
                    self.focus_on_display()
                    self.expect_display("0")
                    self.s.send("type 7")
                    self.expect_display("07")
                except Failure as failure:
                    raise Failure(f"attempt {attempt} of {self.repeat // 5} ({way}): {failure}")

    def box_closes_after_a_click_on_the_main_window_and_a_quick_ok(self):
        for attempt in range(1, self.repeat + 1):
            try:
                box = self.open_box()
                ok = self.ok_button(box)
                self.click_main_window_beside(box)
                # The box is in front and takes the keys again (as the user sees it), then the quick OK.
                self.box_is_active(box)
                self.click(ok, box.get_name(), together=True)
                self.focus_on_display()
                self.s.send("type 5")
                self.expect_display("05")
            except Failure as failure:
                raise Failure(f"attempt {attempt} of {self.repeat}: {failure}")
        print(f"  {self.repeat} of {self.repeat} attempts closed the box safely", flush=True)

    def f1_opens_the_guide_and_escape_closes_it(self):
        self.s.send("key F1")
        guide = wait_for("the guide", lambda: self.a.window(lambda role, name: name.startswith("Справка")))
        wait_for("the guide to be active", lambda: self.a.Atspi.StateType.ACTIVE in self.a.states(guide))
        self.s.send("key Escape")
        wait_for("the guide to close",
                 lambda: self.a.window(lambda role, name: name.startswith("Справка")) is None)
        self.focus_on_display()

    def f3_opens_the_quadratic_window_and_a_shortcut_works_there(self):
        self.clear()
        self.s.send("type 16")
        self.expect_display("16")
        self.s.send("key F3")
        quadratic = wait_for("the quadratic window",
                             lambda: self.a.window(lambda role, name: name.startswith("Решение квадратных")))
        wait_for("the quadratic window to be active",
                 lambda: self.a.Atspi.StateType.ACTIVE in self.a.states(quadratic))
        # F2, the square root of the main menu, works from the quadratic window.
        self.s.send("key F2")
        self.expect_display("4")
        quadratic = self.a.window(lambda role, name: name.startswith("Решение квадратных"))
        if quadratic is None or self.a.Atspi.StateType.ACTIVE not in self.a.states(quadratic):
            raise Failure("the quadratic window did not stay active")

    def closing_the_main_window_ends_the_program_with_status_0(self):
        if self.s.platform == "wayland":
            result = subprocess.run(["swaymsg", f'[title="^{MAIN_TITLE_PREFIX}"] kill'], env=self.s.env,
                                    capture_output=True)
            if result.returncode != 0:
                raise Failure("swaymsg kill failed: " + result.stderr.decode())
        else:
            # openbox closes the active window politely on Alt+F4: first the quadratic window, which
            # covers the main window, then the main window, which is active again.
            self.s.send("key alt+F4")
            main = self.a.main_window()
            wait_for("the main window to be active", lambda: self.a.Atspi.StateType.ACTIVE in self.a.states(main))
            self.s.send("key alt+F4")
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
        "f1_opens_the_guide_and_escape_closes_it",
        "f3_opens_the_quadratic_window_and_a_shortcut_works_there",
        "closing_the_main_window_ends_the_program_with_status_0",
    ]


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
    printed = session.printed()
    if printed:
        failures += 1
        print(f"FAIL {label}: the program printed:\n{printed}", flush=True)
    return failures


def run(options):
    session = Session(options.work, options.platform, options.program, options.input)
    session.verbose = options.verbose
    session.activation = options.activation
    session.program_env = dict(item.split("=", 1) for item in options.program_env)
    failures = 0
    try:
        if options.platform == "wayland":
            session.start_sway()
        else:
            session.start_xvfb()
        session.start_buses()
        session.start_input()  # before the program: the one keyboard it will ever see
        session.start_program()
        global alive_check
        alive_check = session.alive
        atspi = Accessibility(session)
        cases = Cases(session, atspi, options.repeat)
        wait_for("the program on the accessibility bus", atspi.application)
        wait_for("the main window to be active", lambda: cases.focus_on_display() or True)
        failures += run_cases(session, cases, options.cases or Cases.ORDER, options.platform)
    except Failure as failure:
        failures += 1
        print(f"FAIL {options.platform}: {failure}", flush=True)
        for name in session.logs:
            print(f"--- {name}:\n{session.read_log(name)}", flush=True)
    except Exception:
        failures += 1
        traceback.print_exc()
    finally:
        session.stop()
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--input", required=True)
    parser.add_argument("--platform", choices=("wayland", "xcb"), required=True)
    parser.add_argument("--repeat", type=int, default=25)
    parser.add_argument("--work")
    parser.add_argument("--program-env", action="append", default=[], metavar="NAME=VALUE",
                        help="an environment variable for the program (QT_LOGGING_RULES=... to see what Qt does)")
    parser.add_argument("--activation", choices=("smart", "urgent"), default="smart",
                        help="what sway does when a window asks to be activated")
    parser.add_argument("--verbose", action="store_true", help="print every key and click sent")
    parser.add_argument("cases", nargs="*")
    options, rest = parser.parse_known_args()
    if os.getuid() == 0:
        sys.exit(rerun_unprivileged(sys.argv[1:]))
    if options.work is None:
        with tempfile.TemporaryDirectory(prefix="lorven-compositor-") as work:
            options.work = work
            sys.exit(run(options))
    sys.exit(run(options))


if __name__ == "__main__":
    main()
