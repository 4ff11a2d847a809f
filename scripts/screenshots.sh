#!/usr/bin/env bash
# Renders each of the four windows to PNG files under a virtual X display, at device pixel ratios 1 and 2,
# in each interface language:
#   scripts/screenshots.sh [folder]      (default build/screenshots)
# writes main-window.png, main-window@2x.png, quadratic-window.png, ... in the folder for Russian and in
# a subfolder for each other language (de/main-window.png, pt_BR/...). The pictures are made under
# Russian regional settings (LC_ALL=ru_RU.UTF-8), so the comma button shows ",", and the language is
# chosen with LANGUAGE. SCALES="1 1.5 2" picks other factors, LANGUAGES="ru de" other languages;
# BUILD_DIR=dir takes window-shots from a build of your own instead of building build/.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build/screenshots}"
scales="${SCALES:-1 2}"
languages="${LANGUAGES:-ru en uk de fr es pl pt_BR}"

build="${BUILD_DIR:-build}"
if [ -z "${BUILD_DIR:-}" ]; then
    scripts/setup.sh --target window-shots xvfb xauth locales >/dev/null
fi

locale_name=ru_RU.UTF-8
if ! scripts/locales.sh ru_RU; then
    echo "The pictures use C.UTF-8." >&2
    locale_name=C.UTF-8
fi

for language in $languages; do
    output="$folder"
    [ "$language" = ru ] || output="$folder/$language"
    for scale in $scales; do
        suffix=""
        [ "$scale" = 1 ] || suffix="@${scale}x"
        # A screen of 1280 x 800 logical pixels at every scale, so that the windows stand where they do at 1.
        width=$(awk -v s="$scale" 'BEGIN { printf "%d", 1280 * s }')
        height=$(awk -v s="$scale" 'BEGIN { printf "%d", 800 * s }')
        LANGUAGE="$language" LC_ALL="$locale_name" QT_SCALE_FACTOR="$scale" \
            xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$build/scripts/window-shots/window-shots" "$output" "$suffix" 2>/dev/null
    done
done
