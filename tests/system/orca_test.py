#!/usr/bin/python3
"""What the screen reader itself says: Orca, started on the program's accessibility bus, listened to.

The program runs on a virtual X display (Xvfb, no window manager) with a private session bus and an
accessibility bus (window_system.py); Orca runs there as on a desktop, with the surroundings it needs
on a machine without sound card or braille display:
  - braille off (--disable braille): without a BrlAPI server Orca 43's braille set-up fails and it
    handles no further event;
  - speech through a speech-dispatcher of the test's own, whose espeak-ng output plays into a private
    PulseAudio server with a null sink: without a sound server the output never returns, and Orca
    falls silent after its first words;
  - its settings, speech-dispatcher's and PulseAudio's in the test's private home and runtime folder;
  - what it says read from its debug log (--debug-file), where it writes each utterance as
    SPEECH OUTPUT: '...'. Orca writes that log line by line only to a terminal: the log is a
    pseudo-terminal that the test reads.
Orca refuses to start while another Orca of the same user runs (and --replace would end that one): run
as root, the test runs itself as nobody; run as a user whose Orca runs, it is skipped.

Checked, in Russian (Orca in Russian) and in English (Orca in English): the display on start; the
result after Enter; the error box's text; the menu items; each field of the quadratic window named
once when Tab enters it; the guide's line under the caret; the result after a click on "=" (Qt 6.8
and later, which announce it; Qt 6.4 has no announcement). Every wait is for Orca's words, with a time
limit; nothing is read by sleeping.

    orca_test.py --program PROGRAM [--verbose] [--keep]
"""
import argparse
import os
import pty
import re
import shutil
import subprocess
import sys
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_system import Atspi, Failure, Reader, Session, rerun_unprivileged, run_in_work_folder  # noqa: E402

TEXTS = {
    "ru": {
        "locale": "ru_RU.UTF-8",
        "title": "Лорвен",
        "display": "Дисплей",
        "fields": ["Коэффициент A", "Коэффициент B", "Коэффициент C"],
        "solve": "Вычислить корни",
        "menus": [("Файл", ["выход"]), ("Дополнительные комманды", ["Извлечь корень квадратный",
                                                                       "Решить квадратное уравнение"])],
        "guide": "Руководство пользователя",
    },
    "en": {
        "locale": "en_US.UTF-8",
        "title": "Lorven",
        "display": "Display",
        "fields": ["Coefficient A", "Coefficient B", "Coefficient C"],
        "solve": "Find roots",
        "menus": [("File", ["exit"]), ("Additional commands", ["Take the square root", "Solve a quadratic equation"])],
        "guide": "User's guide",
    },
}

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{.*\}|\[.*\]|<.*>)?\s*$")
DEADLINE = 30.0


