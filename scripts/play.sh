#!/usr/bin/env bash
# Builds vanto14 without its tests (so no test tool is needed) and starts the
# game in a window; any arguments go to the game. VANTO14_BUILD_DIR picks
# another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VANTO14_BUILD_DIR:-build}
bash scripts/deps.sh game
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" -j"${JOBS:-$(nproc)}"
exec "$build/hosts/vanto14" "$@"
