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

busy=()
stop_busy() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap stop_busy EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
cores=$(nproc)
for _ in $(seq "$cores"); do
    (while :; do :; done) &
    busy+=($!)
done
echo "== $cores busy loops, $runs runs of the suite in $build with ctest -j$jobs"

logs=$build/stress
mkdir -p "$logs"
for run in $(seq "$runs"); do
    log=$logs/run-$run.log
    started=$SECONDS
    if ctest --test-dir "$build" -j "$jobs" --output-on-failure >"$log" 2>&1; then
        echo "run $run of $runs: passed ($((SECONDS - started)) s, $(grep -o '[0-9]* tests passed' "$log" | head -n 1 || true))"
        continue
    fi
    echo "run $run of $runs FAILED; its output is in $log. The tests that failed:"
    sed -n '/The following tests FAILED:/,$p' "$log" | sed 1d | grep -v '^Errors while running CTest' || tail -n 20 "$log"
    exit 1
done
echo "$runs of $runs runs passed"
