#!/usr/bin/env bash
# Applies the tree's one C++ style (.clang-format) to every tracked source, or
# with --check lists the files that differ from it and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "format: ${#files[@]} files in style"
else
  clang-format -i "${files[@]}"
fi
