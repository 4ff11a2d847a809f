#!/bin/sh
# Runs a window test where a screen reader meets the program: on a display of its own (Xvfb), with
# the session's accessibility bus (at-spi-bus-launcher, started by the session bus on the first call)
# and accessibility switched on as a screen reader switches it on, through the bus's
# ScreenReaderEnabled. Run it inside dbus-run-session; the arguments are the test and its own.
set -eu
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "screen_reader_session: Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
