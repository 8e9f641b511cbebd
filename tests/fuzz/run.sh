#!/usr/bin/env bash
# Builds the saved-game reader's fuzz target with clang (libFuzzer, ASan, UBSan)
# and runs it for a fixed number of inputs over the seed corpus. For a longer
# run by hand: RUNS=10000000 bash tests/fuzz/run.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
runs="${RUNS:-200000}"
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root" "$here/save_file_fuzz.cpp" "$root/flow/save_file.cpp" -o "$out/save_file_fuzz"
cp -n "$here"/corpus/* "$out/corpus/" 2>/dev/null || true
"$out/save_file_fuzz" -runs="$runs" -max_len=512 -seed=1 "$out/corpus" 2>&1 | grep -E "^(Done|==[0-9]+==ERROR|SUMMARY)"
echo "fuzz: $runs runs of the saved-game reader, no crash or leak"
