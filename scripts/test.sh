#!/usr/bin/env bash
# Builds everything if needed and runs every test: the core tests in parallel, then the window
# tests (offscreen) and the sound test (a private PulseAudio server) one at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh python3 pulseaudio pulseaudio-utils locales qalc xvfb xauth

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 "$@"
