#!/usr/bin/env bash
# Builds everything if needed and runs every test: the core tests in parallel, then the window
# tests (offscreen) and the sound test (a private PulseAudio server) one at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh python3 pulseaudio pulseaudio-utils locales qalc xvfb xauth desktop-file-utils appstream dpkg-dev file

# The separator tests start the program under Russian and English regional settings.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8' || ! locale -a 2>/dev/null | grep -qix 'en_US.utf8'; then
    if [ "$(id -u)" -eq 0 ]; then
        sed -i -E 's/^# *((ru_RU|en_US)\.UTF-8 UTF-8)/\1/' /etc/locale.gen
        locale-gen >/dev/null
    else
        echo "The locales ru_RU.UTF-8 and en_US.UTF-8 are missing; the tests that need them are skipped."
    fi
fi

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 "$@"
