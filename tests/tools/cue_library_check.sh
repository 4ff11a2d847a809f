#!/usr/bin/env bash
# The program starts without the cue library and Qt Multimedia, and loads both once its window is up:
#   cue_library_check.sh PROGRAM
set -euo pipefail
program="$1"

# Not among the libraries loaded with the program.
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in liblorven_cues libQt6Multimedia; do
    if grep -q "^$library" <<<"$needed"; then
        echo "FAIL: $program is linked to $library, which is loaded before its first frame"
        exit 1
    fi
done

# Loaded a moment after the window is shown.
work=$(mktemp -d)
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$program" >"$work/log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    if grep -q liblorven_cues "/proc/$pid/maps" 2>/dev/null && grep -q libQt6Multimedia "/proc/$pid/maps"; then
        echo "the cue library and Qt Multimedia are loaded after start-up"
        exit 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended"; cat "$work/log"; exit 1; }
    sleep 0.1
done
echo "FAIL: the cue library was not loaded within five seconds"
cat "$work/log"
exit 1
