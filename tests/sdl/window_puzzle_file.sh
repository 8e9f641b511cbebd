#!/bin/bash
# A crossword file played in a real window: `vanto14 FILE` opens it, and at
# each point the window, scaled back, equals the headless host's screenshot of
# the same file after the same keys; the game saved with Y is kept in the
# puzzle's own file, and vanto14.sav is not written. The rebus comes after
# other typing, with the key loop polling and finding no key between Insert
# and its letters, as it does whenever a player types.
#
#   window_puzzle_file.sh VANTO14 [XCLOSE]
set -u
program=$1
puzzle=$(cd "$(dirname "$0")/../data/puzzles" && pwd)/cafe-corners.jpz
source "$(dirname "$0")/../../tools/xvfb_session.sh"

xvfb_scratch
mkdir -p "$work/window"
# The program with the puzzle file after its options, for both hosts.
wrapper=$work/vanto14-with-file
printf '#!/bin/sh\nexec "%s" "$@" "%s"\n' "$program" "$puzzle" >"$wrapper"
chmod +x "$wrapper"

start_xvfb 1920 1440 || exit 1
start_game "$work/window" "$wrapper" --scale 3 || exit 1

checkpoints=(
  "title||"
  "play|x|x"
  "letters-and-arrows|c Right a Down f Left e|c Right a Down f Left e"
  "rebus|Up Right Insert s t a r Return|up right ins s t a r enter"
)
failures=0
tokens=""
for entry in "${checkpoints[@]}"; do
  IFS='|' read -r name xkeys headlessKeys <<<"$entry"
  tokens="$tokens $headlessKeys"
  expected="$work/$name-expected.png"
  headless_screenshot "$work/headless-$name" "$tokens" "$expected" "$wrapper" >/dev/null
  for key in $xkeys; do press "$key"; done
  check_checkpoint "$name" "$expected" "$work/$name-actual.png" "$results/puzzle-$name" || failures=$((failures + 1))
done

press Escape
sleep 0.3
press y
sleep 0.5
press space
game_ends_cleanly 10 "the closing notice" || failures=$((failures + 1))
saved=$(cd "$work/window" && ls ./*.sav 2>/dev/null)  # vanto14.sav would be listed too
if [[ "$saved" =~ ^\./cafe-corners-[0-9a-f]{16}\.sav$ ]] && grep -q '^##C(STAR)\.' "$work/window/$saved"; then
  echo "ok   the game is kept in $saved"
else
  echo "FAIL the saved games are: $saved"
  failures=$((failures + 1))
fi
[ -s "$work/window/stderr.txt" ] && { echo "stderr of the game:"; cat "$work/window/stderr.txt"; }
exit $((failures > 0))
