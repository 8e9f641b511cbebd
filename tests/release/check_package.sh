#!/bin/bash
# The Debian package holds what a player needs where Debian keeps it, depends
# on the libraries the program links, passes lintian without an error, and its
# program runs and tells the version the package carries.
#
#   check_package.sh PACKAGE.deb
set -u
deb=$1
# shellcheck source=../support/shell_checks.sh
source "$(dirname "$0")/../support/shell_checks.sh"

[ -f "$deb" ] || { echo "FAIL no package at $deb"; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "vanto14_${version}_${arch}.deb" ] || fail "the package is named $(basename "$deb")"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for file in /usr/games/vanto14 \
  /usr/share/man/man6/vanto14.6.gz \
  /usr/share/applications/vanto14.desktop \
  /usr/share/metainfo/io.github.vanto14.metainfo.xml \
  /usr/share/mime/packages/vanto14.xml \
  /usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/vanto14.png \
  /usr/share/doc/vanto14/copyright \
  /usr/share/doc/vanto14/changelog.gz; do
  grep -qx -- "$file" <<<"$listing" || fail "the package lacks $file"
done
for number in 15 16 17 18 19 20; do
  grep -qx -- "/usr/share/vanto14/puzzles/puzzle-$number.ipuz" <<<"$listing" || fail "the package lacks Puzzle #$number"
done
grep -qx -- '/usr/lib/[^/]*/vanto14/vanto14-window.so' <<<"$listing" || fail "the package lacks the window module"
grep -qx -- '/usr/lib/[^/]*/vanto14/vanto14-png.so' <<<"$listing" || fail "the package lacks the screenshot module"
grep -qx -- '/usr/lib/[^/]*/vanto14/vanto14-pdf.so' <<<"$listing" || fail "the package lacks the print module"

info=$(dpkg-deb -I "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libpng libcairo2 fonts-dejavu-core; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the section is not games"
grep -q '^ Maintainer: .* <.*@.*>$' <<<"$info" || fail "no maintainer line"

lintian_out=$(lintian --pedantic "$deb" 2>&1 | grep -v 'root privileges')
if grep -q '^E:' <<<"$lintian_out"; then
  fail "lintian reports errors:"
  grep '^E:' <<<"$lintian_out"
fi

dpkg-deb -x "$deb" "$work/root"
grep -qx "Exec=/usr/games/vanto14 --save-dir xdg: %f" "$work/root/usr/share/applications/vanto14.desktop" ||
  fail "the desktop entry's $(grep ^Exec= "$work/root/usr/share/applications/vanto14.desktop"), not /usr/games/vanto14"
[ "$("$work/root/usr/games/vanto14" --version)" = "vanto14 $version" ] || fail "the packaged program does not print vanto14 $version"
# The window module the program loads is in the package and found from the
# program's place (SDL then finds no display, the next thing the window says).
code=0
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$work" timeout 20 \
  "$work/root/usr/games/vanto14" 2>window.txt) || code=$?
[ "$code" -eq 1 ] && grep -q "no display available" "$work/window.txt" ||
  fail "the packaged program did not reach its window (exit $code): $(cat "$work/window.txt")"
# The screenshot module is found from the program's place too.
(cd "$work" && : >empty.keys && "$work/root/usr/games/vanto14" --headless --keys empty.keys --screenshot packaged.png) &&
  [ -s "$work/packaged.png" ] || fail "the packaged program wrote no screenshot"
# The series' puzzles are found from the program's place, and listed.
(cd "$work" && "$work/root/usr/games/vanto14" --headless --puzzle 26 --keys empty.keys --screenshot week26.png) &&
  [ -s "$work/week26.png" ] || fail "the packaged program did not play Puzzle #26"
(cd "$work" && "$work/root/usr/games/vanto14" --list | grep -q '^Puzzle #26  August 7, 1995 ') ||
  fail "the packaged program does not list Puzzle #26"
# The print module is found from the program's place, with its fonts.
(cd "$work" && "$work/root/usr/games/vanto14" --export p14.pdf --paper letter) && [ -s "$work/p14.pdf" ] ||
  fail "the packaged program printed no sheet"
if command -v pdftotext >/dev/null; then
  pdftotext "$work/p14.pdf" - | grep -q "Papa's partner" || fail "the packaged program's sheet lacks 1 Across"
fi
# The desktop entry's actions: one for each puzzle the packaged program lists.
bash "$(dirname "$0")/check_desktop_actions.sh" "$work/root/usr/share/applications/vanto14.desktop" \
  "$work/root/usr/games/vanto14" /usr/games/vanto14 || fail "the desktop entry's actions"
# The man page, the metainfo's newest release and the changelog tell the same version.
zcat "$work/root/usr/share/man/man6/vanto14.6.gz" | grep -q "^\.TH VANTO14 6 .*\"vanto14 $version\"" || fail "the man page is not of $version"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/io.github.vanto14.metainfo.xml" ||
  fail "the metainfo lists no release $version"
zcat "$work/root/usr/share/doc/vanto14/changelog.gz" | head -1 | grep -q "^vanto14 ($version)" || fail "the changelog does not start at $version"
# The crossword formats are registered: the desktop entry takes a file and
# names the types the package defines, the binary one by its magic.
desktop=$work/root/usr/share/applications/vanto14.desktop
grep -q '^Exec=/usr/games/vanto14 .*%f$' "$desktop" || fail "the desktop entry's Exec takes no file: $(grep '^Exec=' "$desktop")"
mime=$work/root/usr/share/mime/packages/vanto14.xml
for type in puz ipuz jpz xd; do
  grep -q "^MimeType=.*application/x-crossword-$type;" "$desktop" || fail "the desktop entry lacks the .$type type"
  grep -q "<mime-type type=\"application/x-crossword-$type\">" "$mime" || fail "the mime types lack .$type"
  grep -q "<glob pattern=\"\*\.$type\"/>" "$mime" || fail "the mime types lack the glob of .$type"
done
grep -q 'offset="2" value="ACROSS&amp;DOWN\\0"' "$mime" || fail "the .puz type has no magic"
if command -v update-mime-database >/dev/null; then
  # The database the desktop builds from the file: the magic and the globs.
  mkdir -p "$work/mime/packages" && cp "$mime" "$work/mime/packages/"
  update-mime-database "$work/mime" 2>"$work/mime.txt" || fail "the mime types are refused: $(cat "$work/mime.txt")"
  grep -q 'application/x-crossword-puz' "$work/mime/magic" || fail "the mime database has no .puz magic"
  grep -q 'application/x-crossword-xd:\*\.xd$' "$work/mime/globs2" || fail "the mime database has no .xd glob"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
fi
grep -q '^License: MIT$' "$work/root/usr/share/doc/vanto14/copyright" || fail "the copyright file names no MIT licence"

[ "$failures" -eq 0 ] && echo "ok   $(basename "$deb"): $(wc -l <<<"$listing") entries, Depends: $depends; lintian: $(grep -c '^[EWI]:' <<<"$lintian_out") notes, no error"
exit $((failures > 0))
