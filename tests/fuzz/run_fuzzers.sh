#!/bin/bash
# Builds the libFuzzer targets of the core with clang in a build tree of their own and runs each one
# for a bounded time, starting from its seed corpus (tests/fuzz/corpus/<target>/, never written to).
#
#   tests/fuzz/run_fuzzers.sh [seconds per target, default 60] [build dir, default build-fuzz/]
#
# Exits 1 on the first finding (a failed property, a crash, a sanitizer report, a leak, an input that
# takes over 10 s); the input is kept in <build dir>/fuzz-findings/<target>/ and the end of the log is
# printed. Exits 77 (skipped) when clang is not installed. Inputs found on the way are kept in
# <build dir>/fuzz-work/<target>/, so that a later run goes on from them. LORVEN_FUZZ_CXX names
# another clang.
set -euo pipefail

seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${2:-$repo/build-fuzz}
cxx=${LORVEN_FUZZ_CXX:-clang++}

if ! command -v "$cxx" >/dev/null; then
    echo "run_fuzzers.sh: $cxx is not installed; skipped"
    exit 77
fi

# The fuzz preset of CMakePresets.json, in the tree given.
cmake -S "$repo" --preset fuzz -B "$build" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build "$build" --target parse_real_fuzzer parse_integer_fuzzer calculator_fuzzer

# A small quarantine and no fill of new blocks: the calculator target copies display texts of
# thousands of characters at every step, and the default 256 MB quarantine makes every allocation
# touch fresh pages (a third of the speed, and a resident size that keeps growing). Options given in
# ASAN_OPTIONS still win.
export ASAN_OPTIONS="quarantine_size_mb=16:max_malloc_fill_size=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

status=0
for target in parse_real parse_integer calculator; do
    work=$build/fuzz-work/$target
    findings=$build/fuzz-findings/$target
    log=$build/fuzz-$target.log
    mkdir -p "$work" "$findings"
    options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/")
    if [ "$target" = parse_real ]; then
        # Long enough for mantissas of 4933 digits and more, the edge where N stops being a number.
        options+=(-max_len=12000 -dict="$here/parse_real.dict")
    elif [ "$target" = calculator ]; then
        # A hundred commands or so per input; long texts come from the repeated-character command.
        options+=(-max_len=256)
    fi
    echo "== $target: ${seconds} s"
    if "$build/tests/fuzz/${target}_fuzzer" "${options[@]}" "$work" "$here/corpus/$target" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        echo "   no finding: $runs executions, $speed exec/s (log: $log)"
    else
        echo "   FINDING in $target (log: $log, input in $findings/):"
        grep -v '^#' "$log" | tail -n 40
        status=1
        break
    fi
done
exit $status
