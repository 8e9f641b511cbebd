#!/bin/bash
# Prints the delay from a key event to the next frame presented, in a real
# window under Xvfb, over a series of arrow keys during play. The window logs
# when it read each key and when each frame was presented (VANTO14_FRAME_LOG);
# the delay counted from before xdotool was started is given too (it includes
# starting xdotool itself).
#
#   tools/measure_latency.sh [BUILD-DIR] [KEYS]     (default: build, 40 keys)
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
count=${2:-40}
program=$build/hosts/vanto14
[ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }
source "$here/xvfb_session.sh"

work=$(mktemp -d)
trap 'xvfb_cleanup; rm -rf "$work"' EXIT
export VANTO14_FRAME_LOG=$work/frames.log

start_xvfb 1400 1100 || exit 1
mkdir -p "$work/game"
start_game "$work/game" "$program" || exit 1
press x
sleep 3  # the title ends after its current blink cycle

for i in $(seq "$count"); do
  if [ $((i % 2)) -eq 1 ]; then key=Right; else key=Left; fi
  echo "sent $(date +%s%N)" >>"$work/sent.log"
  press "$key"
  sleep 0.15
done
press Escape n space
wait_for_game_end 10 >/dev/null

# The first key of play (x) and the blinking title are left out: only the
# arrow keys sent above are counted, each with the first frame after it.
tail -n "$count" "$work/sent.log" >"$work/sent-arrows.log"
awk -v count="$count" '
  FNR == NR { sent[++sends] = $2; next }
  $1 == "refresh_us" { refresh = $3 / 1000 }
  $1 == "key" { keys[++nkeys] = $2 }
  $1 == "present" { presents[++npresents] = $2 }
  END {
    first = nkeys - 3 - count + 1   # the arrows come before the last three keys
    for (k = 0; k < count; k++) {
      key = keys[first + k]
      for (p = 1; p <= npresents && presents[p] < key; p++) {}
      if (p > npresents) continue
      d = (presents[p] - key) / 1e6; e = (presents[p] - sent[k + 1]) / 1e6
      n++; sum += d; if (d > max) max = d; esum += e; if (e > emax) emax = e
      if (d <= refresh) within++
    }
    printf "key event read -> frame presented: mean %.2f ms, max %.2f ms over %d keys (%d within one refresh)\n", sum / n, max, n, within
    printf "before xdotool -> frame presented: mean %.2f ms, max %.2f ms\n", esum / n, emax
    printf "display refresh interval:          %.2f ms\n", refresh
  }' "$work/sent-arrows.log" "$VANTO14_FRAME_LOG"
