#!/bin/bash
# Clicks in a real window: a click on the title starts play; a click on each
# square of a table moves the cursor there, and the window must then equal
# the headless host's screenshot after the arrow keys that reach that square;
# clicks on a black square, on the frame and on the cursor's own square change
# nothing; at the save prompt a click answers nothing, and N still does.
#
#   window_clicks.sh VANTO14
# The window opens at 5x, so frame pixel (x, y) is the block from window
# point (5x, 5y); each click goes to the middle of its block.
set -u
program=$1
source "$(dirname "$0")/../../tools/xvfb_session.sh"

xvfb_scratch
mkdir -p "$work/window"

start_xvfb 3200 2400 || exit 1
start_game "$work/window" "$program" --scale 5 || exit 1

click() {
  xdotool mousemove --window "$GAME_WINDOW" $((5 * $1 + 2)) $((5 * $2 + 2)) click 1
  sleep 0.05
}

# A name, the frame pixel clicked, and the headless keys that do the same from
# where the cursor was ("-" for none: the click changes nothing).
checkpoints=(
  "title-click|320 240|x"
  "a-letter|key h|h"
  "between-black-squares|167 167|Down Down Down Down Right"
  "the-last-square|263 335|Right Up Up Up Up Up"
  "the-first-of-row-8|23 230|Right Right Up Up Up Left Left Left"
  "the-last-of-row-1|263 83|Right Right Right Down Left Down Down Left Down"
  "black-above-and-below|119 209|Right Down Down Down Right Down"
  "a-black-square|23 35|-"
  "the-frame|12 200|-"
  "the-cursor-square-again|119 209|-"
  "esc|key Escape|Esc"
  "a-click-at-the-save-prompt|119 209|-"
  "closing-notice|key n|n"
)

failures=0
tokens=""
for entry in "${checkpoints[@]}"; do
  IFS='|' read -r name where headlessKeys <<<"$entry"
  [ "$headlessKeys" != "-" ] && tokens="$tokens $headlessKeys"
  expected="$work/$name-expected.png"
  headless_screenshot "$work/headless-$name" "$tokens" "$expected" "$program" >/dev/null
  # shellcheck disable=SC2086
  case $where in
    key\ *) press ${where#key } ;;
    *) click $where ;;
  esac
  check_checkpoint "$name" "$expected" "$work/$name-actual.png" "$results/$name" || failures=$((failures + 1))
done

# A click on the closing notice ends the run as a key does.
click 320 200
game_ends_cleanly 10 "a click on the closing notice" || failures=$((failures + 1))
[ -s "$work/window/stderr.txt" ] && { echo "stderr of the game:"; cat "$work/window/stderr.txt"; }
exit $((failures > 0))
