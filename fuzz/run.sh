#!/usr/bin/env bash
# Fuzzes each target for a while, starting from its seed corpus, and fails on
# any finding; the input that broke it is left in the artifacts folder.
#
#   fuzz/run.sh BUILD_DIR [SECONDS]      (default: 60 seconds a target)
#
# BUILD_DIR is configured with clang and -DBUILD_FUZZERS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 seconds=${2:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
artifacts=$build/fuzz-artifacts
mkdir -p "$artifacts"

run() {
    local name=$1; shift
    mkdir -p "$work/$name"
    echo "== fuzz_$name for $seconds s"
    if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$artifacts/$name-" -print_final_stats=1 "$@" \
            "$work/$name" "fuzz/corpus/$name" >"$work/$name.log" 2>&1; then
        tail -n 60 "$work/$name.log"
        echo "fuzz_$name found a fault; its input is in $artifacts"
        return 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$work/$name.log"
}

run source_list -dict=fuzz/source_list.dict
run source_check -dict=fuzz/source_list.dict
run list_fix -dict=fuzz/source_list.dict
run frame_dialogue
run config_file
run language_server -dict=fuzz/language_server.dict
