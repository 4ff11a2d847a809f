#!/usr/bin/env bash
# Start-up time and memory of this calculator beside a floor program of our own and the calculators a
# user would pick instead, all on one virtual X display (Xvfb):
#
#   bench/startup_compare.sh [--rounds N] [--build DIR] [--no-install] [--with NAME=COMMAND]...
#
# Programs: "floor" (bench/floor: a bare Qt Widgets main window with a menu bar of 25 actions, a line
# edit and 20 buttons: what no Qt calculator can beat), "lorven" (this calculator), and Debian's kcalc,
# speedcrunch, galculator and gnome-calculator. What is missing is installed by scripts/setup.sh (as root;
# otherwise it prints the apt-get line); with --no-install the peers are not asked for, and a missing one
# is left out with a note. Each round starts every program once, in turn; the
# first (warm-up) round is not counted. See bench/startup_compare.py for what exactly is measured.
#
# It prints, per program, the median start-up time (exec to the first mapped window) with its min-max
# and interquartile range and its ratio to the floor's median in the same run, the same for the first
# frame with content (the window wholly drawn), and the median RSS and PSS one second after the window
# appeared, with their differences from the floor's; then, for this calculator and the floor, the phases
# of start-up that they mark (LORVEN_STARTUP_TRACE_FD) on the same clock, with the main thread's
# processor time in each.
#
# --with adds a program of one's own to the rounds (another build of this calculator, say, to compare
# a change side by side: --with before=../other-tree/build/lorven).
#
# Measure on a quiet machine: the figures are only as steady as the load (see `uptime`).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=10
build=build
install=1
extra=()
while (($#)); do
    case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --no-install) install=0; shift ;;
    --with) extra+=("$2"); shift 2 ;;
    *) echo "usage: $0 [--rounds N] [--build DIR] [--no-install] [--with NAME=COMMAND]..." >&2; exit 2 ;;
    esac
done

# The calculators a user would pick instead: Debian's packages, each named as its program.
peers=(kcalc speedcrunch galculator gnome-calculator)

# What the measurement needs (the X bindings: python3-xcffib, for Debian's own python3), and the
# peers unless --no-install: installed by the project's set-up when run as root, which also builds
# this calculator and the floor into build/ (the release preset).
packages=(xvfb dbus python3 python3-xcffib)
if ((install)); then packages+=("${peers[@]}"); fi
scripts/setup.sh --target lorven-floor "${packages[@]}"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target lorven lorven-floor >/dev/null
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")

programs=("floor=$build/bench/lorven-floor" "lorven=$build/lorven" "${extra[@]}")
for peer in "${peers[@]}"; do
    if command -v "$peer" >/dev/null; then
        programs+=("$peer=$(command -v "$peer")")
    else
        echo "Note: $peer is not installed; it is left out."
    fi
done

. scripts/xvfb.sh
end_started_on_exit

xvfb_start 1280x800x24
pids+=("$xvfb_pid")

# One environment for every program: the virtual display, a session bus of its own (KDE and GNOME
# programs expect one), a private runtime folder, the same regional settings, no audio server.
runtime=$(mktemp -d /tmp/startup-compare.XXXXXX)
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime"
export LC_ALL="${LC_ALL:-C.UTF-8}"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR SESSION_MANAGER
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --address="unix:path=$runtime/bus")
export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
pids+=("$(echo "$bus" | sed -n 2p)")

echo "$(nproc) cores; load average at start: $(cut -d' ' -f1-3 /proc/loadavg); build type: ${build_type:-?}"
echo "Measuring ${rounds} rounds of: ${programs[*]%%=*}"
rm -rf "$build/startup_smaps"
/usr/bin/python3 bench/startup_compare.py --rounds "$rounds" --raw "$build/startup_compare_raw.tsv" \
    --smaps "$build/startup_smaps" "${programs[@]}"
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg); every sample: $build/startup_compare_raw.tsv"
echo "Where the memory goes, mapping by mapping: /usr/bin/python3 bench/smaps_breakdown.py $build/startup_smaps"
