#!/usr/bin/env bash
# Builds one preset (default when none is named) and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/build.sh "$preset"
ctest --preset "$preset"
