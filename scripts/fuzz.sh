#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer with the address and undefined-behaviour sanitizers)
# and runs every fuzz target for a short while: scripts/fuzz.sh [seconds per target, default 20].
# Each target starts from the seed files of its input kind kept in tests/fuzz/corpus/ (real saves,
# options files, gzip streams, JSON documents and texts; see the README there) and adds what it
# finds to a fresh temporary folder. A crash or a sanitizer report stops the script with an error;
# the failing input and the log stay in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
# Only the fuzz targets and the libraries they link are built, not the game.
targets=()
for source in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
bash scripts/build.sh fuzz "${targets[@]}"
root=$(pwd)
# The seed folder of a target's input kind.
seeds_of() {
    case "$1" in
    fuzz_json_*) echo json ;;
    fuzz_gzip) echo gzip ;;
    fuzz_save_*) echo save ;;
    fuzz_dictionary_file) echo options ;;
    fuzz_text_codecs) echo text ;;
    *) echo "fuzz: $1 has no seed folder in tests/fuzz/corpus" >&2; return 1 ;;
    esac
}
work=$(mktemp -d "${TMPDIR:-/tmp}/marigold-fuzz-XXXXXX")
for target in "$root"/build/fuzz/tests/fuzz/fuzz_*; do
    [[ -x "$target" ]] || continue
    name=$(basename "$target")
    seeds="$root/tests/fuzz/corpus/$(seeds_of "$name")"
    mkdir -p "$work/$name/corpus"
    if ! (cd "$work/$name" && "$target" -max_total_time="$seconds" -print_final_stats=1 corpus "$seeds" \
        >log.txt 2>&1); then
        tail -n 40 "$work/$name/log.txt"
        echo "fuzz: $name failed; its input and log are in $work/$name" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log.txt")
    coverage=$(grep -o 'cov: [0-9]*' "$work/$name/log.txt" | tail -n 1)
    echo "fuzz: $name ran ${runs:-?} inputs in $seconds s without a finding (${coverage:-cov: ?})"
done
rm -rf "$work"
