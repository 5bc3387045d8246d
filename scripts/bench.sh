#!/usr/bin/env bash
# Builds the benchmark programs (optimised) and runs them all, or those named: scripts/bench.sh [bench_json ...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default
programs=("$@")
if [[ ${#programs[@]} -eq 0 ]]; then
    mapfile -t programs < <(find build/default/bench -maxdepth 1 -type f -executable -name 'bench_*' -printf '%f\n' | sort)
fi
for p in "${programs[@]}"; do
    echo "== $p"
    "build/default/bench/$p"
done
