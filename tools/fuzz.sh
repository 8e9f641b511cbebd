#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) in build-fuzz/ and
# runs them all in parallel, then prints the runs and coverage of each.
#
#   bash tools/fuzz.sh MINUTES   a campaign: every target for MINUTES minutes,
#                                growing its corpus in build-fuzz/fuzz/corpus/
#   bash tools/fuzz.sh --check   the test command's step: a fixed number of
#                                inputs per target from the seeds, seed 1
#
# A finding (a crash, a sanitizer report, a failed check, a hang) is saved in
# build-fuzz/fuzz/findings/TARGET/ and makes the script fail; replay it with
# build-fuzz/tests/fuzz/TARGET FILE. FUZZ_BUILD_DIR and FUZZ_JOBS (build
# jobs, default: the cores, at most 8) change the defaults.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage() {
  echo "usage: bash tools/fuzz.sh MINUTES | --check" >&2
  exit 2
}
[ $# -eq 1 ] || usage
mode=campaign
minutes=0
if [ "$1" = "--check" ]; then
  mode=check
elif [[ "$1" =~ ^[0-9]+$ ]] && [ "$1" -gt 0 ]; then
  minutes=$1
else
  usage
fi

# Target, inputs for --check, longest input (the readers' fit the largest
# test puzzle). The check's counts keep the whole step (a fresh build
# included) near three minutes on two cores; long drawing strings are slow to
# draw, and from the first input on (see -len_control below) they may be as
# long as the longest.
targets=(
  "fuzz_saved_game    1000    512"
  "fuzz_drawing       2500   1024"
  "fuzz_key_stream    1000   1024"
  "fuzz_command_line  150000  512"
  "fuzz_read_puz      5000    8192"
  "fuzz_read_ipuz     5000    24576"
  "fuzz_read_jpz      5000    40960"
  "fuzz_read_xd       20000   8192"
  "fuzz_puzzle_record 20000   8192"
)

build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${FUZZ_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTO14_FUZZ=ON \
  -DVANTO14_BUILD_SDL=OFF -DVANTO14_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target vanto14-fuzzers

work=$build/fuzz
mkdir -p "$work/logs"
# The targets' scratch folders go under one base of this run's own, removed
# at the end whatever the targets did (a crashed target cannot clear its own).
scratchBase=/dev/shm
[ -d "$scratchBase" ] && [ -w "$scratchBase" ] || scratchBase=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$scratchBase/vanto14-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export VANTO14_FUZZ_SCRATCH=$scratch
pids=()
for row in "${targets[@]}"; do
  read -r name runs maxLength <<<"$row"
  seeds=$root/tests/fuzz/corpus/$name
  findings=$work/findings/$name
  mkdir -p "$findings"
  # -len_control=0: inputs up to the longest are tried from the start, not
  # only after a long run without new coverage.
  options=(-print_final_stats=1 -max_len="$maxLength" -len_control=0 -timeout=30 -artifact_prefix="$findings/")
  [ -f "$root/tests/fuzz/$name.dict" ] && options+=(-dict="$root/tests/fuzz/$name.dict")
  if [[ "$name" == fuzz_read_* ]]; then
    # The format readers are seeded with the test puzzles of their format,
    # the good copies and the damaged ones.
    seeds=$work/seeds/$name
    rm -rf "$seeds" && mkdir -p "$seeds"
    cp "$root"/tests/data/puzzles/*."${name#fuzz_read_}" "$root"/tests/data/puzzles/damaged/*."${name#fuzz_read_}" "$seeds"/
  fi
  if [ "$mode" = check ]; then
    # A fresh copy of the seeds: libFuzzer adds what it finds to the first folder.
    corpus=$work/check-corpus/$name
    rm -rf "$corpus" && mkdir -p "$corpus" && cp "$seeds"/* "$corpus"/
    options+=(-runs="$runs" -seed=1 "$corpus")
  else
    corpus=$work/corpus/$name
    mkdir -p "$corpus"
    options+=(-max_total_time=$((minutes * 60)) "$corpus" "$seeds")
  fi
  "$build/tests/fuzz/$name" "${options[@]}" >"$work/logs/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
printf '%-18s %12s %10s %8s %8s %8s  %s\n' target runs exec/s cov ft corpus result
for i in "${!targets[@]}"; do
  read -r name _ _ <<<"${targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  log=$work/logs/$name.log
  stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
  last=$(grep -E '^#[0-9]+' "$log" | grep ' cov: ' | tail -1 || true)
  field() { sed -n "s/.* $1: \([0-9][0-9]*\).*/\1/p" <<<"$last"; }
  result=ok
  if [ "$status" -ne 0 ]; then
    result="FINDING (exit $status): see $log and $work/findings/$name/"
    failed=1
  fi
  printf '%-18s %12s %10s %8s %8s %8s  %s\n' "$name" "$(stat number_of_executed_units)" \
    "$(stat average_exec_per_sec)" "$(field cov)" "$(field ft)" "$(field corp)" "$result"
done
exit "$failed"
