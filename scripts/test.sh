#!/usr/bin/env bash
# Builds what is needed and runs every test, step by step through the presets of CMakePresets.json:
#   release  the release build (build/): the core tests in parallel, the window tests (offscreen) and
#            the sound test (a private PulseAudio server) one at a time
#   fuzz     each libFuzzer target of the core for 60 s (clang, build-fuzz/)
#   asan     the whole suite again, built with AddressSanitizer (with LeakSanitizer) and
#            UndefinedBehaviorSanitizer (build-asan/); any report fails the test that made it
#   package  only when named: builds the program alone as it is packaged (build-package/), then the
#            package checks (dpkg-buildpackage, lintian, install, run, removal)
#   debian13 the release step again in a Debian 13 root (Qt 6.8), made and kept by
#            scripts/debian-root.sh; in the full run when run as root (LORVEN_ROOT_STEP=mutter runs the
#            mutter step there)
#   testing  only when named, as root: the release step again in a Debian testing root (Qt 6.11, GCC 16),
#            made and kept the same way (LORVEN_ROOT_STEP=mutter as above)
#   mutter   only when named: installs mutter (GNOME's compositor, a large package) and runs the
#            window-system cases on it headless, with the error box's placement and the focus counted
#            (the tests labelled manual)
#
#   scripts/test.sh                          every step but package, in that order
#   scripts/test.sh --step release -L core   one step (--step may be repeated, anywhere among the
#                                            arguments); the rest goes to ctest
# LORVEN_SKIP_SANITIZERS=1 leaves the asan step out of the full run.
set -euo pipefail
cd "$(dirname "$0")/.."

steps=()
ctest_args=()
while (($# > 0)); do
    if [ "$1" = --step ]; then
        case "${2:-}" in
        release | fuzz | asan | package | debian13 | testing | mutter) steps+=("$2") ;;
        *)
            echo "No such step: ${2:-} (release, fuzz, asan, package, debian13, testing, mutter)" >&2
            exit 2
            ;;
        esac
        shift 2
    else
        ctest_args+=("$1")
        shift
    fi
done
set -- "${ctest_args[@]}"
if ((${#steps[@]} == 0)); then
    steps=(release fuzz)
    [ "${LORVEN_SKIP_SANITIZERS:-0}" = 1 ] || steps+=(asan)
    steps+=(debian13) # as root; elsewhere it says in one line that it cannot run
fi

scripts/setup.sh python3 pulseaudio pulseaudio-utils sound-theme-freedesktop locales qalc python3-mpmath xvfb xauth desktop-file-utils appstream dpkg-dev file \
    debhelper lintian man-db git clang libclang-rt-dev clang-format debootstrap rsync \
    dbus-daemon dbus-bin dbus at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool sway qt6-wayland openbox x11-utils \
    orca speech-dispatcher speech-dispatcher-espeak-ng

# The separator tests start the program under Russian and English regional settings.
scripts/locales.sh || echo "The tests that need these locales are skipped."

for step in "${steps[@]}"; do
    echo "== step $step"
    case "$step" in
    release) ctest --preset release "$@" ;; # build/ is built by setup.sh; the tests labelled manual stay out
    fuzz) ctest --preset fuzz "$@" ;; # builds its own tree
    asan)
        [ -f build-asan/build.ninja ] || cmake --preset asan
        cmake --build --preset asan
        ctest --preset asan "$@"
        ;;
    debian13 | testing) scripts/debian-root.sh "$step" "$@" ;;
    mutter)
        scripts/setup.sh mutter
        ctest --preset manual -LE loop "$@" # the box loop (label loop) runs for hours: by hand only
        ;;
    package)
        cmake --preset package
        cmake --build --preset package
        ctest --preset package "$@"
        ;;
    esac
done
