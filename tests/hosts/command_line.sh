#!/bin/bash
# The program's command line end to end: --help and --version fail when their
# output is lost; a key script that is a folder, cannot be read or is not text
# is refused with the reason; "--keys -" reads standard input; --save-dir keeps
# the game in its folder and nowhere else, "xdg:" in the player's data folder.
#
#   command_line.sh VANTO14
set -u
program=$1
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"
cd "$work" || exit 1
# expect NAME CODE COMMAND...: the exit code of COMMAND is CODE.
expect() {
  local name=$1 code=$2
  shift 2
  local got=0
  "$@" >out.txt 2>err.txt || got=$?
  if [ "$got" -eq "$code" ]; then echo "ok   $name: exit code $code"; else fail "$name: exit code $got, not $code"; fi
}

# Output that is lost.
for option in --help --version; do
  expect "$option into /dev/full" 1 sh -c "exec '$program' $option >/dev/full"
  grep -q "No space left on device" err.txt || fail "$option: no reason given: $(cat err.txt)"
  # A pipe whose reader has gone: the write fails, and SIGPIPE does not kill.
  rm -f pipe && mkfifo pipe
  exec 4<>pipe 5>pipe 4<&-
  got=0
  "$program" "$option" >&5 2>err.txt || got=$?
  exec 5>&-
  [ "$got" -eq 1 ] && echo "ok   $option into a closed pipe: exit code 1" || fail "$option into a closed pipe: exit code $got"
done

# Key scripts that are no key scripts.
mkdir folder
printf 'Space\0c' >binary
echo Space >unreadable
chmod 000 unreadable
runner=()
if [ "$(id -u)" -eq 0 ]; then
  # root reads anything: the unreadable file is tried as a user who cannot.
  chmod 755 "$work"
  runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
for script in folder:"Is a directory" binary:"not a text file" unreadable:"Permission denied"; do
  path=${script%%:*} reason=${script#*:}
  if [ "$path" = unreadable ]; then
    expect "--keys $path" 2 "${runner[@]}" "$program" --headless --keys "$path"
  else
    expect "--keys $path" 2 "$program" --headless --keys "$path"
  fi
  grep -q "cannot read the key script $path: $reason" err.txt || fail "--keys $path: $(cat err.txt)"
done

# Standard input, as the README shows it.
expect "--keys -" 0 sh -c "echo 'Space c Right a Right t idle' | '$program' --headless --keys - --screenshot cat.png"
echo "Space c Right a Right t idle" >cat.keys
"$program" --headless --keys cat.keys --screenshot file.png
cmp -s cat.png file.png && echo "ok   --keys - reads the same as a file" || fail "--keys - differs from a file"

# The saved game goes into --save-dir and nowhere else; missing folders are
# made for the player alone.
save() {  # save FOLDER-OPTION: types a letter and saves it with Y
  echo "Space k Esc y" | "$program" --headless --keys - --save-dir "$1"
}
mkdir run && cd run || exit 1
save kept/deep
[ -f kept/deep/vanto14.sav ] && echo "ok   --save-dir kept/deep" || fail "no saved game in kept/deep"
[ "$(find . -type f)" = "./kept/deep/vanto14.sav" ] || fail "files outside the save folder: $(find . -type f)"
[ "$(stat -c %a kept kept/deep)" = "$(printf '700\n700')" ] || fail "the folders are not 0700"
cd .. || exit 1

mkdir home data
HOME=$work/home XDG_DATA_HOME=$work/data save xdg:
[ -f data/vanto14/vanto14.sav ] && echo "ok   xdg: is \$XDG_DATA_HOME/vanto14" || fail "xdg: did not save to \$XDG_DATA_HOME/vanto14"
(unset XDG_DATA_HOME && HOME=$work/home save xdg:)
[ -f home/.local/share/vanto14/vanto14.sav ] && echo "ok   xdg: is ~/.local/share/vanto14 without XDG_DATA_HOME" ||
  fail "xdg: did not save to ~/.local/share/vanto14"
cmp -s data/vanto14/vanto14.sav home/.local/share/vanto14/vanto14.sav || fail "the two saved games differ"

echo x >blocker
expect "--save-dir on a file" 1 "$program" --headless --save-dir blocker/games
grep -q "Not a directory" err.txt || fail "--save-dir on a file: $(cat err.txt)"

# Crossword files: converted by --export OUT FILE; one that cannot be played
# is refused in one line naming it and the reason, exit code 2, writing nothing.
puzzles=$(dirname "$0")/../data/puzzles
expect "--export from .jpz to .puz" 0 "$program" --export converted.puz "$puzzles/cafe-corners.jpz"
cmp -s converted.puz "$puzzles/cafe-corners.puz" && echo "ok   --export converts" || fail "--export: converted.puz differs"
for refused in damaged/hearth-square-says-25x25.puz damaged/cafe-corners-barred.jpz damaged/not-a-crossword.txt missing.xd; do
  for run in "--export out.xd" "--headless" ""; do
    # shellcheck disable=SC2086
    expect "$run $refused" 2 "$program" $run "$puzzles/$refused"
    [ "$(wc -l <err.txt)" -eq 1 ] && grep -q "^vanto14: cannot open $puzzles/$refused: " err.txt ||
      fail "$run $refused: $(cat err.txt)"
  done
done
[ ! -e out.xd ] || fail "a refused file was exported"
# A grid larger than the play screen shows converts, and is refused for play.
large=$puzzles/oversize/broad-meadow.ipuz
expect "--export out.ipuz of a 25x25 grid" 0 "$program" --export out.ipuz "$large"
cmp -s out.ipuz "$large" && echo "ok   the 25x25 grid is written back as it was read" || fail "out.ipuz differs from $large"
expect "--export back.xd of the written file" 0 "$program" --export back.xd out.ipuz
expect "--export large.xd of the 25x25 grid" 0 "$program" --export large.xd "$large"
cmp -s back.xd large.xd && echo "ok   the written file reads back as the same puzzle" || fail "out.ipuz reads as another puzzle"
for run in "--headless" ""; do
  # shellcheck disable=SC2086
  expect "$run a 25x25 grid" 2 "$program" $run "$large"
  [ "$(cat err.txt)" = "vanto14: cannot open $large: its grid is 25x25, and grids from 3x3 to 21x21 can be played" ] ||
    fail "$run a 25x25 grid: $(cat err.txt)"
done
expect "a checksum that does not match" 0 "$program" --export out.xd "$puzzles/damaged/hearth-square-bad-checksum.puz"
grep -q "checksums do not match" err.txt || fail "no warning for a bad checksum: $(cat err.txt)"

# A puzzle file's game is kept in a file of its own beside vanto14.sav, found
# again when the puzzle file is renamed.
mkdir games && cp "$puzzles/hearth-square.puz" games/renamed.puz
echo "Space k Esc y" | "$program" --headless --keys - --save-dir games "$puzzles/hearth-square.xd"
kept=$(cd games && ls ./*.sav 2>/dev/null)
[[ "$kept" =~ ^\./hearth-square-[0-9a-f]{16}\.sav$ ]] && echo "ok   the puzzle's game is $kept" ||
  fail "the puzzle's game is not kept in its own file: $kept"
echo "Space Esc y" | "$program" --headless --keys - --save-dir games games/renamed.puz
[ "$(cd games && ls ./*.sav)" = "$kept" ] && echo "ok   a renamed puzzle file finds its game" ||
  fail "the renamed puzzle made another game: $(ls games)"

exit $((failures > 0))
