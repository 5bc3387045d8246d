#!/usr/bin/env bash
# Configures and builds one preset (default when none is named): scripts/build.sh [preset] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
shift || true
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
if [[ $# -gt 0 ]]; then
    cmake --build --preset "$preset" --target "$@"
else
    cmake --build --preset "$preset"
fi
