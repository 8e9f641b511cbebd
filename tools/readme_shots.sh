#!/bin/bash
# Makes the README's pictures with the headless host: the title screen, and
# the play screen with a few answers typed in. Each run starts in an empty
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

# shot NAME KEYS: the screen after KEYS, as OUT-DIR/NAME.png.
shot() {
  mkdir -p "$work/$1"
  printf '%s\n' "$2" >"$work/$1/keys.txt"
  (cd "$work/$1" && HOME="$work/$1" "$program" --headless --keys keys.txt --screenshot "$out/$1.png")
  echo "$out/$1.png"
}

shot title ""
# 1 Across and 5 Across, then two squares down.
shot play "x m Right a Right m Right a Right k Right i Right s Right s Down Down"
