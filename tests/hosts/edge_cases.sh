#!/bin/bash
# The edges of a run, end to end, a few lines a row: two games on one save
# folder, a save that fails at the prompt, key scripts that are no files or
# never end, and names that would break an error line. Nothing may hang:
# every run has 20 seconds. (Saves racing in one folder, saves killed at
# random moments and the temporary files' modes: hosts.racing_saves and
# hosts.killed_saves.)
#
#   edge_cases.sh VANTO14
set -u
program=$1
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"
cd "$work" || exit 1
chmod 755 "$work"
# row NAME CODE PATTERN COMMAND...: COMMAND ends with exit code CODE and, when
# PATTERN is not empty, says one line on standard error that holds PATTERN.
row() {
  local name=$1 code=$2 pattern=$3
  shift 3
  local got=0
  timeout 20 "$@" >out.txt 2>err.txt || got=$?
  local said
  said=$(head -c 400 err.txt)
  if [ "$got" -ne "$code" ]; then
    fail "$name: exit code $got, not $code ($said)"
  elif [ -n "$pattern" ] && ! { [ "$(wc -l <err.txt)" -eq 1 ] && grep -q -F -- "$pattern" err.txt; }; then
    fail "$name: said '$said'"
  else
    echo "ok   $name: exit code $code${pattern:+, \"$said\"}"
  fi
}
printf 'Space c a t Esc y Right\n' >save.keys
printf 'Space Esc n\n' >quit.keys
chmod 644 ./*.keys

# Two games on one saved game: the second does not start while the first
# runs (its keys come through a FIFO held open), and starts once it ended.
# two_games NAME SAVED-GAME [PUZZLE-FILE]
two_games() {
  local name=$1 saved=$2 puzzle=${3:-}
  rm -rf one one.fifo && mkdir one && mkfifo one.fifo
  (cd one && exec "$program" --headless --keys - ${puzzle:+"$puzzle"} <../one.fifo) &
  local first=$!
  exec 3>one.fifo
  for _ in $(seq 100); do [ -e "one/.$saved.lock" ] && break || sleep 0.05; done
  row "$name: a second game in the folder" 1 "vanto14: the game in $saved is already open in another vanto14" \
    sh -c "cd one && exec '$program' --headless --keys ../save.keys ${puzzle:+'$puzzle'}"
  row "$name: a second game by --save-dir" 1 "the game in one/$saved is already open" \
    "$program" --headless --save-dir one --keys save.keys ${puzzle:+"$puzzle"}
  # The window refuses before it opens one (so SDL's dummy display will do).
  row "$name: a second game in a window" 1 "the game in one/$saved is already open" \
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy "$program" --save-dir one ${puzzle:+"$puzzle"}
  echo "Space k Esc y" >&3
  exec 3>&-
  local code=0
  wait "$first" || code=$?
  [ "$code" -eq 0 ] && [ -f "one/$saved" ] || fail "$name: the first game did not end saved (exit code $code)"
  [ "$(ls -A one)" = "$saved" ] || fail "$name: left in the folder: $(ls -A one)"
  row "$name: a game once the first has ended" 0 "" \
    sh -c "cd one && exec '$program' --headless --keys ../quit.keys ${puzzle:+'$puzzle'}"
}
two_games "Puzzle #14" vanto14.sav
puzzle=$(realpath "$(dirname "$0")/../data/puzzles/cafe-corners.puz")
puzzleSave=$("$program" --headless --keys save.keys --save-dir digest "$puzzle" && ls digest)
two_games "a puzzle file" "$puzzleSave" "$puzzle"

# A damaged saved game is not played: it is kept aside and told, play starts
# afresh, and the next save is a whole game again. For Puzzle #14, a file
# without letters that the game could not have written.
mkdir damaged
printf 'vanto14 saved game 2\npuzzle: ' >"damaged/$puzzleSave"
row "a damaged saved game of a puzzle file" 0 \
  "vanto14: the saved game in damaged/$puzzleSave cannot be read (it is cut short); it is kept as damaged/$puzzleSave.damaged-1, and play starts afresh" \
  "$program" --headless --save-dir damaged --keys save.keys "$puzzle"
[ "$(cat "damaged/$puzzleSave.damaged-1")" = "$(printf 'vanto14 saved game 2\npuzzle: ')" ] ||
  fail "the damaged saved game was not kept as it was"
row "the game saved after it" 0 "" "$program" --headless --save-dir damaged --keys quit.keys "$puzzle"
{ head -c 125 /dev/zero | tr '\0' '\377'; printf '\n 57 \n'; } >damaged/vanto14.sav
row "Puzzle #14's empty grid with LF line ends" 0 \
  "vanto14: the saved game in damaged/vanto14.sav cannot be read (it holds no letter and is not as the game writes an empty grid); it is kept as damaged/vanto14.sav.damaged-1, and play starts afresh" \
  "$program" --headless --save-dir damaged --keys quit.keys
if [ ! -f damaged/vanto14.sav.damaged-1 ] || [ -e damaged/vanto14.sav ]; then fail "Puzzle #14's file was not kept aside"; fi

# No game starts where its lock cannot be had, in the window neither: a
# read-only folder without the lock file, a FIFO at the lock file's name.
runner=()
[ "$(id -u)" -eq 0 ] && runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
mkdir -m 555 no-lock
row "a read-only save folder without the lock file" 1 \
  "vanto14: cannot lock the game in no-lock/vanto14.sav: cannot make no-lock/.vanto14.sav.lock: Permission denied" \
  "${runner[@]}" "$program" --headless --save-dir no-lock --keys save.keys
mkdir fifo-lock && mkfifo fifo-lock/.vanto14.sav.lock
for host in "--headless --keys save.keys" "--scale 1"; do
  read -ra options <<<"$host"
  row "a FIFO at the lock file's name ($host)" 1 \
    "vanto14: cannot lock the game in fifo-lock/vanto14.sav: fifo-lock/.vanto14.sav.lock is a FIFO, not a file" \
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy "$program" --save-dir fifo-lock "${options[@]}"
done
[ "$(ls -A fifo-lock)" = .vanto14.sav.lock ] && [ -p fifo-lock/.vanto14.sav.lock ] ||
  fail "the folder with a FIFO for a lock changed: $(ls -A fifo-lock)"

# Y at the save prompt in a folder that takes no file (but has its lock
# file): the notice, the closing notice, then exit code 1.
mkdir read-only && : >read-only/.vanto14.sav.lock && chmod 555 read-only && mkdir -m 777 reports
row "Y in a read-only save folder" 1 "vanto14: the game was not saved to read-only/vanto14.sav" \
  "${runner[@]}" "$program" --headless --save-dir read-only --keys save.keys --report reports/failed.json
grep -q '"ended": "program-end"' reports/failed.json && grep -q '"exit_code": 1' reports/failed.json ||
  fail "the failed save's run did not end through the closing notice: $(cat reports/failed.json)"
row "N in a read-only save folder" 0 "" "${runner[@]}" "$program" --headless --save-dir read-only --keys quit.keys

# Key scripts that are no files, and streams without an end.
mkfifo keys.fifo
row "--keys /dev/zero" 2 "cannot read the key script /dev/zero: it is a device, not a regular file" \
  "$program" --headless --keys /dev/zero
row "--keys /dev/urandom" 2 "cannot read the key script /dev/urandom: it is a device" \
  "$program" --headless --keys /dev/urandom
row "--keys FIFO" 2 "cannot read the key script keys.fifo: it is a FIFO, not a regular file" \
  "$program" --headless --keys keys.fifo
row "/dev/zero as standard input" 2 "cannot read the key script -: not a text file (byte 0 at offset 0)" \
  sh -c "exec '$program' --headless --keys - </dev/zero"
row "/dev/urandom as standard input" 2 "cannot read the key script -: not a text file" \
  sh -c "exec '$program' --headless --keys - </dev/urandom"
row "an endless stream of blanks" 2 "cannot read the key script -: longer than 16 MiB" \
  sh -c "yes '' | exec '$program' --headless --keys -"
row "a stream read as it comes" 0 "" sh -c "(echo Space; sleep 1; echo Esc n) | exec '$program' --headless --keys -"

# Names that would break an error line: escaped, long ones cut.
row "a file name with a line break" 2 'cannot read the key script two\nlines: No such file or directory' \
  "$program" --headless --keys $'two\nlines'
row "an option with an escape sequence" 2 "unknown option '--\\x1b[31mred'" "$program" $'--\e[31mred'
long=$(head -c 5000 /dev/zero | tr '\0' x)
printf 'Space %s\n' "$long" >long.keys
row "a token of 5000 letters" 2 "unknown key token 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'" \
  "$program" --headless --keys long.keys
row "a save folder of 5000 letters" 1 "..." "$program" --headless --save-dir "$long/$long" --keys quit.keys
[ "$(wc -c <err.txt)" -lt 400 ] || fail "the long folder's line is $(wc -c <err.txt) bytes"

exit $((failures > 0))
