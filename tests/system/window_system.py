"""The program on a real window system, as the tests here drive it: a session and its reader.

    session = Session(work, "wayland" | "xcb" | "mutter" | "xvfb", program, input_tool=...)
    session.start()                  # the window system, the session bus with the accessibility bus,
                                     # the virtual keyboard and pointer
    session.start_program()          # the program, which sees no other input devices than those
    reader = Reader(session)         # what the program shows, read on the accessibility bus
    session.input.type("1/0"); session.input.key("Return"); session.input.click(x, y)
    session.wait_for("the error box", reader.box)
    session.stop()

The window systems:
  wayland  sway headless; input through tests/system/virtual_input (one virtual keyboard and pointer)
  xcb      Xvfb with openbox; input through the server's own XTEST devices (xdotool)
  mutter   mutter headless (GNOME's compositor); input through its remote-desktop interface
  xvfb     Xvfb alone, no window manager, as the screen-reader test has it

Every wait polls with a deadline, takes the accessibility bus's events in between, and fails at once
when the program has ended. Runs on Debian's own python3, which has the GObject bindings of the
accessibility bus (python3-gi, gir1.2-atspi-2.0); the same on Debian 12 and Debian 13, whose AT-SPI
names roles differently ("push button" and "button"): roles are compared by Atspi.Role, never by name.
"""

import json
import re
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

NOBODY = 65534
SCREEN = (1024, 768)
DEADLINE = 30.0  # seconds; generous, for a loaded two-core machine: a wait lasts only as long as it must

MAIN_TITLE_PREFIX = "Лорвен"
PLATFORMS = ("wayland", "xcb", "mutter", "xvfb")


class Failure(Exception):
    pass


# ---------------------------------------------------------------------------------------------------
# Dropping root: sway refuses to run as root, and the program should not either.


def stage_for_nobody(work, script, args):
    """Copies the script, this module, the program with its cue library, cue files and catalogues, and the input tool
    into the work folder, where nobody can read them (a checkout under root's home is out of its reach);
    returns the staged script and args with their paths replaced."""
    stage = os.path.join(work, "stage")
    os.makedirs(stage)
    args = list(args)
    for option in ("--program", "--input"):
        if option not in args:
            continue
        index = args.index(option) + 1
        source = os.path.abspath(args[index])
        target = os.path.join(stage, os.path.basename(source))
        shutil.copy2(source, target)
        args[index] = target
        if option == "--program":
            # The program finds its cue library, its cue files and its catalogues beside itself.
            folder = os.path.dirname(source)
            for name in os.listdir(folder):
                if name.startswith("liblorven_cues."):
                    shutil.copy2(os.path.join(folder, name), stage)
            for beside in ("cues", "translations"):
                if os.path.isdir(os.path.join(folder, beside)):
                    shutil.copytree(os.path.join(folder, beside), os.path.join(stage, beside))
    for source in (script, __file__):
        shutil.copy2(os.path.abspath(source), stage)
    for root, folders, files in os.walk(stage):
        for name in [root] + [os.path.join(root, entry) for entry in folders + files]:
            os.chown(name, NOBODY, NOBODY)
    return os.path.join(stage, os.path.basename(script)), args


