#!/bin/bash
# How long a scripted run takes to start: a headless run of an empty key
# script, with no screenshot, against starting /bin/true and a C++ hello-world
# linked to the system's shared C++ library (built here with c++), measured
# the same way in the same run. Prints the medians and the ratios.
#
#   measure_startup.sh BUILD_DIR [REPETITIONS]
set -eu
build=${1:?usage: measure_startup.sh BUILD_DIR [REPETITIONS]}
repetitions=${2:-200}
program=$(realpath "$build")/hosts/vanto14
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/empty.keys"
printf '#include <iostream>\nint main() { std::cout << "hello\\n"; }\n' >"$work/hello.cpp"
${CXX:-c++} -O2 -o "$work/hello" "$work/hello.cpp"
cd "$work"  # the run may look for a saved game in the current folder

# Median wall time of one start of "$@", in microseconds. The two commands
# take turns round by round, so a change in the machine's load hits both.
declare -a program_times true_times hello_times
time_once() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}
for ((i = 0; i < 20; i++)); do  # warm the caches
  "$program" --headless --keys empty.keys >/dev/null
  /bin/true
  ./hello >/dev/null
done
for ((i = 0; i < repetitions; i++)); do
  program_times+=("$(time_once "$program" --headless --keys empty.keys)")
  true_times+=("$(time_once /bin/true)")
  hello_times+=("$(time_once ./hello)")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
program_us=$(median "${program_times[@]}")
true_us=$(median "${true_times[@]}")
hello_us=$(median "${hello_times[@]}")
awk -v p="$program_us" -v t="$true_us" -v h="$hello_us" -v n="$repetitions" 'BEGIN {
  printf "headless run, empty script: %.2f ms (median of %d)\n", p / 1000, n
  printf "/bin/true:                  %.2f ms (median of %d)\n", t / 1000, n
  printf "C++ hello-world:            %.2f ms (median of %d)\n", h / 1000, n
  printf "ratio to /bin/true:         %.2f\n", p / t
  printf "ratio to the hello-world:   %.2f\n", p / h
}'
