#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer with the address and undefined-behaviour sanitizers)
# and runs every fuzz target for a short while: scripts/fuzz.sh [seconds per target, default 20].
# Each target starts from an empty corpus in a fresh temporary folder. A crash or a sanitizer
# report stops the script with an error; the failing input and the log stay in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
# Only the fuzz targets and the libraries they link are built, not the game.
targets=()
for source in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
bash scripts/build.sh fuzz "${targets[@]}"
root=$(pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/marigold-fuzz-XXXXXX")
for target in "$root"/build/fuzz/tests/fuzz/fuzz_*; do
    [[ -x "$target" ]] || continue
    name=$(basename "$target")
    mkdir -p "$work/$name/corpus"
    if ! (cd "$work/$name" && "$target" -max_total_time="$seconds" -print_final_stats=1 corpus >log.txt 2>&1); then
        tail -n 40 "$work/$name/log.txt"
        echo "fuzz: $name failed; its input and log are in $work/$name" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log.txt")
    echo "fuzz: $name ran ${runs:-?} inputs in $seconds s without a finding"
done
rm -rf "$work"
