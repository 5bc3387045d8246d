#!/usr/bin/env bash
# Builds one preset (default when none is named) and runs its tests through ctest:
#   scripts/test.sh [preset] [test program...]
# With test programs named (engine_tests, plugins_tests, ...), only those are built and run.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
shift || true
bash scripts/build.sh "$preset" "$@"
# One test process a core, and never fewer than the preset's eight at a time.
jobs=$(nproc)
(( jobs < 8 )) && jobs=8
if [[ $# -gt 0 ]]; then
    labels=$(IFS='|'; echo "$*")
    ctest --preset "$preset" -j "$jobs" -L "^(${labels})\$"
else
    ctest --preset "$preset" -j "$jobs"
fi
