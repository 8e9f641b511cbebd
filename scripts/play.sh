#!/usr/bin/env bash
# Builds vanto14 and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target vanto14
exec ./build/hosts/vanto14 "$@"
