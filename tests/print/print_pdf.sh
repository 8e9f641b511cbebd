#!/bin/bash
# --export to .pdf end to end: the sheets of Puzzle #14, of a 21x21 puzzle and
# of a barred one hold every clue and the words when read back (pdftotext), embed their fonts,
# come on the paper asked for or the locale's, and their first pages match
# their goldens (pdftoppm, compared pixel by pixel with a small tolerance for
# antialiasing); --solution adds the filled grid; what cannot be printed is
# refused.
#
#   print_pdf.sh PROGRAM SOURCE-DIR OUT-DIR
set -u
program=$(realpath "$1")
source_dir=$(realpath "$2")
out_dir=$3
# shellcheck source=../support/shell_checks.sh
source "$source_dir/tests/support/shell_checks.sh"
mkdir -p "$out_dir"
puzzles=$source_dir/tests/data/puzzles
cd "$work" || exit 1

# Every clue of the puzzle ("N text", as its ipuz export has it) is in the
# PDF's text, its lines joined; and the title, the byline and the copyright.
holds_every_clue() {
  local pdf=$1 ipuz=$2
  pdftotext -raw "$pdf" "$pdf.txt" || { fail "pdftotext cannot read $pdf"; return; }
  python3 - "$pdf.txt" "$ipuz" <<'PY' || fail "$pdf lacks some of its puzzle's words"
import json, re, sys
text = " ".join(open(sys.argv[1], encoding="utf-8").read().split())
puzzle = json.load(open(sys.argv[2], encoding="utf-8"))
wanted = [puzzle["title"], puzzle["author"], puzzle["copyright"]]
for direction in ("Across", "Down"):
    wanted.append(direction)
    for clue in puzzle["clues"][direction]:
        number, words = (clue["number"], clue["clue"]) if isinstance(clue, dict) else clue
        wanted.append(f"{number} {' '.join(words.split())}")
missing = [w for w in wanted if w and w not in text]
for w in missing:
    print(f"FAIL not in the PDF: {w!r}")
print(f"ok   {sys.argv[1]}: {len(wanted) - len(missing)} of {len(wanted)} clues and words found")
sys.exit(1 if missing else 0)
PY
}

# Page 1 at 50 dots an inch, in grey, against the golden: at most 40 pixels
# differ by more than a tenth of the range.
matches_golden() {
  local pdf=$1 golden=$2
  pdftoppm -r 50 -gray -png -f 1 -l 1 -singlefile "$pdf" "$work/page" || { fail "pdftoppm cannot draw $pdf"; return; }
  local differing
  differing=$(compare -metric AE -fuzz 10% "$work/page.png" "$golden" null: 2>&1) || true
  if ! [[ "$differing" =~ ^[0-9]+$ ]] || [ "$differing" -gt 40 ]; then
    cp "$work/page.png" "$out_dir/$(basename "$golden" .png)-ACTUAL.png"
    fail "page 1 of $pdf differs from $golden ($differing pixels); see $out_dir/$(basename "$golden" .png)-ACTUAL.png"
  fi
}

pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
paper() { pdfinfo "$1" | sed -n 's/^Page size: *//p'; }

# Puzzle #14, on the locale's paper (none set: A4).
env -u LC_ALL -u LC_PAPER -u LANG "$program" --export p14.pdf || fail "Puzzle #14 was not exported"
"$program" --export p14.ipuz || fail "Puzzle #14's ipuz was not exported"
holds_every_clue p14.pdf p14.ipuz
matches_golden p14.pdf "$source_dir/tests/golden/print_p14_a4.png"
[ "$(pages p14.pdf)" = 1 ] || fail "Puzzle #14 takes $(pages p14.pdf) pages"
[[ "$(paper p14.pdf)" == *"(A4)" ]] || fail "Puzzle #14 is not on A4: $(paper p14.pdf)"
fonts=$(pdffonts p14.pdf | tail -n +3)
[ -n "$fonts" ] && ! awk '$(NF-4) != "yes"' <<<"$fonts" | grep -q . || fail "fonts not embedded: $fonts"
grep -q DejaVuSans-Bold <<<"$fonts" || fail "the bold face is not used: $fonts"

