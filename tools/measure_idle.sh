#!/bin/bash
# Prints how much CPU the game uses while the player only thinks: 5 seconds of
# the key loop with no key pressed, in a real window under Xvfb. Also the
# title screen (its prompt blinking) and the closing notice, for comparison.
#
#   tools/measure_idle.sh [BUILD-DIR]     (default: build)
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
program=$build/hosts/vanto14
[ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }
source "$here/xvfb_session.sh"

work=$(mktemp -d)
trap 'xvfb_cleanup; rm -rf "$work"' EXIT
ticks_per_second=$(getconf CLK_TCK)

# cpu_ticks: user and system time of the game so far, in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"
}

# measure LABEL SECONDS: prints the share of one core used over that time.
measure() {
  local before after
  before=$(cpu_ticks)
  sleep "$2"
  after=$(cpu_ticks)
  awk -v label="$1" -v ticks=$((after - before)) -v hz="$ticks_per_second" -v s="$2" \
    'BEGIN { printf "%-34s %5.2f %% of one core over %d s\n", label, 100 * ticks / hz / s, s }'
}

start_xvfb 1400 1100 || exit 1
mkdir -p "$work/game"
start_game "$work/game" "$program" || exit 1
sleep 1
measure "title (prompt blinking)" 5
press x
sleep 3  # the title ends after its current blink cycle
measure "play, key loop, no key pressed" 5
press Escape n
sleep 1
measure "closing notice, waiting for a key" 5
press space
wait_for_game_end 10 >/dev/null
