#!/usr/bin/env bash
# Every C++ file of the project is formatted as .clang-format says (Debian's clang-format 14):
#   format_check.sh SOURCE_DIR
# On a failure, `clang-format -i FILE...` formats the files it names.
set -euo pipefail
cd "${1:?usage: format_check.sh SOURCE_DIR}"

format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
    echo "FAIL: clang-format is missing (Debian package clang-format)"
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')
else
    mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
fi
existing=()
for file in "${files[@]}"; do
    [ -f "$file" ] && existing+=("$file")
done
files=("${existing[@]}")

# One run over every file; only when it finds something is each file asked on its own, to name them.
unformatted=()
if ! "$format" --dry-run --Werror "${files[@]}" >/dev/null 2>&1; then
    for file in "${files[@]}"; do
        if ! "$format" --dry-run --Werror "$file" >/dev/null 2>&1; then
            unformatted+=("$file")
        fi
    done
    ((${#unformatted[@]})) || unformatted=("(clang-format failed on the whole list)")
fi
if ((${#unformatted[@]})); then
    echo "FAIL: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format; to format them:"
    echo "  clang-format -i ${unformatted[*]}"
    exit 1
fi
echo "${#files[@]} C++ files formatted as .clang-format says"
