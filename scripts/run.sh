#!/usr/bin/env bash
# Builds the calculator if needed and starts it. On a machine with no display it starts it on a
# virtual X display, saves a screenshot of the main window and keeps it running until Ctrl-C.
# When the window does not come up (no display to reach, no platform plugin for it, the program ended
# by itself) it says why and what to do, and ends with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --target lorven xvfb xauth xdotool imagemagick

. scripts/xvfb.sh
end_started_on_exit

# Without a session (root on a fresh machine, a bare ssh login) there is no runtime folder, and Qt
# would warn that it makes one of its own in /tmp: the program gets a private one instead, for this run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    runtime=$(mktemp -d /tmp/lorven-runtime.XXXXXX) # mode 0700, as Qt requires
    export XDG_RUNTIME_DIR="$runtime"
fi
# The program's error output, shown as it comes and kept for the diagnosis below.
errors=$(mktemp /tmp/lorven-run-errors.XXXXXX)
trap 'exit 130' INT TERM # Ctrl-C: the user's own ending, nothing to explain
trap 'rm -f "$errors"; _end_started' EXIT

# explain STATUS: what the program's status and its error output say went wrong, and what to do.
# Qt names the platform plugin it could not find, or could not start "even though it was found"
# (then it has said why just before: no X display, no Wayland display, a library the plugin lacks).
explain() {
    local status=$1 plugin
    if ((status > 128)); then
        echo "The calculator was ended by signal $((status - 128)) ($(kill -l "$status" 2>/dev/null || echo unknown))." >&2
    else
        echo "The calculator ended with status $status." >&2
    fi
    plugin=$(sed -n 's/.*Could not \(find\|load\) the Qt platform plugin "\([^"]*\)".*/\2/p' "$errors" | head -n 1)
    if grep -q 'Could not find the Qt platform plugin' "$errors"; then
        case "$plugin" in
        wayland*) echo "Qt's Wayland platform plugin is not installed: sudo apt-get install qt6-wayland, or run it through XWayland: QT_QPA_PLATFORM=xcb scripts/run.sh" >&2 ;;
        *) echo "Qt's platform plugin \"$plugin\" is not installed: sudo apt-get install qt6-qpa-plugins (qt6-wayland for Wayland), or set QT_QPA_PLATFORM to one that Qt lists above." >&2 ;;
        esac
    elif grep -q 'qt.qpa.xcb: could not connect to display' "$errors"; then
        if [ -z "${DISPLAY:-}" ]; then
            echo "Qt took X11, and DISPLAY is not set: on a Wayland desktop run QT_QPA_PLATFORM=wayland scripts/run.sh (package qt6-wayland)." >&2
        else
            echo "The X display $DISPLAY does not answer or refuses this user: run it from a terminal of that desktop, allow it there (xhost +SI:localuser:$(id -un)), or unset DISPLAY and WAYLAND_DISPLAY to run it on a virtual display." >&2
        fi
    elif grep -q 'Failed to create wl_display' "$errors"; then
        echo "The Wayland display ${WAYLAND_DISPLAY:-wayland-0} does not answer in ${XDG_RUNTIME_DIR:-the runtime folder}: run it from a terminal of that desktop, run it through XWayland (QT_QPA_PLATFORM=xcb), or unset DISPLAY and WAYLAND_DISPLAY to run it on a virtual display." >&2
    elif grep -q 'Could not load the Qt platform plugin' "$errors"; then
        case "$plugin" in
        xcb) echo "Qt's X11 platform plugin was found but does not load: a library it needs is missing (Qt 6.5 and later: sudo apt-get install libxcb-cursor0); QT_DEBUG_PLUGINS=1 scripts/run.sh names it." >&2 ;;
        *) echo "Qt's platform plugin \"$plugin\" was found but does not load; QT_DEBUG_PLUGINS=1 scripts/run.sh says why." >&2 ;;
        esac
    elif [ -s "$errors" ]; then
        echo "What it printed is above." >&2
    fi
}

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    build/lorven 2> >(tee "$errors" >&2) &
    pids+=("$!")
    status=0
    wait "${pids[0]}" || status=$?
    if ((status != 0)); then
        explain "$status"
        exit 1
    fi
    exit "$status"
fi

if ! xvfb_start 1280x800x24; then
    echo "There is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), and the virtual one," >&2
    echo "Xvfb, did not start: install xvfb and xauth (sudo apt-get install xvfb xauth), or run this" >&2
    echo "from a terminal of your desktop." >&2
    exit 1
fi
pids+=("$xvfb_pid")

build/lorven 2> >(tee "$errors" >&2) &
program=$!
pids+=("$program")

# The main window, once it is shown; the program ending first, or 30 s without it, are said.
window=
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name 'Лорвен' 2>/dev/null | head -n 1) || true
    [ -z "$window" ] || break
    if ! kill -0 "$program" 2>/dev/null; then
        status=0
        wait "$program" || status=$?
        echo "The calculator ended before its window appeared on the virtual display $DISPLAY." >&2
        explain "$status"
        exit 1
    fi
    sleep 0.2
done
if [ -z "$window" ]; then
    echo "The calculator runs, but its main window did not appear on the virtual display $DISPLAY" >&2
    echo "within 30 s (its error output, if any, is above). On a busy machine, try again." >&2
    exit 1
fi
sleep 1 # the window drawn
shot="$(pwd)/build/lorven-main-window.png"
import -window "$window" "$shot"
echo "The calculator runs on the virtual display $DISPLAY (no screen here)."
echo "Screenshot of the main window: $shot"
echo "Press Ctrl-C to end it."
status=0
wait "$program" || status=$?
if ((status != 0)); then
    explain "$status"
    exit 1
fi
