#!/usr/bin/env bash
# Installs what is missing and runs every test, step by step through the presets of CMakePresets.json.
# Each step configures and builds only the tree it tests, and only what its tests run (the benchmarks
# and the screenshot renderer are built by scripts/setup.sh, not here):
#   release  the release build (build/): the core tests in parallel; one at a time the window tests
#            (offscreen), the sound tests (a private PulseAudio server), the screen-reader tests, the
#            window-system tests (sway headless, Xvfb with openbox) and the Debian package test
#            (dpkg-buildpackage, lintian, install, run, removal); the checks of the sources
#   fuzz     each libFuzzer target of the core for 60 s, two at a time (clang, build-fuzz/)
#   asan     the whole suite again, built with AddressSanitizer (with LeakSanitizer) and
#            UndefinedBehaviorSanitizer (build-asan/); any report fails the test that made it;
#            LORVEN_SKIP_SANITIZERS=1 leaves it out of the full run (reported as skipped)
#   debian13 the release step again in a Debian 13 root (Qt 6.8), made and kept by
#            scripts/debian-root.sh; in the full run; skipped when not run as root
#            (LORVEN_ROOT_STEP=mutter runs the mutter step there)
#   testing  only when named, as root: the release step again in a Debian testing root (Qt 6.11, GCC 16),
#            made and kept the same way (LORVEN_ROOT_STEP=mutter as above)
#   package  only when named: builds the program alone as it is packaged (build-package/), then the
#            package checks (dpkg-buildpackage, lintian, install, run, removal)
#   mutter   only when named: installs mutter (GNOME's compositor, a large package) and runs the
#            window-system cases on it headless, with the error box's placement and the focus counted
#            (the tests labelled manual)
#
#   scripts/test.sh                          release, fuzz, asan and debian13, in that order
#   scripts/test.sh -L core --step release   the steps named (--step STEP or --step=STEP, repeated as
#                                            needed, anywhere among the arguments); every other argument
#                                            goes to ctest in each step
#
# Every step runs, also after one failed; the last lines say which passed, failed or were skipped, and
# how long each took. The status: 0 when none failed and at least one ran, 1 when one failed, 2 for an
# unknown step, 77 when every step named was skipped (as a skipped test).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

known_steps="release, fuzz, asan, package, debian13, testing, mutter"
add_step() {
    case "$1" in
    release | fuzz | asan | package | debian13 | testing | mutter) steps+=("$1") ;;
    *)
        echo "No such step: '$1' ($known_steps)" >&2
        exit 2
        ;;
    esac
}

steps=()
ctest_args=()
while (($# > 0)); do
    case "$1" in
    --step)
        (($# >= 2)) || {
            echo "--step needs a step: $known_steps" >&2
            exit 2
        }
        add_step "$2"
        shift 2
        ;;
    --step=*)
        add_step "${1#--step=}"
        shift
        ;;
    -h | --help) # the comment at the top
        sed -n '2,/^set -uo pipefail/{/^set /d;s/^# \{0,1\}//;p}' "$0"
        exit 0
        ;;
    *)
        ctest_args+=("$1")
        shift
        ;;
    esac
done
named=true # the steps named run whatever LORVEN_SKIP_SANITIZERS says
if ((${#steps[@]} == 0)); then
    steps=(release fuzz asan debian13)
    named=false
fi

# What the steps named need beyond the build's own packages (scripts/setup.sh): the tests of a build
# tree need the window systems, the sound server, the screen reader and the packaging tools; the fuzz
# run needs clang; a Debian root step needs debootstrap and rsync here (run as root; otherwise it is
# skipped), and inside the root installs the release step's list itself.
tree_tests=(python3 pulseaudio pulseaudio-utils sound-theme-freedesktop locales qalc python3-mpmath xvfb xauth
    desktop-file-utils appstream dpkg-dev file debhelper lintian man-db git clang-format
    dbus-daemon dbus-bin dbus at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool sway qt6-wayland openbox x11-utils
    orca speech-dispatcher speech-dispatcher-espeak-ng)
packages=()
for step in "${steps[@]}"; do
    case "$step" in
    release | asan | package | mutter) packages+=("${tree_tests[@]}") ;;
    fuzz) packages+=(python3 clang libclang-rt-dev) ;;
    debian13 | testing) [ "$(id -u)" -ne 0 ] || packages+=(debootstrap rsync) ;;
    esac
done
scripts/setup.sh --no-build "${packages[@]}" || exit 1

# The separator tests start the program under Russian and English regional settings.
scripts/locales.sh || echo "The tests that need these locales are skipped."

# Each step in a shell of its own that stops at its first failing command. Status 77: skipped, after a
# line that says why.
run_step() {
    case "$1" in
    release)
        # The default target: the program and everything the tests run.
        cmake --preset release >/dev/null
        cmake --build --preset release --target all
        ctest --preset release "${ctest_args[@]}" # the tests labelled manual stay out
        ;;
    fuzz)
        # build/ only configured, for the test list: the test builds build-fuzz/ itself.
        cmake --preset release >/dev/null
        ctest --preset fuzz "${ctest_args[@]}"
        ;;
    asan)
        if [ "${LORVEN_SKIP_SANITIZERS:-0}" = 1 ] && ! $named; then
            echo "asan step skipped: LORVEN_SKIP_SANITIZERS=1"
            return 77
        fi
        cmake --preset asan >/dev/null
        cmake --build --preset asan
        ctest --preset asan "${ctest_args[@]}"
        ;;
    debian13 | testing) scripts/debian-root.sh "$1" "${ctest_args[@]}" ;;
    mutter)
        # mutter's session compiles its settings schemas with glib-compile-schemas, which newer mutter
        # packages (Debian testing's 50) no longer bring with them.
        scripts/setup.sh --no-build mutter libglib2.0-bin
        cmake --preset release >/dev/null
        cmake --build --preset release --target all
        ctest --preset manual -LE loop "${ctest_args[@]}" # the box loop (label loop) runs for hours: by hand only
        ;;
    package)
        cmake --preset package >/dev/null
        cmake --build --preset package
        cmake --preset release >/dev/null # the package checks are tests of build/; they build nothing there
        ctest --preset package "${ctest_args[@]}"
        ;;
    esac
}

results=()
failed=0
ran=0
for step in "${steps[@]}"; do
    echo "== step $step"
    SECONDS=0
    (
        set -e
        run_step "$step"
    )
    status=$?
    minutes=$(printf '%d:%02d' $((SECONDS / 60)) $((SECONDS % 60)))
    case "$status" in
    0)
        result=passed
        ran=1
        ;;
    77) result=skipped ;;
    130) # Ctrl-C: no further step
        results+=("$(printf '%-9s %s' "$step" "interrupted")")
        echo "== steps"
        printf '   %s\n' "${results[@]}"
        exit 130
        ;;
    *)
        result="failed (status $status)"
        failed=1
        ran=1
        ;;
    esac
    echo "== step $step: $result, $minutes"
    results+=("$(printf '%-9s %-20s %s' "$step" "$result" "$minutes")")
done

echo "== steps"
printf '   %s\n' "${results[@]}"
if ((failed)); then
    exit 1
fi
((ran)) || exit 77
exit 0
