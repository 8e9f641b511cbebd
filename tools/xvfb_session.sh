# Shell helpers for running the game in a real window on a private Xvfb
# display: start the server and the game, send X key events with xdotool,
# capture the window and compare it with headless screenshots. Sourced by the
# window tests and the measuring scripts; everything started is stopped on exit.

XVFB_PID=""
GAME_PID=""
GAME_WINDOW=""

xvfb_cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
}
trap xvfb_cleanup EXIT

# xvfb_scratch: $work (the one already made, or a new one), a scratch folder
# removed at exit with the display, and $results, where failing checks leave
# their pictures (VANTO14_TEST_RESULTS, or a folder inside $work).
xvfb_scratch() {
  work=${work:-$(mktemp -d)}
  results=${VANTO14_TEST_RESULTS:-$work/results}
  mkdir -p "$results"
  trap 'xvfb_cleanup; rm -rf "$work"' EXIT
}

# start_xvfb WIDTH HEIGHT: a display of its own, so tests can run side by side.
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local number
  read -r -t 20 number <"$fifo"
  rm -f "$fifo"
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# start_game FOLDER PROGRAM ARGS...: runs the game in FOLDER (its HOME too) and
# waits for its window to appear and take the focus.
start_game() {
  local folder=$1
  shift
  # In a sanitizer build the window's run checks everything but leaks: the
  # OpenGL driver SDL loads and unloads leaves allocations no stack can name.
  # The headless runs of the same tests keep the leak check.
  (cd "$folder" && HOME="$folder" LSAN_OPTIONS="detect_leaks=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" exec "$@" \
    >"$folder/stdout.txt" 2>"$folder/stderr.txt") &
  GAME_PID=$!
  if ! await_game_window; then
    echo "the game's window did not appear" >&2
    return 1
  fi
}

# await_game_window: waits up to ten seconds for the window of the game
# GAME_PID to appear (GAME_WINDOW) and gives it the focus; 1 if it does not
# appear or the game ends first.
await_game_window() {
  local tries=0
  GAME_WINDOW=""
  while [ -z "$GAME_WINDOW" ]; do
    GAME_WINDOW=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n 1)
    [ -n "$GAME_WINDOW" ] && break
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$GAME_PID" 2>/dev/null; then
      return 1
    fi
    sleep 0.05
  done
  xdotool windowfocus --sync "$GAME_WINDOW"
}

# wait_for_game_end SECONDS: the game's exit code, or 124 if it is still running.
wait_for_game_end() {
  local tries=0
  while kill -0 "$GAME_PID" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt $(($1 * 20)) ]; then
      return 124
    fi
    sleep 0.05
  done
  local code=0
  wait "$GAME_PID" || code=$?
  GAME_PID=""
  return $code
}

# game_ends_cleanly SECONDS WHAT: waits for the game's end and says whether it
# ended with exit code 0 after WHAT; fails otherwise.
game_ends_cleanly() {
  wait_for_game_end "$1"
  local code=$?
  if [ "$code" -ne 0 ]; then
    echo "FAIL the game ended with exit code $code after $2"
    return 1
  fi
  echo "ok   exit code 0 after $2"
}

# press KEY...: real X key events (XTEST) to the focused game window.
press() {
  xdotool key --delay 40 "$@"
}

# capture_window OUT.png WIDTH HEIGHT: the window's pixels, scaled back to the
# game's own frame size by picking one pixel of each block.
capture_window() {
  xwd -silent -id "$GAME_WINDOW" | convert xwd:- -sample "${2}x${3}!" -alpha off -depth 8 "png24:$1"
}

# differing_pixels A.png B.png: the number of pixels whose colours differ.
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# png_size FILE.png: "WIDTH HEIGHT".
png_size() {
  identify -format '%w %h' "$1"
}

# headless_screenshot FOLDER KEYS OUT.png: the headless host's screen after the
# same keys, from a fresh folder of its own.
headless_screenshot() {
  local folder=$1 keys=$2 out=$3 program=$4
  mkdir -p "$folder"
  printf '%s\n' "$keys" >"$folder/keys.txt"
  (cd "$folder" && HOME="$folder" "$program" --headless --keys keys.txt --screenshot "$out")
}

# expect_window EXPECTED.png SECONDS ACTUAL.png: waits until the window, scaled
# back, equals the expected screenshot pixel for pixel (the title's prompt
# blinks and keys are read once a cycle, so a few looks may be needed). On
# failure ACTUAL.png keeps the last look.
expect_window() {
  local expected=$1 seconds=$2 actual=$3
  local size
  size=$(png_size "$expected")
  local deadline=$((SECONDS + seconds))
  while :; do
    # shellcheck disable=SC2086
    capture_window "$actual" $size
    if [ "$(differing_pixels "$actual" "$expected")" = "0" ]; then
      return 0
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      return 1
    fi
    sleep 0.1
  done
}

# check_checkpoint NAME EXPECTED.png ACTUAL.png KEPT: waits up to 15 s for the
# window to show the expected screenshot and says "ok" or "FAIL" for the
# checkpoint; on failure both screenshots are kept as KEPT-EXPECTED.png and
# KEPT-ACTUAL.png, and it returns 1.
check_checkpoint() {
  local name=$1 expected=$2 actual=$3 kept=$4
  if expect_window "$expected" 15 "$actual"; then
    echo "ok   $name"
    return 0
  fi
  echo "FAIL $name: the window differs from the headless screenshot in" \
    "$(differing_pixels "$actual" "$expected") pixels" \
    "(see $kept-EXPECTED.png and -ACTUAL.png)"
  cp "$expected" "$kept-EXPECTED.png"
  cp "$actual" "$kept-ACTUAL.png"
  return 1
}
