#!/usr/bin/env bash
# What the program loads with itself and what once its window is up:
#   cue_library_check.sh PROGRAM
# - with itself: neither the cue library nor libcanberra, libpulse or libcanberra's PulseAudio backend (not
#   even through another library), and never Qt Multimedia;
# - a moment after its window is shown: the cue library and libcanberra (whose PulseAudio backend comes and
#   goes with each try to connect; there is no server here), still no Qt Multimedia;
# - and nothing printed about sound, although there is no sound server here.
set -euo pipefail
program="$1"

late='liblorven_cues|libcanberra|libpulse'
never='libQt6Multimedia'

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if grep -E "^($late|$never)" <<<"$needed"; then
    echo "FAIL: $program is linked to the libraries above, which would be loaded before its first frame"
    exit 1
fi
if ldd "$program" | grep -E "$late|$never"; then
    echo "FAIL: $program loads the libraries above with itself, through the libraries it is linked to"
    exit 1
fi

work=$(mktemp -d)
printf 'autospawn = no\n' >"$work/client.conf"
HOME="$work" XDG_RUNTIME_DIR="$work" PULSE_SERVER="unix:$work/no-server" PULSE_CLIENTCONFIG="$work/client.conf" \
    QT_QPA_PLATFORM=offscreen "$program" >"$work/out" 2>"$work/err" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
loaded=0
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended"; cat "$work/err"; exit 1; }
    if grep -q liblorven_cues "/proc/$pid/maps" && grep -q 'libcanberra\.so' "/proc/$pid/maps"; then
        loaded=1
        break
    fi
    sleep 0.1
done
if ((!loaded)); then
    echo "FAIL: the cue library and libcanberra were not loaded within ten seconds"
    grep -E "$late" "/proc/$pid/maps" || true
    exit 1
fi
sleep 1 # the player has tried the server by now
if grep -q "$never" "/proc/$pid/maps"; then
    echo "FAIL: Qt Multimedia was loaded"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
# The offscreen platform's notes about window features it lacks are not about sound.
if grep -v '^This plugin does not support' "$work/err" "$work/out"; then
    echo "FAIL: the program printed the lines above"
    exit 1
fi
echo "the cue library and libcanberra are loaded after start-up, Qt Multimedia never; nothing printed"
