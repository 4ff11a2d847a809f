#!/usr/bin/env bash
# Every C++ file of the project is formatted as .clang-format says (Debian 12's clang-format 14):
#   format_check.sh SOURCE_DIR
# On a failure, `clang-format -i FILE...` formats the files it names.
set -euo pipefail
cd "${1:?usage: format_check.sh SOURCE_DIR}"

# The project's formatting is clang-format 14's reading of .clang-format: a later clang-format (Debian
# 13 has 19) lays out some lines otherwise. Where 14 is missing the check says so and is skipped; the
# test command runs it on Debian 12.
format=$(command -v clang-format-14 || true)
if [ -z "$format" ]; then
    if command -v clang-format >/dev/null; then
        echo "SKIP: the formatting is checked with clang-format 14; here is $(clang-format --version)"
        exit 77
    fi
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
