#!/usr/bin/python3
"""What a screen reader hears from the running program, read on the accessibility bus (AT-SPI).

The program runs on a virtual X display (Xvfb, no window manager) with a private session bus and its
accessibility bus told that a screen reader runs, as under Orca (window_system.py); this script listens
on the bus as Orca does and types through xdotool. Checked, in Russian and in English:
  - every control of the shown windows (main, quadratic equation, guide) has a name with a letter or a
    digit, or a description that says what it does; the sign button and the operators by name;
  - Tab into each coefficient field of the quadratic window: the field is announced as focused once,
    before any caret or selection event of it, and its selection follows;
  - F1 announces the guide.
Every wait is for an event, with a generous time limit; nothing is read by sleeping.

    screen_reader_test.py PROGRAM
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_system import Atspi, Failure, Reader, Session  # noqa: E402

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

# Roles that group controls and need no name of their own.
CONTAINER_ROLES = {Atspi.Role.FILLER, Atspi.Role.PANEL, Atspi.Role.SCROLL_BAR, Atspi.Role.APPLICATION,
                   Atspi.Role.UNKNOWN}
CARET_EVENTS = ("object:text-caret-moved", "object:text-selection-changed")

failures = []


def fail(message):
    print("FAIL: " + message, flush=True)
    failures.append(message)


class Listener:
    """The events a screen reader hears, and waits for them."""

    def __init__(self, session, reader):
        self.s, self.a = session, reader
        self.events = reader.events  # (kind, detail1, role name, name) in the order the bus delivered them
        reader.listen("object:state-changed:focused", *CARET_EVENTS)

    def wait_for(self, probe, what):
        """The first index probe finds, or None after a failure reported."""
        found = []

        def probe_once():
            index = probe()
            if index is not None:
                found.append(index)
                return True
            return False

        try:
            self.s.wait_for(what, probe_once)
            return found[-1]
        except Failure as failure:
            fail(f"no {what} ({failure}); events: {self.events[-12:]}")
            return None

    def focused_index(self, name, start=0):
        """The index of the first event from start that announces name as focused, or None."""
        for index in range(start, len(self.events)):
            kind, detail, _, event_name = self.events[index]
            if kind == "object:state-changed:focused" and detail == 1 and event_name == name:
                return index
        return None


def check_names(reader, language, texts):
    by_name = {}
    checked = 0
    for node in reader.descendants(reader.application()):
        role = node.get_role()
        name = node.get_name() or ""
        description = node.get_description() or ""
        by_name.setdefault(name, []).append((role, description))
        if role in CONTAINER_ROLES:
            continue
        checked += 1
        role_name = node.get_role_name()
        if not name.strip():
            fail("%s: a %s without a name" % (language, role_name))
        elif not re.search(r"\w", name) and not re.search(r"[^\W\d_]", description):
            fail("%s: the %s '%s' says nothing of what it does" % (language, role_name, name))
        if language == "en" and re.search("[\u0400-\u04ff]", name + description):
            fail("en: the %s '%s' ('%s') is Russian" % (role_name, name, description))
    if checked < 40:
        fail("%s: only %d controls on the bus" % (language, checked))
    if (Atspi.Role.PUSH_BUTTON, "") not in by_name.get(texts["sign"], []):
        fail("%s: no button named '%s': %s" % (language, texts["sign"], by_name.get(texts["sign"])))
    if (Atspi.Role.PUSH_BUTTON, texts["divide"]) not in by_name.get("/", []):
        fail("%s: the division button is not described as '%s': %s" % (language, texts["divide"], by_name.get("/")))
    if not any(role == Atspi.Role.PUSH_BUTTON for name in texts["separator"] for role, _ in by_name.get(name, [])):
        fail("%s: no button named %s" % (language, " or ".join(texts["separator"])))


def run(session, reader, listener, language):
    texts = TEXTS[language]
    del listener.events[:]
    session.start_program(dict(LANGUAGE=language, LANG="C.UTF-8"))
    try:
        # The main window comes up with the display focused and announced. Qt's bridge sends an event only
        # once it has learnt from the bus's registry that someone listens for it, and asks for that as it
        # starts; when the answer comes after the first focus, that one focus event is never sent (seen
        # about once in three to ten starts, on Qt 6.4 and 6.8 alike, as no event at all). Then the display
        # must still be the focused control, as a screen reader finds it when it asks.
        try:
            session.wait_for("display announced at start", lambda: listener.focused_index(texts["display"]) is not None,
                             deadline=10.0)
        except Failure:
            if listener.wait_for(lambda: 0 if reader.application() else None, "program on the bus") is None:
                return
            if listener.wait_for(lambda: 0 if reader.focused_on_display() else None, "display focused at start") is None:
                return
            print("%s: no focus event at start (the bus's registry answered Qt late); the display is focused"
                  % language)
        if listener.wait_for(lambda: 0 if reader.application() else None, "program on the bus") is None:
            return
        session.input.key("F3")
        if listener.wait_for(lambda: listener.focused_index(texts["solve"]),
                             "quadratic window's button announced") is None:
            return
        # Both shown windows and the guide are on the bus now; the guide is created hidden.
        check_names(reader, language, texts)
        for field in texts["fields"]:
            start = len(listener.events)
            session.input.key("Tab")
            focus = listener.wait_for(lambda: listener.focused_index(field, start), "'%s' announced after Tab" % field)
            if focus is None:
                return
            ahead = [event for event in listener.events[start:focus] if event[3] == field and event[0] in CARET_EVENTS]
            if ahead:
                fail("%s: '%s' had %s before it was announced" % (language, field, ahead))
                continue
            listener.wait_for(lambda: next((index for index in range(focus, len(listener.events))
                                            if listener.events[index][3] == field
                                            and listener.events[index][0] == "object:text-selection-changed"), None),
                              "selection of '%s' after its focus" % field)
        session.input.key("F1")
        if listener.wait_for(lambda: listener.focused_index(texts["guide"]), "guide announced after F1") is None:
            return
        # The bus delivers in order: every event of the Tabs is in by now. One focus change, one focus
        # event: a second one for the same field (Orca takes the first as obsolete) is a fault.
        for name in [texts["solve"]] + texts["fields"]:
            announced = [event for event in listener.events
                         if event[0] == "object:state-changed:focused" and event[1] == 1 and event[3] == name]
            if len(announced) != 1:
                fail("%s: '%s' announced as focused %d times for one focus change" % (language, name, len(announced)))
    except Failure as failure:  # the program ended
        fail(f"{language}: {failure}")
    finally:
        session.stop_program()
        sys.stdout.write(session.printed())


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="lorven-screen-reader-") as work:
        session = Session(work, "xvfb", program, screen=(1280, 1024))
        try:
            session.start(screen_reader=True)
            reader = Reader(session)
            listener = Listener(session, reader)
            for language in ("ru", "en"):
                run(session, reader, listener, language)
        except Failure as failure:
            fail(f"{failure}\n{session.logs_text()}")
        finally:
            session.stop()
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("every control named; each coefficient field announced before its caret, in Russian and English")
    return 0


if __name__ == "__main__":
    sys.exit(main())
