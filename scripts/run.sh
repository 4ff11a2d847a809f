#!/usr/bin/env bash
# Builds the calculator if needed and starts it. On a machine with no display it starts it on a
# virtual X display, saves a screenshot of the main window and keeps it running until Ctrl-C.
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

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    build/lorven &
    pids+=("$!")
    wait "${pids[0]}"
    exit
fi

xvfb_start 1280x800x24
pids+=("$xvfb_pid")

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
