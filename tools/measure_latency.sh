#!/bin/bash
# Prints the delay from sending a key to the frame that shows it, in a real
# window under Xvfb, over a series of arrow keys during play, four ways: with
# SDL's software renderer and with its default one (OpenGL, on Mesa's
# llvmpipe under Xvfb), each with the game pinned to one core (taskset) and
# free to use them all.
#
# The keys are sent as XTEST events by a small Python sender (ctypes over
# libX11 and libXtst, no extra package) that notes the wall-clock time just
# before each press goes to the X server; the window logs when it read each
# key and when each frame was presented (VANTO14_FRAME_LOG), on the same
# clock. "sent" counts from the press's sending, "read" from the window
# reading it.
#
#   tools/measure_latency.sh [BUILD-DIR] [KEYS] [CORE]   (default: build, 40 keys, the last core)
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
count=${2:-40}
core=${3:-$(($(nproc) - 1))}
program=$build/hosts/vanto14
[ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }
program=$(cd "$(dirname "$program")" && pwd)/vanto14 # the game runs in a folder of its own
command -v python3 >/dev/null || { echo "python3 is needed to send the keys" >&2; exit 1; }
source "$here/xvfb_session.sh"

work=$(mktemp -d)
trap 'xvfb_cleanup; rm -rf "$work"' EXIT

# send_keys LOG GAP KEY...: presses and releases each key, GAP seconds apart,
# and writes "sent NANOSECONDS" to LOG for each press.
send_keys() {
  python3 - "$@" <<'PYTHON'
import ctypes, sys, time
log, gap, keys = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
with open(log, "a") as out:
    for key in keys:
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(key.encode()))
        sent = time.time_ns()
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        x11.XFlush(display)
        out.write(f"sent {sent}\n")
        time.sleep(0.04)
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
        x11.XFlush(display)
        time.sleep(gap)
x11.XCloseDisplay(display)
PYTHON
}

# measure NAME RENDERER PIN: one game, $count arrow keys, one line of figures.
measure() {
  local name=$1 renderer=$2 pin=$3
  local run=$work/$name
  mkdir -p "$run/game"
  local -a launch=("$program")
  [ -n "$pin" ] && launch=(taskset -c "$pin" "$program")
  export VANTO14_FRAME_LOG=$run/frames.log
  if [ -n "$renderer" ]; then export SDL_RENDER_DRIVER=$renderer; else unset SDL_RENDER_DRIVER; fi
  start_game "$run/game" "${launch[@]}" || return 1
  press x
  sleep 3 # the title ends after its current blink cycle
  # SDL's OpenGL renderer runs on Mesa's llvmpipe here, whose drawing threads
  # (one a core) show in the game's thread count.
  local threads
  threads=$(find "/proc/$GAME_PID/task" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
  local keys=()
  for i in $(seq "$count"); do
    if [ $((i % 2)) -eq 1 ]; then keys+=(Right); else keys+=(Left); fi
  done
  send_keys "$run/sent.log" 0.11 "${keys[@]}"
  press Escape n space
  wait_for_game_end 10 >/dev/null
  unset SDL_RENDER_DRIVER VANTO14_FRAME_LOG

  # Only the arrows sent above count, each with the first frame presented
  # after the window read it; the x of the title and the last three keys are
  # left out.
  awk -v count="$count" -v name="$name" -v threads="$threads" '
    FNR == NR { sent[++sends] = $2; next }
    $1 == "refresh_us" { refresh = $3 / 1000 }
    $1 == "key" { keys[++nkeys] = $2 }
    $1 == "present" { presents[++npresents] = $2 }
    function median(values, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && values[j - 1] > values[j]; j--) { t = values[j]; values[j] = values[j - 1]; values[j - 1] = t }
      return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
    }
    END {
      first = nkeys - 3 - count + 1
      for (k = 0; k < count; k++) {
        key = keys[first + k]
        for (p = 1; p <= npresents && presents[p] < key; p++) {}
        if (p > npresents) continue
        n++
        s[n] = (presents[p] - sent[k + 1]) / 1e6; r[n] = (presents[p] - key) / 1e6
        ssum += s[n]; rsum += r[n]
        if (s[n] > smax) smax = s[n]
        if (r[n] > rmax) rmax = r[n]
        if (s[n] <= refresh) within++
      }
      smean = ssum / n; rmean = rsum / n
      printf "%-30s %6.2f %6.2f %6.2f   %6.2f %6.2f   %3d/%d   %7d\n", name, smean, median(s, n), smax, rmean, rmax, within, n, threads
    }' "$run/sent.log" "$run/frames.log"
}

start_xvfb 1400 1100 || exit 1
printf '%-30s %20s   %13s   %-10s %s\n' "" "sent -> frame (ms)" "read -> frame" "within one" "game's"
printf '%-30s %6s %6s %6s   %6s %6s   %-10s %s\n' "renderer, cores" mean median max mean max "refresh" "threads"
measure "software, pinned to core $core" software "$core"
measure "software, all cores" software ""
measure "default, pinned to core $core" "" "$core"
measure "default, all cores" "" ""
awk '$1 == "refresh_us" { printf "display refresh interval: %.2f ms\n", $3 / 1000; exit }' "$work"/*/frames.log
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