class Orca:
    """Orca with speech-dispatcher and a PulseAudio server of its own, and what it said."""

    def __init__(self, session, verbose):
        self.s = session
        self.verbose = verbose
        self.said = []  # every utterance, in order
        self.log_lines = []
        self.process = None
        self.terminal = None
        self.env = dict(session.env)
        work = session.work
        pulse_socket = os.path.join(work, "pulse.sock")
        with open(os.path.join(work, "pulse-client.conf"), "w") as file:
            file.write("autospawn = no\n")
        self.env.update(PULSE_SERVER="unix:" + pulse_socket, PULSE_CLIENTCONFIG=os.path.join(work, "pulse-client.conf"))
        session.spawn("pulseaudio", ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                     "--log-target=stderr", "--load=module-null-sink",
                                     f"--load=module-native-protocol-unix socket={pulse_socket} auth-anonymous=1"],
                      env=self.env)
        session.wait_for("the PulseAudio server", lambda: subprocess.run(
            ["pactl", "info"], env=self.env, capture_output=True).returncode == 0)
        # Where Orca's speech-dispatcher client looks for the server first; started here, not by Orca,
        # so that it ends with the test.
        speechd = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher")
        os.makedirs(speechd, exist_ok=True)
        socket = os.path.join(speechd, "speechd.sock")
        session.spawn("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                            "--communication-method", "unix_socket", "--socket-path", socket],
                      env=self.env)
        session.wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket))

    def start(self, language):
        """Orca speaking the language's locale; returns once it has said that it runs."""
        master, terminal = pty.openpty()
        tty.setraw(terminal)
        env = dict(self.env, LANG=TEXTS[language]["locale"], LANGUAGE=language)
        env.pop("LC_ALL", None)
        del self.said[:]
        self.process = self.s.spawn("orca-" + language, ["orca", "--disable", "braille", "--debug-file",
                                                          os.ttyname(terminal)], env=env)
        # Kept open here while Orca runs: with no end of the terminal open, reading it fails at once.
        self.terminal = terminal
        log = open(os.path.join(self.s.work, f"orca-{language}.debug"), "w")
        threading.Thread(target=self.read_log, args=(master, log), daemon=True).start()
        self.wait(lambda said: said, "Orca's first words", start=0)

    def read_log(self, master, log):
        """Takes Orca's debug log as it is written, into the work folder and the utterances."""
        pending = b""
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:  # Orca has ended
                break
            if not data:
                break
            pending += data
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode(errors="replace")
                log.write(text + "\n")
                self.log_lines.append(text)
                match = UTTERANCE.search(text)
                if match:
                    self.said.append(match.group(1).strip())
                    if self.verbose:
                        print(f"    {time.monotonic():.2f} Orca: {match.group(1).strip()!r}", flush=True)
        os.close(master)
        log.close()

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None
        if self.terminal is not None:
            os.close(self.terminal)  # the reader then ends
            self.terminal = None

    def mark(self):
        return len(self.said)

    def since(self, start):
        return list(self.said[start:])

    def wait(self, probe, what, start, deadline=DEADLINE):
        """Polls until probe, given what Orca said from start on, returns something true; returns that."""
        def check():
            if self.process.poll() is not None:
                raise Failure(f"Orca ended while waiting for {what}:\n" + "\n".join(self.log_lines[-30:]))
            return probe(self.since(start))
        try:
            return self.s.wait_for(what, check, deadline=deadline)
        except Failure as failure:
            raise Failure(f"{failure}; Orca said: {self.since(start)}") from None

    def wait_for_words(self, words, what, start):
        """The index (from start) of the first utterance that holds words."""
        return self.wait(lambda said: next((index + 1 for index, text in enumerate(said) if words in text), 0),
                         what, start) - 1


def qt_version(program):
    """The version of the Qt the program loads, as (major, minor)."""
    libraries = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    match = re.search(r"libQt6Core\.so\.6 => (\S+)", libraries)
    found = re.search(r"\.so\.(\d+)\.(\d+)", os.path.realpath(match.group(1))) if match else None
    return (int(found.group(1)), int(found.group(2))) if found else (0, 0)


