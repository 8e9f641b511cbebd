#!/bin/bash
# The window within the player's session. SIGTERM, SIGHUP and SIGINT end the
# run within a second with exit code 0: during play and at the save prompt the
# game is saved byte for byte as Y saves it; on the title, at the
# Continue/Renew prompt and on the closing notice the saved game is left as it
# was. Also: the title window managers read, Ctrl+F5 with standard error a
# pipe nobody reads, --save-dir, and a --scale too big for the desktop.
#
#   window_session.sh VANTO14
set -u
program=$1
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"
source "$(dirname "$0")/../../tools/xvfb_session.sh"
source "$(dirname "$0")/session_checks.sh"

xvfb_scratch
title="vanto14 - Puzzle #14 crossword"

start_xvfb 1280 1024 || exit 1

# 1. Each signal, during play and on the title.
for signal in TERM HUP INT; do
  name=play-$signal
  begin "$name" || exit 1
  press x k Right e
  if check "$name" "x k Right e" && signal_ends "$name" "$signal"; then
    saved_as "$name" "$work/$name/vanto14.sav" "x k Right e Esc y"
    grep -q "the game was saved to vanto14.sav" "$work/$name/stderr.txt" ||
      fail "$name: standard error does not say where the game went: $(cat "$work/$name/stderr.txt")"
  fi
  name=title-$signal
  begin "$name" || exit 1
  if check "$name" "" && signal_ends "$name" "$signal"; then
    [ -e "$work/$name/vanto14.sav" ] && fail "$name: a file was written"
    [ -s "$work/$name/stderr.txt" ] && fail "$name: something on standard error: $(cat "$work/$name/stderr.txt")"
    echo "ok   $name: ended, nothing saved"
  fi
done

# 2. The other stages, with SIGTERM: the save prompt saves; the Continue/Renew
# prompt and the closing notice keep the file as it was.
begin save-prompt || exit 1
press x k Escape
check save-prompt "x k Esc" && signal_ends save-prompt TERM &&
  saved_as save-prompt "$work/save-prompt/vanto14.sav" "x k Esc y"

mkdir -p "$work/continue-prompt" "$work/headless-continue-prompt"
headless_screenshot "$work/earlier" "m a Esc y" "$work/earlier.png" "$program" >/dev/null
cp "$work/earlier/vanto14.sav" "$work/continue-prompt/"
cp "$work/earlier/vanto14.sav" "$work/headless-continue-prompt/"
begin continue-prompt || exit 1
press space
if check continue-prompt "Space" && signal_ends continue-prompt TERM; then
  cmp -s "$work/continue-prompt/vanto14.sav" "$work/earlier/vanto14.sav" &&
    echo "ok   continue-prompt: the saved game is as it was" ||
    fail "continue-prompt: the saved game changed"
fi

begin closing-notice || exit 1
press space
check closing-notice-play "Space"
press Escape y
sleep 1 # the text mode is no whole multiple at 1x, so there is no screen to compare
if signal_ends closing-notice TERM; then
  saved_as closing-notice "$work/closing-notice/vanto14.sav" "Space Esc y"  # by Y, not again by the signal
  [ "$(grep -c saved "$work/closing-notice/stderr.txt")" -eq 0 ] || fail "closing-notice: the signal saved again"
fi

# 3. The title as window managers read it: the same text in both properties.
begin names || exit 1
for property in _NET_WM_NAME WM_NAME; do
  value=$(xprop -id "$GAME_WINDOW" "$property" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
  [ "$value" = "$title" ] && echo "ok   $property is \"$title\"" || fail "$property is \"$value\""
done
kill -TERM "$GAME_PID"
wait_for_game_end 5

# 4. Ctrl+F5 with standard error a pipe whose reader has gone: the game goes
# on; the screenshot and the saved game go to --save-dir, nowhere else.
folder=$work/pipe
mkdir -p "$folder"
mkfifo "$folder/stderr"
(exec sleep 0.5 <"$folder/stderr") &
reader=$!
# (No leak check, as for start_game's runs.)
(cd "$folder" && HOME="$folder" LSAN_OPTIONS="detect_leaks=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  exec "$program" --scale 1 --save-dir kept >/dev/null 2>"$folder/stderr") &
GAME_PID=$!
wait "$reader"
await_game_window || { fail "pipe: no window"; exit 1; }
press x ctrl+F5 k
if check pipe "x k" && kill -0 "$GAME_PID" 2>/dev/null; then
  echo "ok   pipe: the game goes on after Ctrl+F5"
  [ -f "$folder/kept/vanto14-0001.png" ] || fail "pipe: no screenshot in the save folder"
fi
press Escape y space
wait_for_game_end 10 || fail "pipe: the game did not end with exit code 0"
saved_as pipe "$folder/kept/vanto14.sav" "x k Esc y"
leftover=$(cd "$folder" && ls | grep -v -x -e stderr -e kept -e stdout.txt)
[ -z "$leftover" ] || fail "pipe: files outside the save folder: $leftover"

# 5. A --scale too big for the 1280x1024 desktop becomes the largest that fits.
mkdir -p "$work/scale"
start_game "$work/scale" "$program" --scale 4 || exit 1
geometry=$(xdotool getwindowgeometry "$GAME_WINDOW" | grep -o '[0-9]*x[0-9]*$')
[ "$geometry" = "1280x960" ] && echo "ok   --scale 4 became 2" || fail "--scale 4 opened at $geometry, not 1280x960"
grep -q -- "--scale 4 does not fit the desktop (1280x1024); using --scale 2" "$work/scale/stderr.txt" ||
  fail "no word of the reduced scale: $(cat "$work/scale/stderr.txt")"
kill -TERM "$GAME_PID"
wait_for_game_end 5

exit $((failures > 0))
