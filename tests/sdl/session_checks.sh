# The checks the tests of a window within the player's session share, sourced
# after tools/xvfb_session.sh (with $program, $work and $results set): the
# window against the headless screen, a game begun at 1x, a signal that ends
# it, and a saved game against the one Y saves.

# check NAME TOKENS [FOLDER]: the window equals the headless screen after
# TOKENS, run in FOLDER (which may hold a saved game).
check() {
  local name=$1 tokens=$2 folder=${3:-$work/headless-$1}
  local expected="$work/$name-expected.png"
  headless_screenshot "$folder" "$tokens" "$expected" "$program" >/dev/null
  if expect_window "$expected" 15 "$work/$name-actual.png"; then
    return 0
  fi
  cp "$expected" "$results/$name-EXPECTED.png"
  cp "$work/$name-actual.png" "$results/$name-ACTUAL.png"
  fail "$name: the window differs from the headless screenshot (see $results/$name-*.png)"
  return 1
}

# begin NAME ARGS...: the game at 1x in a fresh folder $work/NAME. A script's
# background jobs start with SIGINT ignored; a terminal's Ctrl+C reaches a
# game that was started in the foreground, so the signal is given back.
begin() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  start_game "$work/$name" env --default-signal=INT "$program" --scale 1 "$@"
}

# signal_ends NAME SIGNAL: SIGNAL ends the game within a second, exit code 0.
signal_ends() {
  kill -"$2" "$GAME_PID"
  wait_for_game_end 1
  local code=$?
  [ "$code" -eq 0 ] || fail "$1: SIG$2 gave exit code $code (124: still running after a second)"
  [ "$code" -eq 0 ]
}

# saved_as NAME FILE TOKENS: FILE holds what the headless run saves after TOKENS.
saved_as() {
  headless_screenshot "$work/y-$1" "$3" "$work/y-$1.png" "$program" >/dev/null
  if cmp -s "$2" "$work/y-$1/vanto14.sav"; then
    echo "ok   $1: saved as Y saves"
  else
    fail "$1: the game was not saved as Y saves it"
  fi
}
