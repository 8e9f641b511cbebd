#!/bin/bash
# The window at the edges of the player's session. Losing the X connection
# (the server ends, or a tool kills the window's client) or the window itself
# during play or at the save prompt saves the game as Y saves it, says so and
# ends with exit code 0; on the title it ends as a signal does, with nothing
# written. A game started with standard error closed still ends on SIGTERM.
# Ctrl+F5 names its file in the window's title for a few seconds; in play the
# title ends in the time played, which runs while the window has the focus.
# From a desktop's menu (no terminal) a reason the game cannot start is shown
# in a message box as well as on standard error.
#
#   window_edges.sh VANTO14 XCLOSE
set -u
program=$1
xclose=$2
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"
source "$(dirname "$0")/../../tools/xvfb_session.sh"
source "$(dirname "$0")/session_checks.sh"

xvfb_scratch

# (Each loss on a display of its own, as the server may be killed.)
# The ways to lose the window: the server killed, the client killed by a tool
# (XKillClient), the window destroyed by another client.
lose() {
  case $1 in
    server) kill "$XVFB_PID" && wait "$XVFB_PID" 2>/dev/null; XVFB_PID="" ;;
    client) xdotool windowkill "$GAME_WINDOW" ;;
    window) "$xclose" --destroy "$GAME_WINDOW" ;;
  esac
}

# loss_ends NAME: the game ended within five seconds with exit code 0.
loss_ends() {
  wait_for_game_end 5
  local code=$?
  [ "$code" -eq 0 ] || fail "$1: exit code $code after the loss (124: still running) $(cat "$work/$1/stderr.txt")"
  [ "$code" -eq 0 ]
}

# Losses: NAME  HOW  KEYS TYPED  WHAT Y SAVES (empty: nothing may be written)
while read -r name how keys saved; do
  start_xvfb 1280 1024 || exit 1
  begin "$name" || exit 1
  [ "$keys" = "-" ] && keys=""
  keys=${keys//,/ }
  # shellcheck disable=SC2046  # one xdotool key name a word
  [ -n "$keys" ] && press $(sed 's/\bEsc\b/Escape/g' <<<"$keys")
  check "$name" "$keys" || continue
  lose "$how"
  loss_ends "$name" || continue
  if [ "$saved" = "-" ]; then
    [ -e "$work/$name/vanto14.sav" ] && fail "$name: a file was written"
    [ -s "$work/$name/stderr.txt" ] && fail "$name: something on standard error: $(cat "$work/$name/stderr.txt")"
    echo "ok   $name: ended, nothing saved"
  else
    saved_as "$name" "$work/$name/vanto14.sav" "${saved//,/ }"
    grep -qx "vanto14: the window was lost; the game was saved to vanto14.sav" "$work/$name/stderr.txt" ||
      fail "$name: standard error does not say it: $(cat "$work/$name/stderr.txt")"
  fi
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
done <<'CASES'
server-play        server  x,k,Right,e  x,k,Right,e,Esc,y
server-save-prompt server  x,k,Esc      x,k,Esc,y
server-title       server  -            -
client-play        client  m,a          m,a,Esc,y
window-play        window  m,a          m,a,Esc,y
CASES

start_xvfb 1280 1024 || exit 1

# Standard error closed: the game still ends on SIGTERM, saving the game (the
# X connection must not take descriptor 2, where error lines would go).
name=stderr-closed
mkdir -p "$work/$name"
(cd "$work/$name" && HOME="$work/$name" LSAN_OPTIONS="detect_leaks=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  exec "$program" --scale 1 >"$work/$name/stdout.txt" 2>&-) &
GAME_PID=$!
if ! await_game_window; then
  fail "$name: no window"
else
  press x k
  if check "$name" "x k"; then
    kill -TERM "$GAME_PID"
    wait_for_game_end 5
    code=$?
    [ "$code" -eq 0 ] && saved_as "$name" "$work/$name/vanto14.sav" "x k Esc y" ||
      fail "$name: SIGTERM gave exit code $code (124: still running after five seconds)"
  fi
fi
[ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null

# Ctrl+F5 tells in the window's title, for a few seconds, which file it wrote.
name=screenshot-note
begin "$name" || exit 1
press x ctrl+F5
window_title() { xprop -id "$GAME_WINDOW" WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
noted=""
for _ in $(seq 1 60); do
  noted=$(window_title)
  [[ "$noted" == *vanto14-0001.png* ]] && break
  sleep 0.05
done
# In play the title ends in the time played (m:ss), before any note.
played=' - [0-9]+:[0-9]{2}'
[[ "$noted" =~ ^"vanto14 - Puzzle #14 crossword"($played)?" - screenshot written to $work/$name/vanto14-0001.png"$ ]] ||
  fail "$name: the title after Ctrl+F5 is \"$noted\""
sleep 5
[[ "$(window_title)" =~ ^"vanto14 - Puzzle #14 crossword"$played$ ]] && [ -f "$work/$name/vanto14-0001.png" ] &&
  echo "ok   $name: \"$noted\", then the title again" || fail "$name: the title stays \"$(window_title)\""
# The timer runs while the window has the focus: of the five seconds since the
# key, those of play show (the title takes its moment to give way).
if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ]; then
  [[ "$(window_title)" =~ ([0-9]+):([0-9]{2})$ ]] && [ $((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]})) -ge 2 ] &&
    echo "ok   $name: the timer runs in the title" || fail "$name: the timer stands in \"$(window_title)\""
else
  echo "skipped: the window has no focus here, so its timer stands still"
fi
kill -TERM "$GAME_PID"
wait_for_game_end 5

# From a menu (no terminal on any standard stream), a game that cannot keep
# its saved games says why in a message box too; closing the box ends it. (The
# box's WM_NAME is UTF-8, which xdotool's search does not read.)
name=menu-error
mkdir -p "$work/$name"
: >"$work/$name/home-is-a-file"
(cd "$work/$name" && HOME="$work/$name/home-is-a-file" XDG_DATA_HOME="" \
  exec "$program" --save-dir xdg: </dev/null >"$work/$name/stdout.txt" 2>"$work/$name/stderr.txt") &
GAME_PID=$!
box=""
for _ in $(seq 1 200); do
  box=$(xwininfo -root -tree | awk '$2 == "\"vanto14\":" { print $1; exit }')
  [ -n "$box" ] && break
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$box" ]; then
  fail "$name: no message box: $(cat "$work/$name/stderr.txt")"
else
  "$xclose" "$box"
  wait_for_game_end 5
  code=$?
  [ "$code" -eq 1 ] || fail "$name: exit code $code after the box, not 1"
  [ "$(wc -l <"$work/$name/stderr.txt")" -eq 1 ] && grep -q "^vanto14: cannot keep the game in .*home-is-a-file" "$work/$name/stderr.txt" &&
    echo "ok   $name: $(cat "$work/$name/stderr.txt")" || fail "$name: standard error: $(cat "$work/$name/stderr.txt")"
fi

exit $((failures > 0))
