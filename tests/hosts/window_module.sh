#!/bin/bash
# Only the window module needs SDL: the program and the sketch tool start
# without it, and the program without libpng too (the screenshot module
# brings it). The program and both modules share the system's one C++
# library: each needs the same libstdc++.so.6 and none carries a copy. A program whose window module cannot be loaded says why in one
# line and ends with exit code 1, while its scripted runs still work; an
# installed program, even installed under another prefix, finds its modules.
#
#   window_module.sh VANTO14 MODULE SKETCH BUILD-DIR
set -u
program=$1 module=$2 sketch=$3 build=$4
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"
needs_sdl() { readelf -d "$1" | grep NEEDED | grep -q 'libSDL2'; }

needs_sdl "$program" && fail "the program needs SDL2: $(readelf -d "$program" | grep NEEDED)"
needs_sdl "$sketch" && fail "the sketch tool needs SDL2"
needs_sdl "$module" || fail "the window module does not need SDL2 (is it the window host?)"
readelf -d "$program" | grep NEEDED | grep -q 'libpng' && fail "the program needs libpng: $(readelf -d "$program" | grep NEEDED)"

cxx_library() { ldd "$1" | awk '$1 == "libstdc++.so.6" { print $3 }'; }
# A copy linked in defines the C++ runtime's own functions.
runtime_copy() {
  readelf -Ws "$1" | awk '$7 != "UND" && $8 ~ /^(__cxa_throw|__gxx_personality_v0|_Unwind_Resume|_ZSt9terminatev)$/'
}
shared=$(cxx_library "$program")
[ -n "$shared" ] || fail "the program does not load the shared C++ library: $(ldd "$program")"
for file in "$program" "$(dirname "$program")/vanto14-png.so" "$module"; do
  [ "$(cxx_library "$file")" = "$shared" ] || fail "$file loads libstdc++.so.6 from '$(cxx_library "$file")', not $shared"
  [ -z "$(runtime_copy "$file")" ] || fail "$file carries its own copy of the C++ runtime: $(runtime_copy "$file")"
done

# A copy of the program, with its screenshot module, beside a file that is no
# window module.
cp "$program" "$work/vanto14"
cp "$(dirname "$program")/vanto14-png.so" "$work/"
echo "not a module" >"$work/vanto14-window.so"
cd "$work" || exit 1
code=0
# (No display: a message box must not wait for a click if none is a terminal.)
env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" timeout 20 ./vanto14 >out.txt 2>err.txt || code=$?
[ "$code" -eq 1 ] || fail "exit code $code, not 1, with a broken module"
[ "$(wc -l <err.txt)" -eq 1 ] || fail "not one line on stderr: $(cat err.txt)"
grep -q "vanto14-window.so" err.txt || fail "the message does not name the module: $(cat err.txt)"
[ -s out.txt ] && fail "something on stdout"
: >empty.keys
./vanto14 --headless --keys empty.keys --screenshot shot.png || fail "a headless run needs the module"
[ -s shot.png ] || fail "no screenshot from the headless run"
./vanto14 --version | grep -q '^vanto14 ' || fail "--version needs the module"

# Installed elsewhere than configured: the module is found beside the program
# (SDL then finds no display, which is the next thing the window host says).
cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$work" timeout 20 "$work/prefix/bin/vanto14" 2>installed.txt || code=$?
[ "$code" -eq 1 ] && grep -q "no display available" installed.txt ||
  fail "the installed program did not reach the window host (exit $code): $(cat installed.txt)"
"$work/prefix/bin/vanto14" --headless --keys empty.keys --screenshot installed.png && [ -s installed.png ] ||
  fail "the installed program found no screenshot module"

[ "$failures" -eq 0 ] && echo "ok   $(cat err.txt)"
exit $((failures > 0))
