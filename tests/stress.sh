#!/usr/bin/env bash
# Runs a build's whole ctest suite N times in a row while a busy loop of its
# own keeps each core of the machine busy, to show that no test depends on
# the machine's speed. It stops at the first run that fails and says which
# run it was and which tests failed; the busy loops end with the script,
# however it ends (a trap kills them).
#
#   tests/stress.sh [BUILD_DIR [N]]     (default: build, 10)
#
# ctest runs with -j8 (JOBS=NUMBER for another count). Each run's output is
# kept in BUILD_DIR/stress/run-K.log. Exit status: 0 when every run passed,
# 1 at the first failed run, 2 on a wrong command line.
set -euo pipefail
build=${1:-build}
runs=${2:-10}
jobs=${JOBS:-8}
if [[ ! $runs =~ ^[1-9][0-9]*$ || ! -f $build/CTestTestfile.cmake ]]; then
    echo "usage: tests/stress.sh [BUILD_DIR [N]] (BUILD_DIR holds a configured build, N is a count of runs)" >&2
    exit 2
fi

# The busy loops and the suite's run in progress, ended on exit.
children=()
stop_children() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap stop_children EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
cores=$(nproc)
for _ in $(seq "$cores"); do
    (while :; do :; done) &
    children+=($!)
done
echo "== $cores busy loops, $runs runs of the suite in $build with ctest -j$jobs"

logs=$build/stress
mkdir -p "$logs"
for run in $(seq "$runs"); do
    log=$logs/run-$run.log
    started=$SECONDS
    # In the background, so that a signal ends the script at once, with the suite.
    ctest --test-dir "$build" -j "$jobs" --output-on-failure >"$log" 2>&1 &
    children+=($!)
    if wait "$!"; then
        echo "run $run of $runs: passed, $(sed -n 's/.* out of \([0-9]*\)$/\1 tests/p' "$log") in $((SECONDS - started)) s"
        continue
    fi
    echo "run $run of $runs FAILED; its output is in $log. The tests that failed:"
    sed -n '/The following tests FAILED:/,$p' "$log" | sed 1d | grep -v '^Errors while running CTest' || tail -n 20 "$log"
    exit 1
done
echo "$runs of $runs runs passed"
