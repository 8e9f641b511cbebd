#!/bin/bash
# Makes the README's pictures with the headless host: the title screen, the
# play screen with a few answers typed in, and two grids from files. Each run starts in an empty
# folder, so no saved game gets in the way.
#
#   tools/readme_shots.sh [BUILD-DIR] [OUT-DIR]     (default: build, docs)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
out=${2:-$here/../docs}
[ -x "$build/hosts/vanto14" ] || { echo "no program at $build/hosts/vanto14; build first" >&2; exit 1; }
# Each shot runs in a folder of its own, so the program's path must not be relative.
program=$(cd "$build/hosts" && pwd)/vanto14
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

puzzles=$(cd "$here/../tests/data/puzzles" && pwd)

# shot NAME KEYS [PUZZLE]: the screen after KEYS, as OUT-DIR/NAME.png; PUZZLE
# is a test puzzle's file (Puzzle #14 without one).
shot() {
  mkdir -p "$work/$1"
  printf '%s\n' "$2" >"$work/$1/keys.txt"
  (cd "$work/$1" && HOME="$work/$1" "$program" --headless --keys keys.txt --screenshot "$out/$1.png" ${3:+"$puzzles/$3"})
  echo "$out/$1.png"
}

shot title ""
# 1 Across and 5 Across, then two squares down.
shot play "x m Right a Right m Right a Right k Right i Right s Right s Down Down"
# Grids from files: a 15x15 with circles and a rebus square, a 21x21.
shot play-15x15 "x Right g Right o Right r Right s Right e Down Down Down Right Right Right t Down Down" cafe-corners.ipuz
shot play-21x21 "x d Right u Right o Down e Right a Right x Down Down Right Right l Right e Right g" grand-stroll.ipuz