# The 21x21 puzzle: its clues go on to a second page.
"$program" --export gs.pdf --paper a4 "$puzzles/grand-stroll.ipuz" || fail "the 21x21 puzzle was not exported"
holds_every_clue gs.pdf "$puzzles/grand-stroll.ipuz"
matches_golden gs.pdf "$source_dir/tests/golden/print_21x21_a4.png"
[ "$(pages gs.pdf)" = 2 ] || fail "the 21x21 puzzle takes $(pages gs.pdf) pages, not 2"
pdftotext -f 2 -l 2 -raw gs.pdf - | grep -q "(continued)" || fail "the second page does not say it continues"

# The barred puzzle: its bars drawn thick on page 1.
"$program" --export bars.pdf --paper a4 "$puzzles/barred/between-bars.ipuz" || fail "the barred puzzle was not exported"
holds_every_clue bars.pdf "$puzzles/barred/between-bars.ipuz"
matches_golden bars.pdf "$source_dir/tests/golden/print_barred_a4.png"

# The paper: --paper, else the locale's LC_PAPER (by its name where the locale
# is not installed), LC_ALL before it and LANG after.
for case in "--paper letter|LANG=C|612 x 792" "--paper a4|LC_PAPER=en_US.UTF-8|595.276 x 841.89" \
  "|LC_PAPER=en_US.UTF-8|612 x 792" "|LANG=fr_CA.UTF-8|612 x 792" "|LC_PAPER=de_DE.UTF-8|595.276 x 841.89" \
  "|LC_ALL=en_GB.UTF-8 LC_PAPER=en_US.UTF-8|595.276 x 841.89" "|LANG=C.UTF-8|595.276 x 841.89"; do
  IFS='|' read -r option locale size <<<"$case"
  # shellcheck disable=SC2086
  env -u LC_ALL -u LC_PAPER -u LANG $locale "$program" --export paper.pdf $option || fail "no sheet with $case"
  [[ "$(paper paper.pdf)" == "$size pts"* ]] || fail "$option $locale gives $(paper paper.pdf), not $size"
done

# --solution: a last page with the filled grid, its rows' letters in order.
"$program" --export solved.pdf --solution --paper a4 || fail "no sheet with --solution"
[ "$(pages solved.pdf)" = 2 ] || fail "--solution gives $(pages solved.pdf) pages"
solution=$(pdftotext -f 2 -l 2 -raw solved.pdf - | tr -cd 'A-Z\n' | tr -d '\n')
grep -q "MAMAKISS" <<<"$solution" || fail "the solution page lacks the first row's letters: $solution"
pdftotext -f 1 -l 1 -raw p14.pdf - | grep -qx "M A M A" && fail "the puzzle's page shows its solution"

# Refusals: a locked solution asked for (2), an option without a .pdf (2), a
# folder for the file (1).
"$program" --export locked.pdf --solution "$puzzles/hearth-square-locked.puz" 2>err.txt
[ $? -eq 2 ] && grep -q "solution is locked" err.txt || fail "a locked solution was printed: $(cat err.txt)"
"$program" --export locked.pdf "$puzzles/hearth-square-locked.puz" || fail "a locked puzzle's empty grid was not printed"
"$program" --export p14.puz --paper a4 2>err.txt
[ $? -eq 2 ] && grep -q "option of --export to a .pdf" err.txt || fail "--paper with .puz: $(cat err.txt)"
"$program" --export p14.pdf --paper a5 2>err.txt
[ $? -eq 2 ] && grep -q "a4 or letter" err.txt || fail "--paper a5: $(cat err.txt)"
mkdir folder.pdf
"$program" --export folder.pdf 2>err.txt
[ $? -eq 1 ] && grep -q "cannot write folder.pdf" err.txt || fail "a folder was written over: $(cat err.txt)"

[ "$failures" -eq 0 ] && echo "ok   the printed sheets: $(stat -c %s p14.pdf) bytes for Puzzle #14, $(stat -c %s gs.pdf) for the 21x21"
exit $((failures > 0))
