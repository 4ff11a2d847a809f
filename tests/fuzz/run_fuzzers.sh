#!/bin/bash
# Builds the libFuzzer targets of the core with clang in a build tree of their own and runs each one
# for a bounded time, starting from its seed corpus (tests/fuzz/corpus/<target>/, never written to).
#
#   tests/fuzz/run_fuzzers.sh [seconds per target, default 60] [build dir, default build-fuzz/]
#
# Runs as many targets at once as there are processors. Exits 1 on a finding (a failed property, a
# crash, a sanitizer report, a leak, an input that takes over 10 s); the input is kept in
# <build dir>/fuzz-findings/<target>/ and the end of the log is printed. Exits 77 (skipped) when clang
# is not installed. Inputs found on the way are kept in <build dir>/fuzz-work/<target>/, so that a later
# run goes on from them. LORVEN_FUZZ_CXX names another clang.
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

# One target per processor at a time (each fuzzer is one process on one processor): on processors
# that nothing else keeps busy, each target gets the same time and does the same work as when they
# ran one after another, and the whole takes less time on the clock.
# LORVEN_FUZZ_JOBS sets another number.
jobs=${LORVEN_FUZZ_JOBS:-$(nproc)}
((jobs >= 1)) || jobs=1

# fuzz_one TARGET: runs it, prints what it found; status 1 on a finding.
fuzz_one() {
    local target=$1
    local work=$build/fuzz-work/$target
    local findings=$build/fuzz-findings/$target
    local log=$build/fuzz-$target.log
    mkdir -p "$work" "$findings"
    local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/")
    if [ "$target" = parse_real ]; then
        # Long enough for mantissas of 4933 digits and more, the edge where N stops being a number.
        options+=(-max_len=12000 -dict="$here/parse_real.dict")
    elif [ "$target" = calculator ]; then
        # A hundred commands or so per input; long texts come from the repeated-character command.
        options+=(-max_len=256)
    fi
    echo "== $target: ${seconds} s"
    if "$build/tests/fuzz/${target}_fuzzer" "${options[@]}" "$work" "$here/corpus/$target" >"$log" 2>&1; then
        local runs speed
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        echo "   no finding: $runs executions, $speed exec/s (log: $log)"
    else
        echo "   FINDING in $target (log: $log, input in $findings/):"
        grep -v '^#' "$log" | tail -n 40
        return 1
    fi
}

targets=(parse_real parse_integer calculator)
rm -f "$build"/fuzz-*.result
echo "${#targets[@]} targets, ${seconds} s each, $jobs at a time"
status=0
running=0
for target in "${targets[@]}"; do
    if ((running >= jobs)); then
        wait -n || status=1
        running=$((running - 1))
    fi
    ((status == 0)) || break # after a finding no further target starts
    fuzz_one "$target" >"$build/fuzz-$target.result" 2>&1 &
    running=$((running + 1))
done
while ((running > 0)); do
    wait -n || status=1
    running=$((running - 1))
done
for target in "${targets[@]}"; do
    [ ! -f "$build/fuzz-$target.result" ] || cat "$build/fuzz-$target.result"
    rm -f "$build/fuzz-$target.result"
done
exit $status
