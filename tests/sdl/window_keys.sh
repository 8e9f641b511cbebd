#!/bin/bash
# The game in a real window with real X key events: the title, a key, letters
# and arrows, the keypad with Num Lock off and on, Caps Lock, the solution on
# "\" and "/", Esc, N and the closing notice. At each point the window, scaled
# back, must equal the headless host's screenshot after the same keys.
#
#   window_keys.sh VANTO14 [XCLOSE]
# The window opens at 5x: there both the 640x480 screens and the 640x400 text
# mode (shown at 4:3, 5x across and 6x down) are whole multiples.
set -u
program=$1
source "$(dirname "$0")/../../tools/xvfb_session.sh"

xvfb_scratch
mkdir -p "$work/window"

start_xvfb 3200 2400 || exit 1
start_game "$work/window" "$program" --scale 5 || exit 1

# Checkpoints: a name, the X keys that lead to it, and the same keys as
# headless tokens; "alt:A,B" holds Alt over the keys A and B. Keys under a
# lock are given as keycodes of Xvfb's standard keymap (77 Num Lock, 66 Caps
# Lock, 79..90 the keypad, 114 Right, 51 backslash, 61 slash, 65 space, 57 n):
# given keysyms, xdotool presses the locks itself to reach them, and the game
# would see those presses too.
checkpoints=(
  "title||"
  "play|x|x"
  "letters-and-arrows|h Right e Right l Down l Left o Up Up|h Right e Right l Down l Left o Up Up"
  "keypad-num-lock-off|85 88 83 83 80|KP6 KP2 KP4 KP4 KP8"
  "keypad-num-lock-on|77 85 88 83|NumLock KP6 KP2 KP4"
  "num-lock-off-again|77 85|NumLock KP6"
  "caps-lock-and-shift|66 24 114 shift+25|CapsLock q Right W"
  "alt-code|114 alt:85,84|Right Alt+65"
  "solution-on-backslash|51|\\"
  "back-to-play|65|Space"
  "solution-on-slash|61|/"
  "back-again|56|b"
  "esc|Escape|Esc"
  "closing-notice|57|n"
)

failures=0
tokens=""
for entry in "${checkpoints[@]}"; do
  IFS='|' read -r name xkeys headlessKeys <<<"$entry"
  tokens="$tokens $headlessKeys"
  expected="$work/$name-expected.png"
  headless_screenshot "$work/headless-$name" "$tokens" "$expected" "$program" >/dev/null
  for key in $xkeys; do
    case $key in
      alt:*)
        xdotool keydown Alt_L
        # shellcheck disable=SC2046
        press $(tr ',' ' ' <<<"${key#alt:}")
        xdotool keyup Alt_L
        ;;
      *) press "$key" ;;
    esac
  done
  check_checkpoint "$name" "$expected" "$work/$name-actual.png" "$results/$name" || failures=$((failures + 1))
done

# The closing notice stays until a key; then the game ends with exit code 0.
sleep 0.3
if ! kill -0 "$GAME_PID" 2>/dev/null; then
  echo "FAIL the window closed before a key was pressed on the closing notice"
  failures=$((failures + 1))
fi
press space
game_ends_cleanly 10 "a key on the closing notice" || failures=$((failures + 1))
[ -s "$work/window/stderr.txt" ] && { echo "stderr of the game:"; cat "$work/window/stderr.txt"; }
exit $((failures > 0))
