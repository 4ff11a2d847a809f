#!/bin/bash
# The cue rules through the real main window, on a private PulseAudio server, counted rather than timed:
#
#   cue_server_test.sh CUE_WINDOW_TOOL CUE_PLAYBACK_TOOL PROGRAM
#
# Every cue that plays is one new stream on the server: `pactl subscribe` prints "'new' on sink-input"
# for it. While counting, the null sink's monitor is recorded, which keeps the sink running as a sound
# card would. CUE_WINDOW_TOOL runs the real program (Project1 and its windows) and presses keys on the
# main window's display as told; each series of presses also checks the no-stop rule against the times
# of the presses (cue_window_tool.cpp). Cases:
#   1. cues spaced just past their length (plus the 0.1 s the rule allows) all play;
#   2. cues asked for during a cue are dropped: only the accepted ones reach the server;
#   3. the server killed while a cue plays and started again, many times: the program stays, answers
#      at once meanwhile, and the next cue plays on the new server;
#   4. the server hung (stopped): the window goes on answering; once it runs again, cues play;
#   5. a cue file missing or damaged: the sound theme's "bell" plays; without a sound theme, nothing;
#   6. a server without an output device, and no server at all: the program runs, nothing is printed.
# Nothing about sound may ever appear on the programs' error output (the offscreen platform's notes
# about window features it lacks are not about sound and are set aside).
#
# Needs Debian's pulseaudio, pulseaudio-utils, libcanberra-pulse and sound-theme-freedesktop.

set -uo pipefail

tool=${1:?usage: cue_server_test.sh CUE_WINDOW_TOOL CUE_PLAYBACK_TOOL PROGRAM}
playback_tool=${2:?}
program=${3:?}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=private_pulse.sh
source "$here/private_pulse.sh"
private_pulse_setup cue-server pulseaudio pactl parecord
server_pid=
subscriber_pid=
recorder_pid=
tool_pid=
instance=0
tools=0
failed=0

cleanup() {
    stop_process "$tool_pid"
    stop_process "$recorder_pid"
    stop_process "$subscriber_pid"
    stop_process "$server_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    failed=1
}

export QT_QPA_PLATFORM=offscreen

# start_server [with-sink|no-sink]: a new server on the same socket, with the monitor recorded and its
# events written to $events.
start_server() {
    local sink=("module-null-sink sink_name=test rate=44100 channels=2")
    [[ ${1:-with-sink} == no-sink ]] && sink=()
    instance=$((instance + 1))
    start_pulse_server "${sink[@]}"
    events=$work/events.$instance
    : >"$events"
    pactl subscribe >"$events" 2>/dev/null &
    subscriber_pid=$!
    if [[ ${1:-with-sink} != no-sink ]]; then
        parecord --raw --device=test.monitor --latency-msec=20 >/dev/null 2>&1 &
        recorder_pid=$!
    fi
    # The subscription is in place once it reports a client of its own making.
    pactl stat >/dev/null 2>&1
    for tries in $(seq 100); do
        grep -q "'new' on client" "$events" && break
        sleep 0.1
    done
}

kill_server() { # SIGNAL
    kill "-$1" "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=
    stop_process "$subscriber_pid"
    stop_process "$recorder_pid"
    subscriber_pid=
    recorder_pid=
}

streams() { # the streams the current server has opened so far
    grep -c "'new' on sink-input" "$events"
}

# wait_streams N: until the server has opened N streams (at most 20 s), then a second more in which no
# further one may come. True when exactly N.
wait_streams() {
    local tries
    for tries in $(seq 200); do
        (($(streams) >= $1)) && break
        sleep 0.1
    done
    sleep 1
    (($(streams) == $1))
}

# wait_stream_opened N: until the server has opened N streams (at most 20 s), and no longer.
wait_stream_opened() {
    local tries
    for tries in $(seq 400); do
        (($(streams) >= $1)) && return 0
        sleep 0.05
    done
    return 1
}

