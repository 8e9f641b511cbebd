#!/bin/bash
# Runs the README's example commands as written and checks that each does what
# the README says. Every ```sh block is followed by a comment that tells how:
#
#   <!-- readme-test: CHECK -->    the block runs in a fresh folder, then the
#                                  shell lines CHECK there; both must succeed
#   <!-- readme-test: window SIZE... -->
#                                  each line of the block opens the game's
#                                  window on a 1600x1200 Xvfb screen; SIZE
#                                  (WxH or "any", one per line) is the window's
#   <!-- readme-test: skip REASON --> not run, for the reason given
#
# A block without such a comment fails. The folder each block runs in holds
# `build` (the build folder) and the source tree's scripts/, tools/ and tests/;
# HOME is a folder of its own inside it, and the build's programs are on PATH.
#
#   readme_examples.sh README.md BUILD-DIR
set -u
readme=$1
build=$(cd "$2" && pwd)
source_dir=$(cd "$(dirname "$readme")" && pwd)
work=$(mktemp -d)
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# The blocks: block-N.sh with its commands, block-N.test with the comment's
# words after "readme-test:", block-N.line with the block's first line number.
awk -v out="$work" '
  function finish() { if (n) close(out "/block-" n ".test") }
  /^```sh/ && !inblock { n++; inblock = 1; printf "%d\n", NR > (out "/block-" n ".line"); close(out "/block-" n ".line");
                         printf "" > (out "/block-" n ".sh"); next }
  /^```/ && inblock { inblock = 0; close(out "/block-" n ".sh"); after = 1; next }
  inblock { print > (out "/block-" n ".sh"); next }
  after && /^[[:space:]]*$/ { next }
  after && /^<!-- readme-test:/ { incomment = 1 }
  after && !incomment { after = 0 }
  incomment {
    line = $0; sub(/^<!-- readme-test:[[:space:]]*/, "", line)
    done = sub(/[[:space:]]*-->.*$/, "", line)
    print line > (out "/block-" n ".test")
    if (done) { incomment = 0; after = 0; finish() }
  }
' "$readme"

# The folder a block runs in.
fresh_folder() {
  local folder=$1
  mkdir -p "$folder/home"
  ln -s "$build" "$folder/build"
  for part in scripts tools tests; do ln -s "$source_dir/$part" "$folder/$part"; done
}
export PATH="$build/hosts:$build/tools:$build/bench:$PATH"

xvfb_started=""
start_display() {
  [ -n "$xvfb_started" ] && return 0
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null || return 1
  # shellcheck source=../../tools/xvfb_session.sh
  source "$source_dir/tools/xvfb_session.sh"
  start_xvfb 1600 1200 || return 1
  xvfb_started=1
}

# run_window_block BLOCK FOLDER SIZES...: each line opens a window of that size.
run_window_block() {
  local block=$1 folder=$2
  shift 2
  local line
  while IFS= read -r line; do
    line=${line%%#*}
    line=${line%"${line##*[![:space:]]}"}
    [ -z "$line" ] && continue
    local want=${1:-any}
    shift || true
    if ! start_game "$folder" bash -c "exec $line"; then
      fail "$block: '$line' opened no window: $(cat "$folder/stderr.txt")"
      continue
    fi
    sleep 0.5
    local width height
    eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW" | grep -E '^(WIDTH|HEIGHT)=')"
    if [ "$want" != any ] && [ "${WIDTH}x${HEIGHT}" != "$want" ]; then
      fail "$block: '$line' opened a ${WIDTH}x${HEIGHT} window, not $want"
    elif ! kill -0 "$GAME_PID" 2>/dev/null; then
      fail "$block: '$line' ended at once"
    else
      echo "ok   $block: '$line' (${WIDTH}x${HEIGHT})"
    fi
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
  done <"$folder/commands.sh"
}

count=0
for script in "$work"/block-*.sh; do
  [ -e "$script" ] || continue
  number=${script##*/block-}
  number=${number%.sh}
  block="README line $(cat "$work/block-$number.line")"
  count=$((count + 1))
  if [ ! -f "$work/block-$number.test" ]; then
    fail "$block: no <!-- readme-test: ... --> comment after the block"
    continue
  fi
  folder=$work/run-$number
  fresh_folder "$folder"
  cp "$script" "$folder/commands.sh"
  read -r kind sizes <"$work/block-$number.test"
  case "$kind" in
    skip)
      echo "skip $block: $sizes"
      ;;
    window)
      if start_display; then
        # shellcheck disable=SC2086
        run_window_block "$block" "$folder" $sizes
      else
        echo "skip $block: no Xvfb and xdotool here"
      fi
      ;;
    *)
      cp "$work/block-$number.test" "$folder/check.sh"
      if ! (cd "$folder" && HOME="$folder/home" bash -e commands.sh) >"$folder/out.txt" 2>&1; then
        fail "$block failed:"
        sed 's/^/     /' "$folder/out.txt" | tail -20
      elif ! (cd "$folder" && HOME="$folder/home" bash -e check.sh) >"$folder/check.txt" 2>&1; then
        fail "$block did not do what the README says: $(tr '\n' ';' <"$folder/check.sh")"
        sed 's/^/     /' "$folder/check.txt" | tail -20
      else
        echo "ok   $block"
      fi
      ;;
  esac
done
[ "$count" -gt 0 ] || fail "no sh blocks found in $readme"
if [ "$failures" -eq 0 ]; then rm -rf "$work"; else echo "The runs are kept in $work"; fi
exit $((failures > 0))
