#!/bin/bash
# Plays the cues for real and checks what reaches the speakers.
#
#   cue_playback_test.sh CUE_PLAYBACK_TOOL [CUE_PLAYER_TEST]
#
# Starts a private PulseAudio server whose only sink is a null sink (it plays in real time into its
# monitor source), and records that monitor while cue_playback_tool plays cues through the program's
# CuePlayer. Each scene asks for one cue and, a moment later, for a second; cue_recording_check.py then
# checks the recording holds exactly the cues that should have been heard:
#   - the second cue asked for while the first plays (cues loaded beforehand, or the first loaded on
#     demand) is dropped: only the first is heard, whole;
#   - the second cue asked for after the first has ended plays too: both are heard, whole.
# Given CUE_PLAYER_TEST (the Qt Test of CuePlayer), it also runs it against this server, so that the
# player's rules are checked with its cues really playing.
#
# Needs Debian's pulseaudio, pulseaudio-utils (parecord, pactl), libcanberra-pulse and python3.

set -euo pipefail

tool=${1:?usage: cue_playback_test.sh CUE_PLAYBACK_TOOL [CUE_PLAYER_TEST]}
player_test=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
cue_dir=$here/../../resources/cues

# shellcheck source=private_pulse.sh
source "$here/private_pulse.sh"
private_pulse_setup cue-playback pulseaudio parecord pactl python3
server_pid=
silence_pid=
recorder_pid=

cleanup() {
    stop_process "$recorder_pid"
    stop_process "$silence_pid"
    stop_process "$server_pid"
    rm -rf "$work"
}
trap cleanup EXIT

start_pulse_server "module-null-sink sink_name=test rate=44100 channels=2"

# An idle null sink produces nothing on its monitor: a recording would begin only with the first cue,
# and lose its first milliseconds. A stream of silence keeps the sink running; it adds nothing.
pacat --playback --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
    --client-name=silence </dev/zero 2>"$work/silence.log" &
silence_pid=$!
for _ in $(seq 100); do
    if pactl list sinks short | grep -q RUNNING; then
        break
    fi
    sleep 0.1
done
sleep 1.5 # the monitor settles into real time

failed=0

# scene NAME EXPECTED_CUES -- TOOL_ARGUMENTS...
scene() {
    local name=$1 expected=$2
    shift 3
    local recording=$work/$name.raw
    echo "== $name: cue_playback_tool $*; expected to be heard: $expected"

    parecord --raw --device=test.monitor --latency-msec=20 --format=s16le --rate=44100 --channels=1 \
        >"$recording" 2>"$work/$name.recorder.log" &
    recorder_pid=$!
    sleep 1 # the recording runs before the first cue starts

    local status=0
    QT_QPA_PLATFORM=offscreen timeout 30 "$tool" "$@" || status=$?
    sleep 1 # the null sink plays in real time: keep recording a second after the cues
    stop_process "$recorder_pid"
    recorder_pid=

    if ((status != 0)); then
        echo "FAIL: $name: cue_playback_tool ended with status $status"
        failed=1
        return
    fi
    # shellcheck disable=SC2086 # the expected cues are separate arguments
    if ! python3 "$here/cue_recording_check.py" "$recording" "$cue_dir" $expected; then
        echo "FAIL: $name"
        failed=1
    fi
}

scene dropped_while_playing "Zoomout" -- --preload Zoomout complete 100
scene dropped_when_loaded_on_demand "clear" -- clear complete 40
scene played_after_the_first_ended "Zoomout complete" -- --preload Zoomout complete 800
scene short_cue_then_another "clear Zoomout" -- --preload clear Zoomout 600

if [[ -n $player_test ]]; then
    echo "== $(basename "$player_test") with a sound output"
    log=$work/player_test.log
    if ! QT_QPA_PLATFORM=offscreen "$player_test" -o "$log,txt" -o -,txt; then
        echo "FAIL: $(basename "$player_test") with a sound output"
        failed=1
    elif grep '^SKIP' "$log"; then
        echo "FAIL: $(basename "$player_test") skipped the tests above although a sound output was there"
        failed=1
    fi
fi

if ((failed)); then
    echo "--- server log"
    cat "$work/server.log"
    exit 1
fi
echo "all cues heard as expected"
