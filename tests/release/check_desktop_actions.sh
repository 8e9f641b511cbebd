#!/bin/bash
# The desktop entry has an action for each puzzle the program lists, named
# "Puzzle #N — DATE" with the date the program gives it and starting the
# program on Puzzle #N with the menu's save folder, and it passes
# desktop-file-validate where that is installed.
#
#   check_desktop_actions.sh DESKTOP-FILE PROGRAM [EXEC-PROGRAM]
# EXEC-PROGRAM is the program the entry names (PROGRAM by default). The
# build's entry before it is installed names @VANTO14_PROGRAM@, which stands
# for EXEC-PROGRAM here.
set -u
desktop=$1
program=$(realpath "$2")
exec_program=${3:-$2}
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"

[ -f "$desktop" ] || { echo "FAIL no desktop entry at $desktop"; exit 1; }
if grep -q '@VANTO14_PROGRAM@' "$desktop"; then
  sed "s|@VANTO14_PROGRAM@|$exec_program|g" "$desktop" >"$work/vanto14.desktop"
  desktop=$work/vanto14.desktop
fi
listing=$(cd "$work" && HOME="$work" XDG_DATA_HOME="$work/data" "$program" --list | grep '^Puzzle #') ||
  { fail "$program does not list the series"; exit 1; }
actions=$(sed -n 's/^Actions=//p' "$desktop")
count=0
while read -r _ number month day year _; do
  number=${number#\#}
  date="$month $day $year"
  grep -q "^\(.*;\)\?puzzle-$number;" <<<"$actions" || fail "Actions= lacks puzzle-$number: $actions"
  section=$(awk -v head="[Desktop Action puzzle-$number]" '$0 == head {on = 1; next} /^\[/ {on = 0} on' "$desktop")
  grep -qx "Name=Puzzle #$number — $date" <<<"$section" ||
    fail "the action of Puzzle #$number is not named \"Puzzle #$number — $date\": $(grep '^Name=' <<<"$section")"
  grep -qx "Exec=$exec_program --save-dir xdg: $number" <<<"$section" ||
    fail "the action of Puzzle #$number does not start it in the menu's folder: $(grep '^Exec=' <<<"$section")"
  count=$((count + 1))
done <<<"$listing"
[ "$count" -ge 7 ] || fail "only $count puzzles listed"
[ "$(tr ';' '\n' <<<"$actions" | grep -c .)" -eq "$count" ] || fail "Actions= names other puzzles than the $count listed: $actions"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
fi

[ "$failures" -eq 0 ] && echo "ok   $(basename "$desktop"): $count actions, one a puzzle of the series"
exit $((failures > 0))
