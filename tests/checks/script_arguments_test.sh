#!/usr/bin/env bash
# The arguments of the test command's scripts and the steps they report skipped, run for real where
# that builds and installs nothing: an unknown step or option stops before anything runs, with status 2
# and its name; --step is read anywhere among the arguments and in both forms; a Debian root step run
# as another user than root ends as a skipped test does (status 77, its reason, and "skipped" in the
# summary of the steps).
#
#   script_arguments_test.sh SOURCE_DIR
#
# Run as root, the cases that need another user run as nobody. Skipped (77) where that user cannot
# read the checkout, or where the packages of the test command are not all installed.
set -uo pipefail
source_dir=$(cd "$1" && pwd)
failures=0

# As a user who is not root: nobody when run as root.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    if ! "${as_user[@]}" test -x "$source_dir/scripts/test.sh"; then
        echo "SKIP: the user nobody cannot run $source_dir/scripts/test.sh"
        exit 77
    fi
fi

# check NAME STATUS LINES... -- COMMAND...: COMMAND ends with STATUS and prints each line (a regular
# expression, matched against whole lines), in that order.
check() {
    local name=$1 expected=$2 output status
    shift 2
    local lines=()
    while [ "$1" != -- ]; do
        lines+=("$1")
        shift
    done
    shift
    output=$(cd "$source_dir" && env -u LORVEN_ROOT_STEP -u LORVEN_DEBIAN13_STEP "$@" 2>&1 </dev/null)
    status=$?
    if grep -q '^These Debian packages are missing' <<<"$output"; then
        echo "SKIP: the packages of the test command are not all installed:"
        echo "$output"
        exit 77
    fi
    local rest=$output line found
    for line in "${lines[@]}"; do
        # What follows the first line that matches, so that the lines are found in their order.
        found=$(grep -n -m 1 -x -E -- "$line" <<<"$rest" | cut -d: -f1)
        if [ -z "$found" ]; then
            echo "FAIL $name: no line '$line' (in its order); status $status, the output:"
            echo "$output"
            failures=$((failures + 1))
            return
        fi
        rest=$(tail -n +"$((found + 1))" <<<"$rest")
    done
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL $name: status $status, not $expected; the output:"
        echo "$output"
        failures=$((failures + 1))
        return
    fi
    echo "ok   $name"
}

test_sh=scripts/test.sh
root_sh=scripts/debian-root.sh
none_ran='(Installing|== step).*' # no line of the set-up or of a step may come before such a stop

# An unknown step stops before the set-up, wherever it stands.
check unknown_step 2 "No such step: 'nosuch' \(.*\)" -- $test_sh --step nosuch
check unknown_step_after_ctest_arguments 2 "No such step: 'bogus' \(.*\)" -- $test_sh -L core --step=bogus --step release
check step_without_name 2 '--step needs a step: .*' -- $test_sh -R main_window --step
output=$(cd "$source_dir" && $test_sh -L core --step release --step nosuch 2>&1)
if grep -qxE "$none_ran" <<<"$output"; then
    echo "FAIL unknown_step_runs_nothing: a step or the set-up ran before the unknown step was found:"
    echo "$output"
    failures=$((failures + 1))
else
    echo "ok   unknown_step_runs_nothing"
fi

# A Debian root step as another user than root: skipped, wherever --step stands and in both forms; the
# summary names each step skipped, in the order given, and the whole ends as a skipped test.
check root_step_skipped_alone 77 \
    'Debian 13 step skipped: .*needs root.*' '== step debian13: skipped, .*' '== steps' ' *debian13 +skipped .*' -- \
    "${as_user[@]}" $test_sh --step debian13
check root_step_skipped_after_ctest_arguments 77 \
    '== step debian13: skipped, .*' ' *debian13 +skipped .*' -- \
    "${as_user[@]}" $test_sh -R main_window -j 2 --step=debian13
check two_root_steps_skipped_in_order 77 \
    'Debian testing step skipped: .*' 'Debian 13 step skipped: .*' '== steps' ' *testing +skipped .*' \
    ' *debian13 +skipped .*' -- \
    "${as_user[@]}" $test_sh -L core --step testing -R x --step debian13

# debian-root.sh itself.
check root_script_unknown_release 2 'Usage: scripts/debian-root.sh debian13\|testing .*' -- $root_sh nosuch
check root_script_unknown_root_step 2 'LORVEN_ROOT_STEP: no such step in the Debian 13 root: bogus .*' -- \
    env LORVEN_ROOT_STEP=bogus $root_sh debian13
check root_script_not_root 77 'Debian testing step skipped: .*needs root.*' -- "${as_user[@]}" $root_sh testing

# setup.sh: an unknown option or a --target without a name stops before anything is installed.
check setup_unknown_option 2 'setup.sh: no such option: --bogus .*' -- scripts/setup.sh --bogus
check setup_target_without_name 2 'setup.sh: --target needs a target name' -- scripts/setup.sh xvfb --target

if ((failures)); then
    echo "$failures case(s) failed"
    exit 1
fi
echo "every case held"
