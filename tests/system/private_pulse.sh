# What the sound tests share, sourced by them: a private PulseAudio server in a temporary folder.
#   private_pulse_setup NAME PROGRAM...  checks that each program is there, makes $work (a temporary folder
#                                        only we may read) and points every client at the server's socket
#                                        in it
#   stop_process PID                     ends a process the test started (resuming it if stopped) and
#                                        waits for it
#   start_pulse_server [MODULE...]       a server on $work/pulse.sock with these modules loaded, its log
#                                        added to $work/server.log; sets server_pid and returns once the
#                                        server answers, or ends the test when it does not start

private_pulse_setup() {
    local name=$1 program
    shift
    for program in "$@"; do
        if ! command -v "$program" >/dev/null; then
            echo "FAIL: $program is missing (Debian packages: pulseaudio pulseaudio-utils python3)" >&2
            exit 1
        fi
    done
    work=$(mktemp -d "/tmp/$name.XXXXXX")
    chmod 700 "$work"
    # The server and its clients keep their files in the temporary folder, never in the user's home;
    # no client starts a server of its own.
    export HOME=$work XDG_RUNTIME_DIR=$work
    export PULSE_SERVER=unix:$work/pulse.sock
    printf 'autospawn = no\n' >"$work/client.conf"
    export PULSE_CLIENTCONFIG=$work/client.conf
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
}

stop_process() {
    if [[ -n $1 ]] && kill -0 "$1" 2>/dev/null; then
        kill -CONT "$1" 2>/dev/null || true
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

start_pulse_server() {
    local module modules=() tries
    for module in "$@"; do
        modules+=(--load="$module")
    done
    rm -f "$work/pulse.sock"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
        "${modules[@]}" --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
        2>>"$work/server.log" &
    server_pid=$!
    for tries in $(seq 200); do
        pactl info >/dev/null 2>&1 && return 0
        if ! kill -0 "$server_pid" 2>/dev/null; then
            echo "FAIL: the PulseAudio server did not start:"
            cat "$work/server.log"
            exit 1
        fi
        sleep 0.1
    done
    echo "FAIL: the PulseAudio server does not answer on $PULSE_SERVER"
    cat "$work/server.log"
    exit 1
}
