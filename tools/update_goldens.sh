#!/usr/bin/env bash
# Rewrites the whole-screen goldens in tests/golden/ whose screens the current
# build draws differently (the others keep their files).
# Run it only when a screen is meant to change, and commit the new goldens on
# their own with the reason.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target vanto_hosts_tests
VANTO14_UPDATE_GOLDENS=1 "$build/tests/vanto_hosts_tests" --gtest_filter='Screens/GoldenScreen.*'
git status --short tests/golden
