#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game. Extra arguments go
# to the game (for example --level 3 or --fullscreen).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset release
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake --build --preset release -j "$jobs" --target skyrend
exec ./build/release/skyrend "$@"
