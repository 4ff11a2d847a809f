# shellcheck shell=bash
# A virtual X display for the scripts that need one (scripts/run.sh, bench/startup_compare.sh; the tests
# start theirs with tests/system/window_system.py):
#
#   . scripts/xvfb.sh
#   xvfb_start [WIDTHxHEIGHTxDEPTH]     (default 1280x800x24)
#
# starts Xvfb on a free display number, returns once it accepts connections, exports DISPLAY and sets
# xvfb_pid; the caller ends Xvfb (kill "$xvfb_pid"). Xvfb itself picks the number and writes it when it
# is ready (-displayfd), so two scripts started at once never race for the same display.
#
#   end_started_on_exit
#
# ends, when the script ends or is interrupted, every process whose id it added to pids (Xvfb's
# among them) and removes the folder named in runtime, if any.

xvfb_start() {
    local screen=${1:-1280x800x24} folder number
    folder=$(mktemp -d)
    mkfifo "$folder/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    # The read ends with the number, or at end of file when Xvfb could not start.
    if ! read -r -t 30 number <"$folder/display" || [ -z "$number" ]; then
        rm -rf "$folder"
        kill "$xvfb_pid" 2>/dev/null || true
        echo "Xvfb did not start." >&2
        return 1
    fi
    rm -rf "$folder"
    export DISPLAY=":$number"
}

end_started_on_exit() {
    pids=()
    runtime=
    trap _end_started INT TERM EXIT
}

_end_started() {
    trap - INT TERM EXIT
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -z "$runtime" ] || rm -rf "$runtime"
}
