#!/usr/bin/env bash
# Installs what the build needs (Debian 12 and 13: one list), then configures and builds into build/ (the
# release preset). Used by run.sh and test.sh:
#
#   scripts/setup.sh [--target NAME]... [--no-build] [extra Debian packages...]
#
# --target NAME  builds that target alone (and what it needs); may be repeated. Without it, the release
#                build preset: the program, the tests, the benchmarks and the screenshot renderer.
# --no-build     installs the packages and stops: the steps of scripts/test.sh configure and build
#                their own trees.
# The options and the package names may come in any order.
#
# The tree is configured on every run (cmake --preset release, a second or two on a configured tree),
# so that a changed preset in CMakePresets.json reaches a build/ that exists already.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=()
build=1
extra=()
while (($# > 0)); do
    case "$1" in
    --target)
        if [ -z "${2:-}" ]; then
            echo "setup.sh: --target needs a target name" >&2
            exit 2
        fi
        targets+=(--target "$2")
        shift 2
        ;;
    --no-build)
        build=0
        shift
        ;;
    -*)
        echo "setup.sh: no such option: $1 (--target NAME, --no-build)" >&2
        exit 2
        ;;
    *)
        extra+=("$1")
        shift
        ;;
    esac
done

packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-qpa-plugins libgl-dev
    qt6-l10n-tools qt6-translations-l10n
    libgmp-dev libmpfr-dev # the numbers: exact rationals (GMP) and the functions' values (MPFR)
    libcanberra-dev libcanberra-pulse libsndfile1-dev libgtest-dev libbenchmark-dev fonts-dejavu-core
    libwayland-dev libwayland-bin libxkbcommon-dev # the virtual keyboard and pointer of the window-system test
    "${extra[@]}"
)

# One question to dpkg for the whole list; a package it does not know at all is missing too.
declare -A installed=()
while read -r package state; do
    [ "$state" != "install ok installed" ] || installed[${package%%:*}]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    [ -n "${installed[$package]:-}" ] || missing+=("$package")
done

if ((${#missing[@]})); then
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "These Debian packages are missing. Install them, then run this command again:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
fi

((build)) || exit 0
cmake --preset release >/dev/null
cmake --build --preset release "${targets[@]}"
