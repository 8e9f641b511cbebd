#!/bin/bash
# --list without --save-dir reads the current folder's games and, when it has
# none, the menu's folder (xdg:), and says in its first line which it read.
#
#   list_folder.sh PROGRAM
set -u
program=$(realpath "$1")
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"
cd "$work" || exit 1
export HOME=$work/home
unset XDG_DATA_HOME
mkdir -p "$HOME" here

# Nothing saved anywhere: the current folder.
out=$(cd here && "$program" --list)
[ "$(head -1 <<<"$out")" = "Saved games of the current folder, $work/here:" ] || fail "with no games: $(head -1 <<<"$out")"

# A game of Puzzle #15 played from the menu shows where the menu keeps it.
echo "Space s Right a Esc y" >keys.txt
"$program" --headless --puzzle 15 --save-dir xdg: --keys keys.txt || fail "the game from the menu's folder was not played"
out=$(cd here && "$program" --list)
[ "$(head -1 <<<"$out")" = "Saved games of $HOME/.local/share/vanto14 (the menu's folder, --save-dir xdg:):" ] ||
  fail "the menu's folder was not read: $(head -1 <<<"$out")"
grep -q '^Puzzle #15  May 22, 1995    2 of 129 squares$' <<<"$out" || fail "Puzzle #15's progress: $out"
# XDG_DATA_HOME moves the menu's folder.
out=$(cd here && XDG_DATA_HOME=$work/elsewhere "$program" --list)
grep -q '^Puzzle #15  May 22, 1995    not started$' <<<"$out" || fail "XDG_DATA_HOME was not followed: $out"

# A game in the current folder comes first, the menu's is not read then.
(cd here && "$program" --headless --keys ../keys.txt) || fail "the game in the current folder was not played"
out=$(cd here && "$program" --list)
[ "$(head -1 <<<"$out")" = "Saved games of the current folder, $work/here:" ] || fail "with a game here: $(head -1 <<<"$out")"
grep -q '^Puzzle #14  May 15, 1995    2 of 125 squares$' <<<"$out" || fail "Puzzle #14's progress here: $out"
grep -q '^Puzzle #15  May 22, 1995    not started$' <<<"$out" || fail "the menu's game was mixed in: $out"

# --save-dir names its folder.
out=$("$program" --list --save-dir xdg:)
[ "$(head -1 <<<"$out")" = "Saved games of $HOME/.local/share/vanto14:" ] || fail "--save-dir xdg: $(head -1 <<<"$out")"
[ ! -e here/.local ] || fail "listing made a folder"

[ "$failures" -eq 0 ] && echo "ok   --list reads the current folder, else the menu's, and names it"
exit $((failures > 0))
