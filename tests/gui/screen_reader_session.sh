#!/usr/bin/env bash
# Runs a window test where a screen reader meets the program: on a display of its own (Xvfb, started
# as scripts/xvfb.sh starts it), with the session's accessibility bus (at-spi-bus-launcher, started by
# the session bus on the first call) and accessibility switched on as a screen reader switches it on:
# Orca sets the bus's IsEnabled (org.a11y.Status), which Qt follows on every at-spi2-core (the bus's
# ScreenReaderEnabled, which Qt follows too, is gone from at-spi2-core 2.61 on). Run it inside
# dbus-run-session; the arguments are the test and its own.
set -eu
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null' EXIT INT TERM

. "$(dirname "$0")/../../scripts/xvfb.sh"
xvfb_start 1280x1024x24

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

QT_QPA_PLATFORM=xcb "$@"