class Cases:
    def __init__(self, session, reader, orca, language, announces):
        self.s, self.a, self.orca = session, reader, orca
        self.texts = TEXTS[language]
        self.language = language
        self.announces = announces

    def main_window(self):
        return self.s.wait_for("the main window", lambda: self.a.window(
            lambda role, name: role == Atspi.Role.FRAME and name.startswith(self.texts["title"])))

    def display_text(self):
        display = self.a.find(self.main_window(), Atspi.Role.TEXT, self.texts["display"])
        if display is None:
            raise Failure("the main window has no display field")
        return Atspi.Text.get_text(display, 0, -1)

    def press(self, key, expected, what):
        start = self.orca.mark()
        self.s.input.key(key)
        return start, self.orca.wait_for_words(expected, what, start)

    def count(self, words, start, end):
        return sum(1 for text in self.orca.said[start:end] if words in text)

    def click(self, accessible):
        box = Reader.extents(accessible)
        self.s.input.click(box.x + box.width // 2, box.y + box.height // 2)

    def the_display_is_said_on_start(self):
        self.orca.wait_for_words(self.texts["display"], "the display on start", 0)

    def clear(self):
        self.s.input.key("Escape")  # Esc clears the display
        self.s.wait_for("the display cleared", lambda: self.display_text() == "")

    def the_result_is_said_after_enter(self):
        self.clear()
        self.s.input.type("12+3")
        self.s.wait_for("12+3 on the display", lambda: self.display_text() == "3")
        start = self.orca.mark()
        self.s.input.key("Return")
        self.orca.wait(lambda said: "15" in said, "'15' after Enter", start)
        self.said_once("15", start)

    def said_once(self, words, start):
        """Whether words were said once from start on, the echo of a later key showing that everything
        before it is in."""
        echo = self.orca.mark()
        self.s.input.key("Escape")
        self.orca.wait(lambda said: any("escape" in text.lower() for text in said), "the echo of Escape", echo)
        if self.orca.said[start:echo].count(words) != 1:
            raise Failure(f"{words!r} not said once: {self.orca.said[start:echo]}")

    def the_error_box_is_said_with_its_text(self):
        self.clear()
        self.s.input.type("1/0")
        self.s.wait_for("1/0 on the display", lambda: self.display_text() == "0")
        start = self.orca.mark()
        self.s.input.key("Return")
        box = self.s.wait_for("the error box", self.a.box)
        label = self.a.find(box, Atspi.Role.LABEL)
        message = label.get_name() if label is not None else ""
        if not message:
            raise Failure("the error box has no text on the bus")
        self.orca.wait_for_words(message, f"the box's text {message!r}", start)
        start, _ = self.press("Escape", self.texts["display"], "the display after the box closed")

    def the_menu_items_are_said(self):
        # Each menu opened by a click on the menu bar, its items walked with Down. (Right from one menu
        # to the next is not checked: with Qt 6.4 Orca 43 then says the display, Qt's focus event for
        # it coming after the next menu's.)
        main = self.main_window()
        bar = self.a.find(main, Atspi.Role.MENU_BAR)
        for menu_name, items in self.texts["menus"]:
            menu = self.a.find(bar, Atspi.Role.MENU_ITEM, menu_name) if bar is not None else None
            if menu is None:
                raise Failure(f"no menu {menu_name!r} on the bus")
            start = self.orca.mark()
            self.click(menu)
            self.orca.wait_for_words(menu_name, f"the menu {menu_name!r} after a click", start)
            for item in items:
                self.press("Down", item, f"the item {item!r} after Down")
            # The first Escape closes the menu and leaves its name in the menu bar, the second the bar.
            self.press("Escape", menu_name, f"the menu bar after {menu_name!r} closed")
            self.press("Escape", self.texts["display"], "the display after the menu bar")

    def each_field_is_named_once_on_tab(self):
        start, _ = self.press("F3", self.texts["solve"], "the quadratic window's button after F3")
        marks = []
        for field in self.texts["fields"]:
            marks.append(self.press("Tab", field, f"{field!r} after Tab")[0])
        marks.append(self.press("Tab", self.texts["solve"], "the button after the last Tab")[0])
        end = self.orca.mark()
        for index, field in enumerate(self.texts["fields"]):
            times = self.count(field, marks[index], marks[index + 1])
            if times != 1:
                raise Failure(f"{field!r} said {times} times after one Tab: {self.orca.said[marks[index]:marks[index + 1]]}")
        if self.count(self.texts["solve"], marks[-1], end) != 1:
            raise Failure(f"{self.texts['solve']!r} not said once after the last Tab: {self.orca.said[marks[-1]:end]}")
        start = self.orca.mark()
        self.s.input.key("alt+F4")  # the window manager closes it
        self.orca.wait_for_words(self.texts["display"], "the display after the quadratic window closed", start)

    def guide_caret(self):
        """The guide's caret offset and the line it stands on, read afresh (the guide's objects on the
        bus may be made anew while it opens)."""
        for window, role, name in self.a.windows():
            guide = self.a.find(window, Atspi.Role.TEXT, self.texts["guide"])
            if guide is not None:
                offset = Atspi.Text.get_caret_offset(guide)
                # The older call where the bindings still have it: Qt 6.4's bridge answers no
                # GetStringAtOffset.
                if hasattr(Atspi.Text, "get_text_at_offset"):
                    line = Atspi.Text.get_text_at_offset(guide, offset, Atspi.TextBoundaryType.LINE_START)
                else:
                    line = Atspi.Text.get_string_at_offset(guide, offset, Atspi.TextGranularity.LINE)
                return offset, line.content.strip()
        return None

    def the_guides_line_under_the_caret_is_said(self):
        self.press("F1", self.texts["guide"], "the guide after F1")
        # Down until the caret reaches a line with words; the line under the caret is said.
        for _ in range(10):
            before = self.s.wait_for("the guide's caret", self.guide_caret)
            start = self.orca.mark()
            self.s.input.key("Down")
            offset, line = self.s.wait_for("the caret moved", lambda: (lambda now: now if now and now[0] != before[0]
                                                                           else None)(self.guide_caret()))
            if re.search(r"\w", line):
                self.orca.wait(lambda said: line in said, f"the guide's line {line!r}", start)
                break
        else:
            raise Failure("no line with words within ten lines of the guide's start")
        start = self.orca.mark()
        self.s.input.key("Escape")
        self.orca.wait_for_words(self.texts["display"], "the display after the guide closed", start)

    def the_result_is_said_after_a_click_on_equals(self):
        self.clear()
        self.s.input.type("2+3")
        self.s.wait_for("2+3 on the display", lambda: self.display_text() == "3")
        equals = self.a.find(self.main_window(), Atspi.Role.PUSH_BUTTON, "=")
        start = self.orca.mark()
        self.click(equals)
        self.s.wait_for("5 on the display", lambda: self.display_text() == "5")
        if not self.announces:
            return "not announced by Qt 6.4 (needs Qt 6.8)"
        self.orca.wait(lambda said: "5" in said, "'5' after a click on '='", start)
        self.said_once("5", start)
        return None

    ORDER = ["the_display_is_said_on_start", "the_result_is_said_after_enter", "the_error_box_is_said_with_its_text",
             "the_menu_items_are_said", "each_field_is_named_once_on_tab", "the_guides_line_under_the_caret_is_said",
             "the_result_is_said_after_a_click_on_equals"]


def run(options):
    failures = 0
    session = Session(options.work, "xcb", options.program, screen=(1280, 1024), verbose=options.verbose)
    orca = None
    announces = qt_version(session.program_path) >= (6, 8)
    try:
        session.start(screen_reader=True)
        orca = Orca(session, options.verbose)
        reader = Reader(session)
        for language in ("ru", "en"):
            orca.start(language)
            session.start_program(dict(LANGUAGE=language, LANG="C.UTF-8"))
            cases = Cases(session, reader, orca, language, announces)
            try:
                session.wait_for("the program on the accessibility bus", reader.application)
                for name in options.cases or Cases.ORDER:
                    started = time.monotonic()
                    try:
                        note = getattr(cases, name)()
                        print(f"PASS {language}: {name} ({time.monotonic() - started:.1f} s)"
                              + (f": {note}" if note else ""), flush=True)
                    except Failure as failure:
                        failures += 1
                        print(f"FAIL {language}: {name}: {failure}", flush=True)
                        session.alive()
            finally:
                session.stop_program()
                session.program = None
                orca.stop()
    except Failure as failure:
        failures += 1
        print(f"FAIL: {failure}\n{session.logs_text()}", flush=True)
    finally:
        if orca is not None:
            orca.stop()
        session.stop()
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", help=argparse.SUPPRESS)
    parser.add_argument("--verbose", action="store_true", help="print every key, click and utterance")
    parser.add_argument("--keep", action="store_true", help="keep the work folder with the logs")
    parser.add_argument("cases", nargs="*", metavar="CASE", help="cases to run, in their order: " + ", ".join(Cases.ORDER))
    options = parser.parse_args()
    unknown = [name for name in options.cases if name not in Cases.ORDER]
    if unknown:
        parser.error(f"no case {', '.join(unknown)}")
    for program in ("orca", "speech-dispatcher", "pulseaudio", "pactl", "Xvfb", "xdotool"):
        if shutil.which(program) is None:
            print(f"FAIL: {program} is missing (Debian packages orca speech-dispatcher speech-dispatcher-espeak-ng "
                  "pulseaudio pulseaudio-utils xvfb xdotool)")
            sys.exit(1)
    if os.getuid() == 0:
        sys.exit(rerun_unprivileged(__file__, sys.argv[1:]))
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0:
        print("SKIP: an Orca of this user runs, and Orca starts only once per user")
        sys.exit(77)
    run_in_work_folder(run, options, "lorven-orca-")


if __name__ == "__main__":
    main()
