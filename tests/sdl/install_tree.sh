#!/bin/bash
# `cmake --install` puts the program, its man page, desktop file, AppStream
# metainfo, icons and copyright file where desktops look for them, each valid.
#
#   install_tree.sh BUILD-DIR
set -u
build=$1
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"
prefix=$work

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL cmake --install"; exit 1; }

[ -x "$prefix/bin/vanto14" ] || fail "no program in bin/"
"$prefix/bin/vanto14" --version | grep -q '^vanto14 ' || fail "the installed program does not run"

man=$prefix/share/man/man6/vanto14.6.gz
if [ -f "$man" ]; then
  warnings=$(zcat "$man" | groff -man -Tutf8 -ww 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the man page has warnings: $warnings"
  # Every option of --help is in the man page.
  for option in $("$prefix/bin/vanto14" --help | grep -o -- '^  --[a-z-]*'); do
    zcat "$man" | grep -q -- "${option//-/\\\\-}" || fail "the man page lacks $option"
  done
else
  fail "no man page in share/man/man6"
fi

desktop=$prefix/share/applications/vanto14.desktop
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  grep -qx "Exec=$prefix/bin/vanto14 --save-dir xdg: %f" "$desktop" || fail "the desktop entry's $(grep ^Exec= "$desktop")"
else
  fail "no desktop file in share/applications"
fi

metainfo=$prefix/share/metainfo/io.github.vanto14.metainfo.xml
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null ||
    { appstreamcli validate --no-net --pedantic "$metainfo"; fail "appstreamcli validate"; }
else
  fail "no metainfo file in share/metainfo"
fi

for size in 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vanto14.png
  if [ -f "$icon" ]; then
    [ "$(identify -format '%w %h %[channels]' "$icon")" = "$size $size srgba" ] || fail "the icon is not a ${size}x${size} RGBA PNG"
  else
    fail "no icon in share/icons/hicolor/${size}x${size}/apps"
  fi
done

grep -q '^License: MIT$' "$prefix/share/doc/vanto14/copyright" 2>/dev/null || fail "no MIT copyright file in share/doc/vanto14"

[ "$failures" -eq 0 ] && echo "ok   installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
exit $((failures > 0))
