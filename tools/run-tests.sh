#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test (unit tests, scenario
# scripts through the real executable, and the window checks under a virtual display).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset debug
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake --build --preset debug -j "$jobs"

export SDL_AUDIODRIVER=dummy
# Window tests draw offscreen through Mesa; no X server is needed.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
ctest --preset debug -j "$jobs" --timeout 600
