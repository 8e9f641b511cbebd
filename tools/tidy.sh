#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy's focused checks) over the program's sources and
# its tests, and fails on any warning. Uses its own build folder for the
# compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TIDY_BUILD_DIR:-build-tidy}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" --target vanto_font >/dev/null  # the generated font table is compiled too
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Left out: tests/rules/, whose sources are meant not to compile, and the C
# shim of the killed-saves test, which defines libc's own functions under
# libc's names (its parameters cannot match glibc's reserved ones).
files="^(?!.*/tests/(rules/|hosts/killed_saves/slow_write\.c)).*$(pwd)/(platform|puzzle|formats|art|flow|hosts|tools|bench|tests)/"
run-clang-tidy -p "$build" -j "${JOBS:-$(nproc)}" -quiet "$files" >"$log" 2>&1 || true
warnings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E ': (warning|error):' | sort -u || true)
if [ -n "$warnings" ]; then
  echo "$warnings"
  echo "tidy: $(echo "$warnings" | wc -l) warnings"
  exit 1
fi
echo "tidy: no warnings"
