#!/usr/bin/python3
"""What a screen reader hears from the running program, read on the accessibility bus (AT-SPI).

The program runs on a virtual X display (Xvfb) with a private session bus and its accessibility bus
(at-spi-bus-launcher, "screen reader enabled"), as under Orca; this script listens on the bus as Orca
does and types through xdotool. Checked, in Russian and in English:
  - every control of the shown windows (main, quadratic equation, guide) has a name with a letter or a
    digit, or a description that says what it does; the sign button and the operators by name;
  - Tab into each coefficient field of the quadratic window: the field is announced as focused before
    any caret or selection event of it, and its selection follows;
  - F1 announces the guide.
Every wait is for an event, with a generous time limit; nothing is read by sleeping.

    screen_reader_check.py PROGRAM
Must run inside its own session bus: `dbus-run-session -- screen_reader_check.py PROGRAM`.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT = 30.0  # seconds for any one awaited event: a loaded two-core machine is slow, never this slow

TEXTS = {
    "ru": {
        "display": "Дисплей",
        "solve": "Вычислить корни",
        "fields": ["Коэффициент A", "Коэффициент B", "Коэффициент C"],
        "guide": "Руководство пользователя",
        "sign": "Сменить знак",
        "divide": "Разделить",
        "separator": ("Десятичная запятая", "Десятичная точка"),
    },
    "en": {
        "display": "Display",
        "solve": "Find roots",
        "fields": ["Coefficient A", "Coefficient B", "Coefficient C"],
        "guide": "User's guide",
        "sign": "Change sign",
        "divide": "Divide",
        "separator": ("Decimal comma", "Decimal point"),
    },
}

failures = []
events = []  # (kind, detail1, role, name) in the order the bus delivered them


def fail(message):
    print("FAIL: " + message, flush=True)
    failures.append(message)


def on_event(event):
    try:
        name = event.source.get_name()
        role = event.source.get_role_name()
    except GLib.Error:
        name, role = "?", "?"
    events.append((event.type, event.detail1, role, name))


def pump(seconds=0.0):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(predicate, what):
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        pump()
        found = predicate()
        if found is not None:
            return found
        time.sleep(0.02)
    fail("no " + what + " within %d s; events: %s" % (WAIT, events[-12:]))
    return None


def focused_index(name, start=0):
    """The index of the first event from start that announces name as focused, or None."""
    for index in range(start, len(events)):
        kind, detail, _, event_name = events[index]
        if kind == "object:state-changed:focused" and detail == 1 and event_name == name:
            return index
    return None


def start_display(folder):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=folder)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def set_status(flag):
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + flag,
                    "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def application(program_name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == program_name:
            return app
    return None


def walk(node, found):
    found.append(node)
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            walk(child, found)


CONTAINER_ROLES = {"filler", "panel", "scroll bar", "application", "unknown"}


def check_names(app, language, texts):
    nodes = []
    walk(app, nodes)
    by_name = {}
    checked = 0
    for node in nodes:
        role = node.get_role_name()
        name = node.get_name() or ""
        description = node.get_description() or ""
        by_name.setdefault(name, []).append((role, description))
        if role in CONTAINER_ROLES:
            continue
        checked += 1
        if not name.strip():
            fail("%s: a %s without a name" % (language, role))
        elif not re.search(r"\w", name) and not re.search(r"[^\W\d_]", description):
            fail("%s: the %s '%s' says nothing of what it does" % (language, role, name))
        if language == "en" and re.search("[\u0400-\u04ff]", name + description):
            fail("en: the %s '%s' ('%s') is Russian" % (role, name, description))
    if checked < 40:
        fail("%s: only %d controls on the bus" % (language, checked))
    if ("push button", "") not in by_name.get(texts["sign"], []):
        fail("%s: no button named '%s': %s" % (language, texts["sign"], by_name.get(texts["sign"])))
    if ("push button", texts["divide"]) not in by_name.get("/", []):
        fail("%s: the division button is not described as '%s': %s"
             % (language, texts["divide"], by_name.get("/")))
    if not any(role == "push button" for name in texts["separator"] for role, _ in by_name.get(name, [])):
        fail("%s: no button named %s" % (language, " or ".join(texts["separator"])))


def run(program, language):
    texts = TEXTS[language]
    del events[:]
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", LANGUAGE=language, LANG="C.UTF-8")
    environment.pop("LC_ALL", None)
    output = tempfile.TemporaryFile()
    process = subprocess.Popen([program], env=environment, stdout=output, stderr=subprocess.STDOUT)
    try:
        # The main window comes up with the display focused and announced.
        if wait_for(lambda: focused_index(texts["display"]), "display announced at start") is None:
            return
        app = wait_for(lambda: application(os.path.basename(program)), "program on the bus")
        if app is None:
            return
        key("F3")
        if wait_for(lambda: focused_index(texts["solve"]), "quadratic window's button announced") is None:
            return
        # Both shown windows and the guide are on the bus now; the guide is created hidden.
        check_names(app, language, texts)
        for field in texts["fields"]:
            start = len(events)
            key("Tab")
            focus = wait_for(lambda: focused_index(field, start), "'%s' announced after Tab" % field)
            if focus is None:
                return
            ahead = [event for event in events[start:focus]
                     if event[3] == field and event[0] in ("object:text-caret-moved",
                                                           "object:text-selection-changed")]
            if ahead:
                fail("%s: '%s' had %s before it was announced" % (language, field, ahead))
                continue
            wait_for(lambda: next((i for i in range(focus, len(events))
                                   if events[i][3] == field and events[i][0] == "object:text-selection-changed"),
                                  None), "selection of '%s' after its focus" % field)
        key("F1")
        wait_for(lambda: focused_index(texts["guide"]), "guide announced after F1")
    finally:
        process.terminate()
        process.wait(timeout=30)
        output.seek(0)
        printed = output.read().decode(errors="replace")
        sys.stdout.write(printed)


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        xvfb, display = start_display(folder)
        os.environ["DISPLAY"] = display
        os.environ["XDG_RUNTIME_DIR"] = folder
        os.chmod(folder, 0o700)
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            # The launcher is on the session bus once it answers; then a screen reader switches it on.
            end = time.monotonic() + WAIT
            while subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                  "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
                if time.monotonic() > end:
                    raise RuntimeError("at-spi-bus-launcher did not start")
                time.sleep(0.1)
            set_status("IsEnabled")
            set_status("ScreenReaderEnabled")
            Atspi.init()
            listener = Atspi.EventListener.new(on_event)
            for kind in ("object:state-changed:focused", "object:text-caret-moved",
                         "object:text-selection-changed"):
                listener.register(kind)
            for language in ("ru", "en"):
                run(program, language)
        finally:
            launcher.terminate()
            launcher.wait(timeout=30)
            xvfb.terminate()
            xvfb.wait(timeout=30)
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("every control named; each coefficient field announced before its caret, in Russian and English")
    return 0


if __name__ == "__main__":
    sys.exit(main())
