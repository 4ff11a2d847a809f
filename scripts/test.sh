#!/usr/bin/env bash
# Builds everything if needed and runs every test: the core tests in parallel, the window tests
# (offscreen) and the sound test (a private PulseAudio server) one at a time; then the whole suite
# again in a build with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh python3 pulseaudio pulseaudio-utils sound-theme-freedesktop locales qalc xvfb xauth desktop-file-utils appstream dpkg-dev file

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

# The whole suite again, built with AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer;
# any report fails the test that made it. LORVEN_SKIP_SANITIZERS=1 leaves this pass out.
if [ "${LORVEN_SKIP_SANITIZERS:-0}" != 1 ]; then
    if [ ! -f build-asan/build.ninja ]; then
        cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLORVEN_SANITIZE=ON \
            -DLORVEN_BUILD_BENCHMARKS=OFF
    fi
    cmake --build build-asan
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # The package test installs the release build; fuzzing has its own sanitized build.
    ctest --test-dir build-asan --output-on-failure -j2 -E 'debian_package_test|fuzz' "$@"
fi
