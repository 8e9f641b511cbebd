#!/bin/bash
# Starts the window again and again on one private Xvfb display, killing each
# instance (SIGKILL) as soon as its window shows, and counts the starts that
# gave no window, with what the game said. For chasing start failures that
# follow a killed instance.
#
#   tools/window_start_loop.sh BUILD-DIR [CYCLES]   (default 200)
set -u
program=$(cd "$1" && pwd)/hosts/vanto14
cycles=${2:-200}
source "$(dirname "$0")/xvfb_session.sh"
work=$(mktemp -d)
trap 'xvfb_cleanup; rm -rf "$work"' EXIT
start_xvfb 1280 1024 || exit 1
failures=0
for i in $(seq 1 "$cycles"); do
  (cd "$work" && HOME="$work" exec "$program" --scale 1 >/dev/null 2>"$work/stderr.txt") &
  GAME_PID=$!
  window=""
  for _ in $(seq 1 200); do
    window=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n 1)
    [ -n "$window" ] || ! kill -0 "$GAME_PID" 2>/dev/null && break
    sleep 0.02
  done
  if [ -z "$window" ]; then
    failures=$((failures + 1))
    echo "start $i: no window: $(cat "$work/stderr.txt")"
  fi
  kill -KILL "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
done
GAME_PID=""
echo "$cycles starts, $((cycles - failures)) windows, $failures failures"
