#!/usr/bin/env bash
# The functions the page's Asyncify list holds for a small module: those that
# can reach a call that waits, directly or through the table by signature,
# and no other (Keys::count shares the waiting signature but cannot wait;
# show calls through the table only what cannot wait).
set -euo pipefail
script=$1
fixtures=$(dirname "$0")/asyncify
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 "$script" list "$fixtures/waits.wat" "$out/only.txt" "$out/expected.txt" "$fixtures/waits.cpp"
diff -u - "$out/only.txt" <<'LIST'
Keys::next(int)
__original_main
helper*1
play()
run()
LIST
diff -u - "$out/expected.txt" <<'LIST'
0 Keys::count\28int\29
1 Keys::next\28int\29
0 Shown::tell\28int\29
1 __original_main
1 helper.1
1 play\28\29
1 run\28\29
0 show\28\29
LIST

# The link fails when Asyncify left one of them out, when the module holds a
# function the probe had not (Emscripten's own helpers aside), and passes the
# link's own failure on.
advice() {
  local state=$1
  shift
  for f in "$@"; do echo "[asyncify] $f's state is set based on the only-list to $state"; done
}
link() { python3 "$script" link "$out/expected.txt" bash -c "$(declare -f advice); $1" 2>"$out/err"; }
waiting="'Keys::next\\28int\\29' __original_main helper.1 'play\\28\\29' 'run\\28\\29'"
others="'Keys::count\\28int\\29' 'Shown::tell\\28int\\29' 'show\\28\\29' dynCall_vi stackSave"
link "advice 1 $waiting; advice 0 $others"
if link "advice 1 __original_main; advice 0 $others"; then
  echo "a link that left functions out passed" >&2
  exit 1
fi
grep -q "left 4 functions" "$out/err"
if link "advice 1 $waiting; advice 0 $others 'merged\\28\\29'"; then
  echo "a link with a function the probe lacked passed" >&2
  exit 1
fi
grep -q "functions the probe did not" "$out/err"
if python3 "$script" link "$out/expected.txt" false 2>/dev/null; then
  echo "a failed link passed" >&2
  exit 1
fi
echo "asyncify list: ok"