def rerun_unprivileged(script, args):
    """Runs script again as nobody, with args and --work, in a temporary folder owned by nobody;
    returns its status."""
    work = tempfile.mkdtemp(prefix="lorven-window-system-")
    os.chmod(work, 0o755)
    os.chown(work, NOBODY, NOBODY)
    try:
        staged, args = stage_for_nobody(work, script, args)
        env = {key: value for key, value in os.environ.items() if key in ("PATH", "LANG", "LC_ALL", "LANGUAGE")}
        env["HOME"] = work
        command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", sys.executable,
                   staged, "--work", work] + args
        return subprocess.call(command, env=env)
    finally:
        if "--keep" in args:
            print(f"logs in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


def run_in_work_folder(run, options, prefix):
    """Runs run(options) in options.work: the folder given (a run as nobody, made by rerun_unprivileged),
    else a temporary one, kept with its logs under --keep and removed otherwise. Ends the process with
    run's status."""
    if options.work is not None:
        sys.exit(run(options))
    options.work = tempfile.mkdtemp(prefix=prefix)
    try:
        status = run(options)
    finally:
        if options.keep:
            print(f"logs in {options.work}")
        else:
            shutil.rmtree(options.work, ignore_errors=True)
    sys.exit(status)


# ---------------------------------------------------------------------------------------------------
# Input: one keyboard and one pointer for the whole run, the same three verbs on every window system.
#   key("Return"), key("alt+F4")     a key by its XKB name, modifiers before it
#   type("1/0")                      the characters of a text
#   click(x, y, together=False)      the left button at a screen point; together: press and release
#                                    sent back to back, as a busy program receives them


class VirtualInput:
    """sway: tests/system/virtual_input, a Wayland client on the virtual-keyboard and virtual-pointer
    protocols, kept for the whole run (a keyboard made per key would make the window lose keys)."""

    def __init__(self, session, tool):
        self.session = session
        self.process = subprocess.Popen([tool, str(SCREEN[0]), str(SCREEN[1])], env=session.env,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=session.log("input"),
                                        text=True, start_new_session=True)
        session.processes.append(self.process)
        if self.process.stdout.readline().strip() != "ready":
            raise Failure("the virtual keyboard and pointer could not be made:\n" + session.read_log("input"))

    def send(self, command):
        self.session.note(f"input: {command}")
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != "ok":
            raise Failure(f"input {command!r}: {answer or 'no answer'}")

    def key(self, combination):
        self.send(f"key {combination}")

    def type(self, text):
        self.send(f"type {text}")

    def click(self, x, y, together=False):
        self.send(f"{'click-together' if together else 'click'} {x} {y}")

    def stop(self):
        if self.process.poll() is None:
            self.process.stdin.close()  # the tool ends at the end of its input
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass


class XTestInput:
    """X11: the server's own XTEST keyboard and pointer, through xdotool."""

    def __init__(self, session):
        self.session = session

    def xdotool(self, *arguments):
        self.session.note(f"xdotool {' '.join(arguments)}")
        subprocess.run(["xdotool", *arguments], env=self.session.env, check=True)

    def key(self, combination):
        self.xdotool("key", combination)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def click(self, x, y, together=False):
        self.xdotool("mousemove", str(x), str(y), "mousedown", "1", *(() if together else ("sleep", "0.05")),
                     "mouseup", "1")

    def stop(self):
        pass


class RemoteDesktopInput:
    """mutter: one session of its remote-desktop interface (org.gnome.Mutter.RemoteDesktop), whose
    keyboard and pointer are the only input devices the program ever sees. Keys go as keysyms (mutter
    adds Shift where the keymap needs it); the pointer moves relatively from the screen's corner (mutter
    applies no acceleration to virtual devices, and absolute motion would need a screen-cast stream)."""

    BUTTON_LEFT = 0x110
    KEYSYMS = {"Return": 0xFF0D, "Escape": 0xFF1B, "Tab": 0xFF09, "alt": 0xFFE9, "shift": 0xFFE1, "ctrl": 0xFFE3}
    KEYSYMS.update({f"F{number}": 0xFFBD + number for number in range(1, 13)})

    def __init__(self, session):
        self.session = session
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        session.wait_for("mutter's remote-desktop interface",
                         lambda: self.proxy("/org/gnome/Mutter/RemoteDesktop",
                                            "org.gnome.Mutter.RemoteDesktop").get_name_owner())
        manager = self.proxy("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop")
        path = manager.call_sync("CreateSession", None, Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        self.remote = self.proxy(path, "org.gnome.Mutter.RemoteDesktop.Session")
        self.call("Start")

    def proxy(self, path, interface):
        return Gio.DBusProxy.new_sync(self.bus, Gio.DBusProxyFlags.DO_NOT_AUTO_START, None,
                                      "org.gnome.Mutter.RemoteDesktop", path, interface, None)

    def call(self, method, signature=None, *args):
        parameters = GLib.Variant(signature, args) if signature else None
        self.remote.call_sync(method, parameters, Gio.DBusCallFlags.NONE, -1, None)

    def keysym(self, name):
        if name in self.KEYSYMS:
            return self.KEYSYMS[name]
        if len(name) == 1 and " " <= name <= "~":
            return ord(name)  # the keysyms of printable ASCII are their codes
        raise Failure(f"no keysym known for {name!r}")

    def key(self, combination):
        self.session.note(f"key {combination}")
        *held, name = combination.split("+") if combination != "+" else ["+"]
        for modifier in held:
            self.call("NotifyKeyboardKeysym", "(ub)", self.keysym(modifier), True)
        self.call("NotifyKeyboardKeysym", "(ub)", self.keysym(name), True)
        self.call("NotifyKeyboardKeysym", "(ub)", self.keysym(name), False)
        for modifier in reversed(held):
            self.call("NotifyKeyboardKeysym", "(ub)", self.keysym(modifier), False)

    def type(self, text):
        for character in text:
            self.key(character)

    def click(self, x, y, together=False):
        self.session.note(f"click{' together' if together else ''} {x} {y}")
        # The corner first: mutter keeps the pointer on the screen, so this puts it at (0, 0).
        self.call("NotifyPointerMotionRelative", "(dd)", -4.0 * SCREEN[0], -4.0 * SCREEN[1])
        self.call("NotifyPointerMotionRelative", "(dd)", float(x), float(y))
        time.sleep(0.05)  # the pointer over the window first, as a hand moves it
        self.call("NotifyPointerButton", "(ib)", self.BUTTON_LEFT, True)
        if not together:
            time.sleep(0.05)
        self.call("NotifyPointerButton", "(ib)", self.BUTTON_LEFT, False)

    def stop(self):
        try:
            self.call("Stop")
        except GLib.Error:
            pass


# ---------------------------------------------------------------------------------------------------
# The session: window system, buses, input, the program


class Session:
    def __init__(self, work, platform, program, input_tool=None, screen=SCREEN, verbose=False):
        if platform not in PLATFORMS:
            raise ValueError(f"no window system {platform!r}")
        self.work = work
        self.platform = platform
        self.program_path = os.path.abspath(program)
        self.input_tool = input_tool
        self.screen = screen
        self.verbose = verbose
        self.activation = "smart"  # sway's focus_on_window_activation
        self.env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env["HOME"] = work
        self.env["XDG_RUNTIME_DIR"] = os.path.join(work, "run")
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        self.processes = []  # what we started, each in a process group of its own, ended at the end
        self.logs = {}
        self.program = None
        self.input = None
        self.output = None

    # --- helpers

    def note(self, message):
        if self.verbose:
            print(f"    {time.monotonic():.2f} {message}", flush=True)

    def log(self, name):
        self.logs[name] = os.path.join(self.work, name + ".log")
        return open(self.logs[name], "wb")

    def read_log(self, name):
        with open(self.logs[name], "rb") as file:
            return file.read().decode(errors="replace")[-3000:]

    def spawn(self, name, command, env=None, **kwargs):
        """Starts command with the session's environment (or env), its output in the log name."""
        process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL, stdout=self.log(name),
                                   stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def wait_for(self, what, probe, deadline=DEADLINE, interval=0.05):
        """Polls probe until it returns something true, and returns that; the accessibility bus's events
        are taken in between. Fails after the deadline, and at once when the program has ended."""
        end = time.monotonic() + deadline
        context = GLib.MainContext.default()
        while True:
            while context.pending():
                context.iteration(False)
            if self.program is not None:
                self.alive()
            try:
                result = probe()
            except GLib.Error:  # an object gone from the accessibility bus while the program changes
                result = None
            if result:
                return result
            if time.monotonic() > end:
                raise Failure(f"timed out waiting for {what}")
            time.sleep(interval)

    # --- the whole session

    def start(self, screen_reader=False):
        """The window system, the buses, then the keyboard and pointer (before the program: the only
        ones it will ever see). screen_reader: see start_buses()."""
        if self.platform == "wayland":
            self.start_sway()
            self.start_buses(screen_reader)
            self.input = VirtualInput(self, self.input_tool)
        elif self.platform == "mutter":
            self.start_buses(screen_reader)  # mutter offers its remote-desktop interface on the session bus
            self.start_mutter()
            self.input = RemoteDesktopInput(self)
        else:
            self.start_xvfb(window_manager=self.platform == "xcb")
            self.start_buses(screen_reader)
            self.input = XTestInput(self)

    def stop(self):
        self.stop_program()
        if self.input:
            self.input.stop()
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def logs_text(self):
        return "".join(f"--- {name}:\n{self.read_log(name)}\n" for name in self.logs)

    # --- window systems

    def start_sway(self):
        config = os.path.join(self.work, "sway.config")
        with open(config, "w") as file:
            file.write(f"""output HEADLESS-1 resolution {self.screen[0]}x{self.screen[1]} position 0 0
xwayland disable
# smart, as GNOME and KDE: a window that asks to be activated is, when it belongs to the focused
# program; urgent, sway's default: every request is refused and the window only marked urgent.
focus_on_window_activation {self.activation}
default_border none
default_floating_border none
""")
        self.env.update(WLR_BACKENDS="headless", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1")
        sway = self.spawn("sway", ["sway", "--config", config])
        run = self.env["XDG_RUNTIME_DIR"]

        def ready():
            if sway.poll() is not None:
                raise Failure("sway ended at start-up:\n" + self.read_log("sway"))
            sockets = [name for name in os.listdir(run) if name.startswith("sway-ipc.")]
            displays = [name for name in os.listdir(run) if name.startswith("wayland-") and not name.endswith(".lock")]
            return (sockets, displays) if sockets and displays else None

        sockets, displays = self.wait_for("sway's sockets", ready)
        self.env["SWAYSOCK"] = os.path.join(run, sockets[0])
        self.env["WAYLAND_DISPLAY"] = displays[0]
        self.wait_for("sway's output", lambda: self.sway_tree().get("nodes"))

    def start_xvfb(self, window_manager):
        read, write = os.pipe()
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{self.screen[0]}x{self.screen[1]}x24",
                            "-nolisten", "tcp"], pass_fds=(write,), cwd=self.work)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()  # the free display number Xvfb took
        if not number:
            raise Failure("Xvfb did not start:\n" + self.read_log("xvfb"))
        self.env["DISPLAY"] = ":" + number
        self.plain_function_keys()
        if window_manager:
            # openbox runs its start-up command once it has taken the screen and adopted the windows there,
            # just before it handles events. A window mapped earlier, while openbox names itself on the
            # root window but is still starting, is adopted without the focus (seen now and then on a
            # busy machine with Debian 13's openbox): the program starts only after that command ran.
            started = os.path.join(self.work, "openbox-started")
            self.spawn("openbox", ["openbox", "--sm-disable", "--startup", f"touch {started}"])
            self.wait_for("openbox", lambda: os.path.exists(started) and b"window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True).stdout)

    def plain_function_keys(self):
        """xdotool (3.20160805, Debian 12 to testing) presses Alt with F1 to F12 where the keymap gives
        them xkeyboard-config 2.48's "CTRL+ALT" type (Debian testing): the program then gets Alt+F1, which
        is no shortcut of its, as a user pressing F1 never does. The server's keymap here gives those keys
        one type less (their virtual-terminal levels, which no test uses), so that F1 is sent as F1.
        Xvfb keeps a keymap loaded only while another client is connected (alone, it is back to its own
        at the next client): a client that stays for the session is connected first."""
        self.spawn("keymap-holder", ["xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"])
        self.wait_for("a client on the X server", lambda: "_NET_ACTIVE_WINDOW" in self.read_log("keymap-holder"))
        keymap = subprocess.run(["xkbcomp", "-xkb", self.env["DISPLAY"], "-"], env=self.env,
                                capture_output=True, text=True, check=True).stdout
        plain = re.sub(r'(key <FK\d\d> \{\s*)type= "CTRL\+ALT",\s*', r"\1", keymap)
        if plain != keymap:
            subprocess.run(["xkbcomp", "-", self.env["DISPLAY"]], input=plain, env=self.env, text=True,
                           capture_output=True, check=True)

    def start_mutter(self):
        # New windows in the middle of the screen, so that their place can be worked out: a private copy
        # of the settings' schemas with that default (the memory backend keeps no settings of its own).
        schemas = os.path.join(self.work, "schemas")
        shutil.copytree("/usr/share/glib-2.0/schemas", schemas,
                        ignore=lambda folder, names: [name for name in names if name.endswith(".compiled")])
        with open(os.path.join(schemas, "zz-lorven-test.gschema.override"), "w") as file:
            file.write("[org.gnome.mutter]\ncenter-new-windows=true\n")
        subprocess.run(["glib-compile-schemas", schemas], check=True)
        self.env.update(GSETTINGS_SCHEMA_DIR=schemas, GSETTINGS_BACKEND="memory")
        # Its log says where it places each window, the size it allows it, and which window it gives the
        # keyboard to (compositor_test.py's MutterPlaces reads it). Without GNOME Shell, mutter's default
        # plugin grows each new window from nothing over 250 ms, and a click in that time (on OK, right
        # after the box appears: quicker than a hand) goes past it: its test switch turns that off. The
        # program inherits neither setting.
        mutter = self.spawn("mutter", ["mutter", "--headless", "--wayland", "--no-x11",
                                       "--virtual-monitor", f"{self.screen[0]}x{self.screen[1]}"],
                            env=dict(self.env, MUTTER_DEBUG="placement,geometry,focus",
                                     MUTTER_DEBUG_DISABLE_ANIMATIONS="1"))
        run = self.env["XDG_RUNTIME_DIR"]

        def ready():
            if mutter.poll() is not None:
                raise Failure("mutter ended at start-up:\n" + self.read_log("mutter"))
            displays = [name for name in os.listdir(run) if name.startswith("wayland-") and not name.endswith(".lock")]
            return displays[0] if displays else None

        self.env["WAYLAND_DISPLAY"] = self.wait_for("mutter's Wayland socket", ready)

    def sway_tree(self):
        result = subprocess.run(["swaymsg", "-r", "-t", "get_tree"], env=self.env, capture_output=True)
        return json.loads(result.stdout) if result.returncode == 0 else {}

    def sway_windows(self):
        """sway's windows: (title, rect, focused)."""
        found = []

        def walk(node):
            if node.get("pid") is not None:
                found.append((node.get("name") or "", node["rect"], node.get("focused", False)))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self.sway_tree())
        return found

    # --- buses

    def start_buses(self, screen_reader=False):
        """A session bus of our own and the accessibility bus on it; screen_reader: the bus told that a
        screen reader runs, as Orca tells it (the program then turns its accessibility on by itself)."""
        read, write = os.pipe()
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write}"],
                   pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as address:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = address.readline().strip()
        if not self.env["DBUS_SESSION_BUS_ADDRESS"]:
            raise Failure("the session bus did not start:\n" + self.read_log("dbus"))
        # This process reads the accessibility bus too.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        self.spawn("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        bus = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus"]
        self.wait_for("the accessibility bus", lambda: subprocess.run(
            bus + ["org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0)
        if screen_reader:
            # IsEnabled, as Orca sets it: every at-spi2-core has it (ScreenReaderEnabled is gone from
            # at-spi2-core 2.61 on).
            subprocess.run(bus + ["org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                                  "string:IsEnabled", "variant:boolean:true"],
                           env=self.env, check=True, capture_output=True)

    # --- the program

    def start_program(self, env=None):
        """Starts the program on this window system, under env besides the session's (whose language
        settings it does not inherit). Its output is kept for printed()."""
        program_env = {key: value for key, value in self.env.items()
                       if key not in ("LANG", "LANGUAGE") and not key.startswith("LC_")}
        program_env["QT_QPA_PLATFORM"] = "xcb" if self.platform in ("xcb", "xvfb") else "wayland"
        program_env.update(env or {})
        self.output = tempfile.TemporaryFile(dir=self.work)
        self.program = subprocess.Popen([self.program_path], env=program_env, stdin=subprocess.DEVNULL,
                                        stdout=self.output, stderr=self.output)
        return self.program

    def printed(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace")

    def alive(self):
        if self.program.poll() is not None:
            status = self.program.returncode
            name = signal.Signals(-status).name if status < 0 else f"status {status}"
            raise Failure(f"the program ended ({name}); it printed:\n{self.printed()}")

    def stop_program(self):
        if self.program is not None and self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait()


# ---------------------------------------------------------------------------------------------------
# What the program shows, through the accessibility bus


class Reader:
    """Reads the session's program on the accessibility bus: its windows, the focus, the display, the
    error box; and records the events it is asked to listen to."""

    def __init__(self, session):
        self.session = session
        Atspi.init()
        self.app = None
        self.events = []  # (event, detail1, role name, name) in the order the bus delivered them
        self.listeners = []

    # --- events

    def listen(self, *kinds):
        def record(event):
            if event.type.startswith("window:") and isinstance(event.any_data, str):
                # A window's event carries its title: asked for, a window that is gone by now (the error
                # box, closed) makes the program print that it has no such object (Qt 6.8).
                role, name = "window", event.any_data
            else:
                try:
                    role, name = event.source.get_role_name(), event.source.get_name()
                except GLib.Error:
                    role, name = "?", "?"
            self.events.append((event.type, event.detail1, role, name))

        listener = Atspi.EventListener.new(record)
        for kind in kinds:
            listener.register(kind)
        self.listeners.append(listener)

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    # --- the tree

    def application(self):
        """The program's accessible application, found by its process id."""
        pid = self.session.program.pid
        if self.app is not None and self.app_pid == pid:
            return self.app
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_process_id() == pid:
                child.set_cache_mask(Atspi.Cache.NONE)
                self.app, self.app_pid = child, pid
                return child
        return None

    @staticmethod
    def states(accessible):
        state_set = accessible.get_state_set()
        return {state for state in (Atspi.StateType.ACTIVE, Atspi.StateType.FOCUSED, Atspi.StateType.SHOWING)
                if state_set.contains(state)}

    def is_active(self, accessible):
        return Atspi.StateType.ACTIVE in self.states(accessible)

    @staticmethod
    def children(accessible):
        for index in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(index)
            if child is not None:
                yield child

    def descendants(self, accessible):
        for child in self.children(accessible):
            yield child
            yield from self.descendants(child)

    def windows(self):
        """The program's shown top-level windows: (accessible, role, name)."""
        app = self.application()
        if app is None:
            return []
        app.clear_cache()
        return [(window, window.get_role(), window.get_name()) for window in self.children(app)
                if Atspi.StateType.SHOWING in self.states(window)]

    def window(self, predicate):
        for window, role, name in self.windows():
            if predicate(role, name):
                return window
        return None

    def window_named(self, start):
        return self.window(lambda role, name: name.startswith(start))

    def find(self, within, role, name=None):
        """The first control under within with that Atspi.Role (and name)."""
        for accessible in self.descendants(within):
            if accessible.get_role() == role and (name is None or accessible.get_name() == name):
                return accessible
        return None

    def main_window(self):
        return self.window(lambda role, name: role == Atspi.Role.FRAME and name.startswith(MAIN_TITLE_PREFIX))

    def box(self):
        return self.window(lambda role, name: role in (Atspi.Role.ALERT, Atspi.Role.DIALOG))

    def focused(self):
        """(window name, Atspi.Role and name of the focused control) of the active window, or None."""
        for window, role, name in self.windows():
            if self.is_active(window):
                for accessible in self.descendants(window):
                    if Atspi.StateType.FOCUSED in self.states(accessible):
                        return name, accessible.get_role(), accessible.get_name()
                return name, None, None
        return None

    def focused_on_display(self):
        """Whether the focus is on the display field of the active main window."""
        focused = self.focused()
        return bool(focused) and focused[0].startswith(MAIN_TITLE_PREFIX) and focused[1:] == (Atspi.Role.TEXT,
                                                                                              "Дисплей")

    @staticmethod
    def describe_focus(focused):
        """A focus as focused() gives it, for a message."""
        if not focused:
            return "no active window"
        window, role, name = focused
        return f"window {window!r}, " + (f"{role.value_nick} {name!r} focused" if role is not None else "nothing focused")

    @staticmethod
    def text(accessible):
        """What a control shows: the text of a text field, the name of anything else."""
        if accessible.get_role() == Atspi.Role.TEXT:
            # The text interface's own call: Debian 13's bindings have no Accessible.get_text().
            return Atspi.Text.get_text(accessible, 0, -1)
        return accessible.get_name()

    def display(self):
        """The main window's display field, once the main window is there."""
        main = self.session.wait_for("the main window", self.main_window)
        display = self.find(main, Atspi.Role.TEXT, "Дисплей")
        if display is None:
            raise Failure("the main window has no display field")
        return display

    def display_text(self):
        return self.text(self.display())

    @staticmethod
    def extents(accessible, relative_to_window=False):
        return accessible.get_extents(Atspi.CoordType.WINDOW if relative_to_window else Atspi.CoordType.SCREEN)


# ---------------------------------------------------------------------------------------------------
# A window test where a screen reader meets the program:
#   window_system.py --screen-reader-session TEST [ARGUMENTS...]
# runs the test (a Qt Test program, which the X11 platform plugin shows) on Xvfb alone with a session bus
# and an accessibility bus of its own, told that a screen reader runs, as Orca tells it (the bus's
# IsEnabled, which Qt follows on every at-spi2-core); ends with the test's status.


def run_in_screen_reader_session(command):
    with tempfile.TemporaryDirectory(prefix="lorven-screen-reader-session-") as work:
        session = Session(work, "xvfb", command[0], screen=(1280, 1024))
        try:
            session.start(screen_reader=True)
            env = dict(session.env, QT_QPA_PLATFORM="xcb")
            return subprocess.call(command, env=env)
        except Failure as failure:
            print(f"FAIL: {failure}\n{session.logs_text()}", flush=True)
            return 1
        finally:
            session.stop()


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] != "--screen-reader-session":
        sys.exit(f"usage: {sys.argv[0]} --screen-reader-session TEST [ARGUMENTS...]")
    sys.exit(run_in_screen_reader_session(sys.argv[2:]))
