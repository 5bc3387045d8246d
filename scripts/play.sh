#!/usr/bin/env bash
# Builds and starts the game. Arguments go to the game (see marigold --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default marigold
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && " $* " != *" --headless "* ]]; then
    echo "No display found. Run headless with:  build/default/marigold --headless --frames 600"
    echo "or under a virtual display with:      xvfb-run -a build/default/marigold"
    exit 0
fi
exec build/default/marigold "$@"
