#!/usr/bin/env bash
# Builds the calculator if needed and starts it. On a machine with no display it starts it on a
# virtual X display, saves a screenshot of the main window and keeps it running until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --target lorven xvfb xauth xdotool imagemagick

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/lorven
fi

pids=()
cleanup() {
    trap - INT TERM EXIT
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup INT TERM EXIT

display_number=99
while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
Xvfb ":${display_number}" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=("$!")
export DISPLAY=":${display_number}"
for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X${display_number}" ] && break; sleep 0.1; done

build/lorven &
pids+=("$!")

window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Лорвен' | head -n 1)
sleep 1
shot="$(pwd)/build/lorven-main-window.png"
import -window "$window" "$shot"
echo "The calculator runs on the virtual display $DISPLAY (no screen here)."
echo "Screenshot of the main window: $shot"
echo "Press Ctrl-C to end it."
wait "${pids[1]}"
