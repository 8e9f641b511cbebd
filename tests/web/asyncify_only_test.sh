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
Keys::next\28int\29
__original_main
helper.1
play\28\29
run\28\29
LIST

# The link fails when Asyncify left one of them out, and passes the link's
# own failure on.
advice() { for f in "$@"; do echo "[asyncify] $f's state is set based on the only-list to 1"; done; }
python3 "$script" link "$out/expected.txt" bash -c "$(declare -f advice); advice 'Keys::next\\28int\\29' __original_main helper.1 'play\\28\\29' 'run\\28\\29'"
if python3 "$script" link "$out/expected.txt" bash -c "$(declare -f advice); advice __original_main" 2>"$out/err"; then
  echo "a link that left functions out passed" >&2
  exit 1
fi
grep -q "left 4 functions" "$out/err"
if python3 "$script" link "$out/expected.txt" false 2>/dev/null; then
  echo "a failed link passed" >&2
  exit 1
fi
echo "asyncify list: ok"
