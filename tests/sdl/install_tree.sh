#!/bin/bash
# `cmake --install` puts the program, its man page, desktop file, AppStream
# metainfo and icon where desktops look for them, each valid.
#
#   install_tree.sh BUILD-DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL cmake --install"; exit 1; }

[ -x "$prefix/bin/vanto14" ] || fail "no program in bin/"
"$prefix/bin/vanto14" --version | grep -q '^vanto14 ' || fail "the installed program does not run"

man=$prefix/share/man/man6/vanto14.6
if [ -f "$man" ]; then
  warnings=$(groff -man -Tutf8 -ww "$man" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the man page has warnings: $warnings"
  # Every option of --help is in the man page.
  for option in $("$prefix/bin/vanto14" --help | grep -o -- '^  --[a-z-]*'); do
    grep -q -- "${option//-/\\\\-}" "$man" || fail "the man page lacks $option"
  done
else
  fail "no man page in share/man/man6"
fi

desktop=$prefix/share/applications/vanto14.desktop
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  fail "no desktop file in share/applications"
fi

metainfo=$prefix/share/metainfo/io.github.vanto14.metainfo.xml
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || { appstreamcli validate --no-net "$metainfo"; fail "appstreamcli validate"; }
else
  fail "no metainfo file in share/metainfo"
fi

icon=$prefix/share/icons/hicolor/48x48/apps/vanto14.png
if [ -f "$icon" ]; then
  [ "$(identify -format '%w %h %[channels]' "$icon")" = "48 48 srgba" ] || fail "the icon is not a 48x48 RGBA PNG"
else
  fail "no icon in share/icons/hicolor/48x48/apps"
fi

[ "$failures" -eq 0 ] && echo "ok   installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
exit $((failures > 0))
