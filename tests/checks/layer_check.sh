#!/usr/bin/env bash
# The folders are the layers, and includes point only downwards:
#   app/ -> calculator/, windows/ -> forms/ -> errorbox/ -> platform/ -> core/
#   app/ -> cues/ -> core/
# core/ is plain C++: no Qt, no libcanberra, nothing from a folder above it. platform/ (the window system
# and the workarounds of Qt's faults) knows nothing of the error box, the forms or the cues; errorbox/
# nothing of the forms; forms/ nothing of the windows or the cues, which the start-up hands the windows
# through the core's cue sink. The cue library (cues/ but its loader) is plain C++ on libcanberra: no Qt.
# Nothing below the windows knows the windows or the start-up; the windows know nothing of the start-up
# nor of each other (the main window and the other three are side by side: what one needs of another,
# app/ hands it). A window's generated ui_*.h is its own folder's: the main window's ui_Unit1.h is
# included only in calculator/, the other windows' only in windows/.
#   layer_check.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: layer_check.sh SOURCE_DIR}"

failed=0
# forbid FOLDER PATTERN WHAT: no include line of a C++ file in FOLDER matches PATTERN
forbid() {
    local found
    if found=$(grep -n -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($2)" -r "$1" --include='*.h' --include='*.cpp'); then
        echo "FAIL: $1 includes $3:"
        echo "$found"
        failed=1
    fi
}

above_core='cues/|platform/|errorbox/|forms/|calculator/|windows/|app/'
forbid core "Q[A-Za-z]*[>.]|Qt[A-Za-z]*/|canberra|ui_|${above_core}" 'Qt, libcanberra or a higher layer'
forbid platform 'ui_|cues/|errorbox/|forms/|calculator/|windows/|app/' 'the cues, the error box, the forms, a window or the start-up'
forbid errorbox 'ui_|cues/|forms/|calculator/|windows/|app/' 'the cues, the forms, a window or the start-up'
forbid forms 'ui_|cues/|calculator/|windows/|app/' 'the cues, a window or the start-up'
forbid cues 'ui_|platform/|errorbox/|forms/|calculator/|windows/|app/' 'the Qt layers, a window or the start-up'
# The cue library alone, without its loader: no Qt.
if found=$(grep -n -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](Q[A-Za-z]*[>.]|Qt[A-Za-z]*/)" \
    cues/CuePlayer.h cues/CuePlayer.cpp cues/CueWave.h cues/CueWave.cpp cues/CueLibrary.cpp); then
    echo "FAIL: the cue library includes Qt:"
    echo "$found"
    failed=1
fi
forbid calculator 'app/|windows/|ui_Unit[234]\.h' 'the start-up or another window'
forbid windows 'app/|calculator/|ui_Unit1\.h' 'the start-up or the main window'
forbid app 'ui_' "a window's generated description"
forbid tests 'ui_' "a window's generated description (a test finds the controls by name: support/GuiFixture.h)"
forbid bench 'ui_' "a window's generated description (a benchmark finds the controls by name)"

if ((failed)); then
    exit 1
fi
echo "core: $(find core -name '*.cpp' -o -name '*.h' | wc -l) files with no Qt; includes point only downwards"
echo "calculator/, windows/: neither includes the other, nor the start-up"
