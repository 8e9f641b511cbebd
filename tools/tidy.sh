#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy's focused checks) over the program's sources and
# fails on any warning. Uses its own build folder for the compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TIDY_BUILD_DIR:-build-tidy}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" --target vanto_font >/dev/null  # the generated font table is compiled too
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$(pwd)/(platform|puzzle|art|flow|hosts|tools|bench)/" >"$log" 2>&1 || true
warnings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E ': (warning|error):' | sort -u || true)
if [ -n "$warnings" ]; then
  echo "$warnings"
  echo "tidy: $(echo "$warnings" | wc -l) warnings"
  exit 1
fi
echo "tidy: no warnings"
