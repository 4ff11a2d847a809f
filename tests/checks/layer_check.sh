#!/usr/bin/env bash
# The folders are the layers, and includes point only downwards:
#   app/ -> calculator/, windows/ -> shell/ -> core/
# core/ is plain C++: no Qt, no libcanberra, nothing from a folder above it. shell/ knows nothing of the
# windows or the start-up; the windows know nothing of the start-up.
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
forbid calculator 'app/' 'the start-up'
forbid windows 'app/' 'the start-up'

if ((failed)); then
    exit 1
fi
echo "core: $(find core -name '*.cpp' -o -name '*.h' | wc -l) files with no Qt; includes point only downwards"
