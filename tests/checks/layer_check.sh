#!/usr/bin/env bash
# The folders are the layers, and includes point only downwards:
#   app/ -> calculator/, windows/ -> shell/ -> core/
# core/ is plain C++: no Qt, no libcanberra, nothing from a folder above it. shell/ knows nothing of the
# windows or the start-up; the windows know nothing of the start-up nor of each other (the main window
# and the other three are side by side: what one needs of another, app/ hands it). A window's generated
# ui_*.h is its own folder's: the main window's ui_Unit1.h is included only in calculator/, the other
# windows' only in windows/.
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

forbid core 'Q[A-Za-z]*[>.]|Qt[A-Za-z]*/|canberra|ui_|shell/|calculator/|windows/|app/' 'Qt, libcanberra or a higher layer'
forbid shell 'ui_|calculator/|windows/|app/' 'a window or the start-up'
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
