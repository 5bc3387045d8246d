#!/usr/bin/env bash
# Builds and starts the game. Arguments go to the game (see marigold --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default marigold
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && " $* " != *" --headless "* ]]; then
    echo "No display found. Run headless with:  build/default/marigold --headless --frames 600"
    echo "or under a virtual display with:      xvfb-run -a build/default/marigold"
    echo "or let a script play the first minutes headless (screenshots in build/default/screens):"
    echo "  build/default/marigold --headless --seed 1 --script tests/app/scripts/first-minutes.json \\"
    echo '      --script-out build/default/screens/first-minutes --data-dir "$(mktemp -d)"'
    exit 0
fi
exec build/default/marigold "$@"
