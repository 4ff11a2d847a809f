#!/usr/bin/env bash
# Renders each of the four windows to a PNG under a virtual X display: scripts/screenshots.sh [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build/screenshots}"
scripts/setup.sh xvfb xauth >/dev/null
xvfb-run -a -s "-screen 0 1280x800x24" build/tests/window-shots "$folder" 2>/dev/null