# The window tool, reading commands from a pipe and answering on another.
start_tool() {
    tools=$((tools + 1))
    mkfifo "$work/to_tool.$tools" "$work/from_tool.$tools"
    "$tool" <"$work/to_tool.$tools" >"$work/from_tool.$tools" 2>>"$work/tool.err" &
    tool_pid=$!
    exec 3>"$work/to_tool.$tools" 4<"$work/from_tool.$tools"
}

# ask COMMAND [SECONDS]: sends a command and reads its answer into $answer; fails when none comes in time
# (the window hangs) or the tool has ended.
ask() {
    answer=
    if ! echo "$1" >&3 2>/dev/null || ! IFS= read -r -t "${2:-20}" answer <&4; then
        fail "no answer to \"$1\" within ${2:-20} s (the window hangs, or the program ended)"
        return 1
    fi
    echo "   $1 -> $answer"
    return 0
}

field() { # NAME: a number from the last answer, e.g. field started
    sed -n "s/.* $1 \([0-9]*\).*/\1/p" <<<"$answer"
}

quit_tool() {
    ask quit 20 || true
    exec 3>&- 4<&-
    wait "$tool_pid" 2>/dev/null
    local status=$?
    tool_pid=
    ((status == 0)) || fail "the window tool ended with status $status"
}

no_sound_messages() { # FILE WHAT: FILE holds nothing but the offscreen platform's notes
    local rest
    rest=$(grep -v '^This plugin does not support' "$1")
    if [[ -n $rest ]]; then
        fail "$2 printed:"
        echo "$rest"
    fi
}

# series KEY COUNT GAP_MS: the presses, with the rule checked by the tool and the streams counted here.
# Sets $accepted.
series() {
    local before_started before_streams
    ask counts || return
    before_started=$(field started)
    before_streams=$(streams)
    ask "series $1 $2 $3" 30 || return
    if [[ $answer == broken* ]]; then
        fail "the no-stop rule: $answer"
    fi
    accepted=$(sed -n 's/.*accepted \([0-9]*\) of.*/\1/p' <<<"$answer")
    ask idle 60 || return
    local started=$(($(field started) - before_started))
    ((started == accepted)) || fail "$accepted cues accepted, $started handed to the server"
    if ! wait_streams $((before_streams + accepted)); then
        fail "$accepted cues accepted, $(($(streams) - before_streams)) streams opened on the server"
    fi
}

echo "== 1. cues spaced just past their length all play"
start_server
start_tool
ask ready 30 || exit 1
ask "type 5+3"
series Escape 10 310 # clear.wav: 0.16 s
((accepted == 10)) || fail "clear asked for every 0.31 s: $accepted of 10 played"
ask "type 5+3"
series Return 6 650 # complete.wav: 0.5 s
((accepted == 6)) || fail "complete asked for every 0.65 s: $accepted of 6 played"
series F3 4 450 # Zoomout.wav: 0.3 s (and the quadratic equation window comes to the front)
((accepted == 4)) || fail "Zoomout asked for every 0.45 s: $accepted of 4 played"
ask front
ask "type 5+3"

echo "== 2. cues asked for during a cue are dropped"
sleep 1
series Return 5 100 # five in half a second: once, or twice on a machine that holds the presses up
((accepted >= 1 && accepted <= 2)) || fail "complete asked for five times in 0.5 s played $accepted times"
sleep 1
series Escape 8 40
((accepted >= 1 && accepted < 8)) || fail "clear asked for every 0.04 s played $accepted of 8 times"
ask "type 5+3"
ask counts
(($(field boxes) == 0)) || fail "an error box appeared"

echo "== 3. the server killed while a cue plays and started again, 8 times"
for round in $(seq 8); do
    sleep 1 # the last cue is over
    before=$(streams)
    ask "key Return" || break
    if ! wait_stream_opened $((before + 1)); then
        fail "round $round: the cue did not reach the server ($(($(streams) - before)) streams)"
        break
    fi
    kill_server KILL # while the cue plays (0.5 s)
    sleep 0.7
    ask "key Return" 10 || break # no server: skipped, at once
    ask idle 60 || break
    start_server
    kill -0 "$tool_pid" 2>/dev/null || { fail "round $round: the program ended"; break; }
