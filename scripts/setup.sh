#!/usr/bin/env bash
# Installs what the build needs (Debian 12 and 13: one list), then configures and builds into build/ (the release preset).
# Used by run.sh and test.sh: setup.sh [--target NAME] [extra Debian packages...]
set -euo pipefail
cd "$(dirname "$0")/.."

target=()
if [ "${1:-}" = "--target" ]; then
    target=(--target "$2")
    shift 2
fi

packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-qpa-plugins libgl-dev
    qt6-l10n-tools qt6-translations-l10n
    libgmp-dev libmpfr-dev # the numbers: exact rationals (GMP) and the functions' values (MPFR)
    libcanberra-dev libcanberra-pulse libsndfile1-dev libgtest-dev libbenchmark-dev fonts-dejavu-core
    libwayland-dev libwayland-bin libxkbcommon-dev # the virtual keyboard and pointer of the window-system test
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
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

if [ ! -f build/build.ninja ]; then
    cmake --preset release
fi
cmake --build --preset release "${target[@]}"
