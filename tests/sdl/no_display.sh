#!/bin/bash
# With no display to open a window on, the game says so in one line that
# points to --headless and ends with exit code 1 (never runs unseen).
#
#   no_display.sh VANTO14
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$work" timeout 20 "$1" >out.txt 2>err.txt || code=$?
failures=0
[ "$code" -eq 1 ] || { echo "FAIL exit code $code, not 1"; failures=1; }
[ "$(wc -l <err.txt)" -eq 1 ] || { echo "FAIL not one line on stderr:"; cat err.txt; failures=1; }
grep -q -- "--headless" err.txt || { echo "FAIL the message does not suggest --headless"; failures=1; }
[ -s out.txt ] && { echo "FAIL something on stdout"; failures=1; }
[ "$failures" -eq 0 ] && echo "ok   $(cat err.txt)"
exit $failures
