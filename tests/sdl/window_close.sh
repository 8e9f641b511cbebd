#!/bin/bash
# Closing the window never loses a game: during play a close brings up the
# save prompt as Esc does, and Y then saves; a second close at
# the prompt ends the run without saving; a close in the solution view only
# leaves the view, so the next one still asks; on the title a close ends the
# run at once.
#
#   window_close.sh VANTO14 XCLOSE
# At 5x, where the text mode too is a whole multiple (see window_keys.sh).
set -u
program=$1
xclose=$2
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"
source "$(dirname "$0")/../../tools/xvfb_session.sh"

xvfb_scratch

# check NAME TOKENS: the window equals the headless screen after TOKENS.
check() {
  local name=$1 tokens=$2
  local expected="$work/$name-expected.png"
  headless_screenshot "$work/headless-$name" "$tokens" "$expected" "$program" >/dev/null
  if expect_window "$expected" 15 "$work/$name-actual.png"; then
    echo "ok   $name"
  else
    cp "$expected" "$results/$name-EXPECTED.png"
    cp "$work/$name-actual.png" "$results/$name-ACTUAL.png"
    fail "$name: the window differs from the headless screenshot (see $results/$name-*.png)"
  fi
}

# ended NAME SECONDS: the game has ended with exit code 0.
ended() {
  wait_for_game_end "$2"
  local code=$?
  if [ "$code" -eq 0 ]; then echo "ok   $1: the game ended with exit code 0"; else fail "$1: exit code $code"; fi
}

# The prompt comes from the save code; without it there is nothing to check.
headless_screenshot "$work/probe" "x k Esc" "$work/probe.png" "$program" >/dev/null
if [ "$(png_size "$work/probe.png")" != "640 480" ]; then
  echo "skipped: this build has no save prompt"
  exit 77
fi

start_xvfb 3200 2400 || exit 1

# 1. Close during play: the save prompt; a second close ends without saving.
# Without --scale the window takes the largest multiple that fits: 5x here.
mkdir -p "$work/one"
start_game "$work/one" "$program" || exit 1
geometry=$(xdotool getwindowgeometry "$GAME_WINDOW" | grep -o '[0-9]*x[0-9]*$')
[ "$geometry" = "3200x2400" ] || fail "the window opened at $geometry, not 3200x2400"
xdotool getwindowname "$GAME_WINDOW" | grep -q "Puzzle #14" || fail "the window's title does not name the game"
press x k
check close-during-play-typed "x k"
"$xclose" "$GAME_WINDOW"
check close-during-play-prompt "x k Esc"
"$xclose" "$GAME_WINDOW"
ended "second close at the prompt" 10
[ -e "$work/one/vanto14.sav" ] && fail "the second close saved the game"

# 2. Close during play, then Y: the same file the headless run writes.
mkdir -p "$work/two"
start_game "$work/two" "$program" --scale 5 || exit 1
press x k Right e
check close-typed "x k Right e"
"$xclose" "$GAME_WINDOW"
check close-prompt "x k Right e Esc"
press y
check close-saved-closing-notice "x k Right e Esc y"
press space
ended "key on the closing notice" 10
if ! cmp -s "$work/two/vanto14.sav" "$work/headless-close-saved-closing-notice/vanto14.sav"; then
  fail "Y after a close did not save the game as the headless run did"
else
  echo "ok   Y after a close saved the game"
fi

# 3. A close in the solution view leaves the view; the next close still asks.
mkdir -p "$work/three"
start_game "$work/three" "$program" --scale 5 || exit 1
press x k backslash
check solution-view "x k \\"
"$xclose" "$GAME_WINDOW"
check close-leaves-solution-view "x k \\ Esc"
"$xclose" "$GAME_WINDOW"
check next-close-asks "x k \\ Esc Esc"
press n
check no-saves-closing-notice "x k \\ Esc Esc n"
"$xclose" "$GAME_WINDOW"
ended "close on the closing notice" 10
[ -e "$work/three/vanto14.sav" ] && fail "N saved the game"

# 4. A close on the title ends the run at once, like Esc.
mkdir -p "$work/four"
start_game "$work/four" "$program" --scale 5 || exit 1
check title ""
"$xclose" "$GAME_WINDOW"
ended "close on the title" 10

exit $((failures > 0))