done
sleep 1
ask "key Return"
wait_streams 1 || fail "after the last restart the cue did not reach the server ($(streams) streams)"

echo "== 4. the server hangs"
kill -STOP "$server_pid"
for press in 1 2 3; do
    sleep 0.6
    ask "key Return" 10 || break # the window answers although the sound server does not
done
kill -CONT "$server_pid"
ask idle 60
sleep 1
before=$(streams)
ask "key Return"
ask idle 60
for tries in $(seq 100); do
    (($(streams) > before)) && break
    sleep 0.1
done
(($(streams) > before)) || fail "after the server came back the cue did not reach it"
quit_tool
no_sound_messages "$work/tool.err" "the window tool"

echo "== 5. a missing or damaged cue file plays the default sound"
mkdir -p "$work/cues"
printf 'ID3\004 not a wave' >"$work/cues/clear.wav"
before=$(streams)
"$playback_tool" --preload --cues "$work/cues" clear Zoomout 700 >"$work/bell.out" 2>"$work/bell.err" ||
    fail "cue_playback_tool with damaged cues ended with status $?"
cat "$work/bell.out"
grep -q "started 2 skipped 0" "$work/bell.out" || fail "the default sounds were not played"
wait_streams $((before + 2)) || fail "the default sound for two cues: $(($(streams) - before)) streams"
no_sound_messages "$work/bell.err" "the cue tool (default sound)"
mkdir -p "$work/no-theme"
before=$(streams)
# (libcanberra keeps where it found a theme's sound in a cache of its own, under XDG_CACHE_HOME.)
XDG_DATA_DIRS=$work/no-theme XDG_DATA_HOME=$work/no-theme XDG_CACHE_HOME=$work/no-theme \
    "$playback_tool" --preload --cues "$work/cues" clear Zoomout 700 >"$work/nobell.out" 2>"$work/nobell.err" ||
    fail "cue_playback_tool without a sound theme ended with status $?"
cat "$work/nobell.out"
grep -q "started 0 skipped 2" "$work/nobell.out" || fail "without a sound theme the cues were not skipped"
wait_streams "$before" || fail "without a sound theme, streams were opened"
no_sound_messages "$work/nobell.err" "the cue tool (no sound theme)"

echo "== 6. no output device, then no server at all"
kill_server TERM
start_server no-sink
start_tool
ask ready 30
ask "type 5+3"
for press in 1 2 3; do
    ask "key Return"
    sleep 0.7
done
ask idle 60
(($(field started) == 0 && $(field skipped) == 3)) || fail "without an output device the cues were not skipped"
quit_tool
kill_server TERM
rm -f "$work/pulse.sock"
: >"$work/tool.err"
start_tool
ask ready 30
ask "type 5+3"
ask "key Return"
ask "key Escape"
ask "key F3"
ask idle 60
(($(field started) == 0 && $(field skipped) >= 1)) || fail "without a server the cues were not skipped"
quit_tool
no_sound_messages "$work/tool.err" "the window tool without a server"
# The program itself, started as a user would, with no server and with none configured.
for setting in "unix:$work/pulse.sock" ""; do
    PULSE_SERVER=$setting timeout -s TERM 4 "$program" >"$work/program.out" 2>"$work/program.err"
    status=$?
    ((status == 124)) || fail "the program without a server ended by itself (status $status)"
    no_sound_messages "$work/program.err" "the program without a server (PULSE_SERVER=$setting)"
    no_sound_messages "$work/program.out" "the program without a server (PULSE_SERVER=$setting, output)"
done

if ((failed)); then
    echo "--- server log"
    tail -50 "$work/server.log"
    exit 1
fi
echo "every cue rule held on the server"
