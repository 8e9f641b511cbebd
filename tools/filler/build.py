#!/usr/bin/env python3
"""Writes a puzzle of the series as an ipuz file from its sheet.

A sheet (tools/filler/sheets/puzzle-N.txt) holds the fill that series.py made
and the clues written for it, answer beside clue, so both read together:

    title: Puzzle #15
    date: 05/22/1995
    notes: Time to Plant the GARDEN
    grid:
    SPA#BAT#AROSE        13 rows, '#' a block
    ...
    across:
    1 SPA Hot-springs resort          number, answer, clue
    ...
    down:
    ...

The answers must be the grid's words, in number order; the file written is
data/puzzles/puzzle-N.ipuz, and data/puzzles/used-answers.txt is written
again from Puzzle #14's answers and every sheet. A sheet that breaks a rule of
the series is refused with the rule (tests/formats/series_rules_test.cpp holds
the puzzles to the same rules): at most 40 blocks, at most a third of the words
of three letters, no word of data/puzzles/never.txt, no answer of another
week, no clue word of four letters or more in two clues, no answer of the grid
in a clue. Crosswordese (data/puzzles/crosswordese.txt) is named as a warning:
the test allows it only with its reason. Run from anywhere:

    python3 tools/filler/build.py tools/filler/sheets/puzzle-15.txt
"""

import json
import re
import sys
from pathlib import Path

from words import CROSSWORDESE, ENDINGS, NEVER, PUZZLE_14, ROOT, SIZE, USED, read_listed, slots_of, used_answers

AUTHOR = "Edwina Clarabeau"
PUBLISHER = "Glenhollow Press"
COPYRIGHT = "(C) 1995 Edwina Clarabeau, Glenhollow Press"


def read_sheet(path):
    sheet = {"grid": [], "across": [], "down": []}
    section = None
    for line in Path(path).read_text().splitlines():
        if not line.strip() or line.startswith("//"):
            continue
        key = re.match(r"^(title|date|notes|grid|across|down):\s*(.*)$", line)
        if key:
            if key.group(1) in ("grid", "across", "down"):
                section = key.group(1)
            else:
                sheet[key.group(1)] = key.group(2).strip()
            continue
        if section == "grid":
            sheet["grid"].append(line.strip())
        else:
            number, answer, clue = line.strip().split(" ", 2)
            sheet[section].append((int(number), answer, clue))
    return sheet


def words_of(grid):
    """(number, answer) of every word by direction, and the number of each square."""
    blocks = {(r, c) for r, row in enumerate(grid) for c, ch in enumerate(row) if ch == "#"}
    numbers = [[0] * SIZE for _ in range(SIZE)]
    words = {"across": [], "down": []}
    for name, cells in slots_of(blocks):
        number = int(name[:-1])
        numbers[cells[0][0]][cells[0][1]] = number
        words["across" if name.endswith("A") else "down"].append((number, "".join(grid[r][c] for r, c in cells)))
    return words, numbers


# Words of a clue that say nothing of their own, so may come in two clues.
COMMON = {"THAT", "THIS", "WITH", "FROM", "INTO", "ONTO", "WHAT", "WHEN", "THEY", "THEM", "THEIR", "THERE", "THESE",
          "THOSE", "SOME", "LIKE", "OVER", "UPON", "EACH", "BEEN", "HAVE", "WERE", "WILL", "YOUR", "ABOUT", "JUST",
          "ALSO", "THAN", "THEN", "BRIEFLY", "SHORT"}


def stem(word):
    """A word less its ending, where three letters or more are left (as the test stems)."""
    for ending in ("ING", "ES", "ED", "ER", "LY", "S", "D"):
        if len(word) >= len(ending) + 3 and word.endswith(ending):
            return word[: -len(ending)]
    return word


def clue_words(clue):
    return re.findall(r"[A-Z]+", clue.upper().replace("'", ""))


def faults_of(sheet, words, number):
    """The rules of the series the sheet breaks, one line each."""
    found = []
    grid = sheet["grid"]
    blocks = sum(row.count("#") for row in grid)
    answers = [a for direction in ("across", "down") for _, a in words[direction]]
    threes = sum(len(a) == 3 for a in answers)
    if blocks > 40:
        found.append(f"{blocks} blocks, more than 40")
    if 3 * threes > len(answers):
        found.append(f"{threes} of {len(answers)} words of three letters, more than a third")
    never = read_listed(NEVER)
    found += [f"{a} is a word the series never uses" for a in answers if a in never]
    weeks, allowed = used_answers()
    for a in answers:
        forms = {a} | {a + e for e in ENDINGS} | {a[: -len(e)] for e in ENDINGS if a.endswith(e) and len(a) - len(e) >= 3}
        for form in sorted(forms - allowed):
            others = {w for w in weeks.get(form, set()) if w != int(number)}
            if others:
                found.append(f"{a} is an answer of Puzzle #{min(others)} too" + ("" if form == a else f" (as {form})"))
    stems = {stem(a): a for a in answers}
    seen = {}
    for direction in ("across", "down"):
        for n, answer, clue in sheet[direction]:
            for word in clue_words(clue):
                if len(word) >= 3 and stem(word) in stems and stems[stem(word)] != answer:
                    found.append(f"{n} {direction} {answer}: the clue holds {stems[stem(word)]}, an answer of the grid")
                if len(word) >= 4 and word not in COMMON:
                    key = stem(word)
                    if key in seen and seen[key] != (n, direction):
                        found.append(f"{n} {direction} {answer}: \"{word.lower()}\" is in the clue of "
                                     f"{seen[key][0]} {seen[key][1]} too")
                    seen.setdefault(key, (n, direction))
    return found


def write_used():
    """data/puzzles/used-answers.txt from Puzzle #14's answers and the sheets,
    keeping its "allow" lines."""
    weeks = {a: {14} for a in read_listed(PUZZLE_14)}
    for path in sorted((ROOT / "tools" / "filler" / "sheets").glob("puzzle-*.txt")):
        sheet = read_sheet(path)
        week = int(re.search(r"#(\d+)", sheet["title"]).group(1))
        for direction in ("across", "down"):
            for _, answer, _ in sheet[direction]:
                weeks.setdefault(answer, set()).add(week)
    kept = [line for line in USED.read_text().splitlines() if line.startswith(("#", "allow "))] if USED.exists() else []
    lines = kept + [f"{answer} {' '.join(str(w) for w in sorted(held))}" for answer, held in sorted(weeks.items())]
    USED.write_text("\n".join(lines) + "\n")


def main():
    if len(sys.argv) == 2 and sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        sheet = read_sheet(sys.argv[1])
    except OSError as error:
        sys.exit(f"build.py: {sys.argv[1]}: cannot read the sheet ({error.strerror})")
    grid = sheet["grid"]
    if len(grid) != SIZE or any(len(row) != SIZE for row in grid):
        sys.exit(f"build.py: {sys.argv[1]}: the grid is not 13 rows of 13")
    words, numbers = words_of(grid)
    for direction in ("across", "down"):
        given = [(n, a) for n, a, _ in sheet[direction]]
        if given != words[direction]:
            wanted = " ".join(f"{n} {a}" for n, a in words[direction])
            sys.exit(f"build.py: the {direction} answers are not the grid's words: {wanted}")
    for direction in ("across", "down"):
        for n, answer, clue in sheet[direction]:
            if len(clue) > 32 or not all(32 <= ord(ch) <= 126 for ch in clue):
                sys.exit(f"build.py: {n} {direction} {answer}: a clue is one line of at most 32 printable characters")
    number = re.search(r"#(\d+)", sheet["title"]).group(1)
    faults = faults_of(sheet, words, number)
    if faults:
        sys.exit(f"build.py: {sys.argv[1]} breaks the rules of the series:\n  " + "\n  ".join(faults))
    crosswordese = read_listed(CROSSWORDESE)
    for direction in ("across", "down"):
        for n, answer, _ in sheet[direction]:
            if answer in crosswordese:
                print(f"build.py: {n} {direction} {answer} is crosswordese: give its reason in the test's allowances")
    document = {
        "version": "http://ipuz.org/v2",
        "kind": ["http://ipuz.org/crossword#1"],
        "title": sheet["title"],
        "author": AUTHOR,
        "copyright": COPYRIGHT,
        "publisher": PUBLISHER,
        "date": sheet["date"],
        "notes": sheet["notes"],
        "dimensions": {"width": 13, "height": 13},
        "block": "#",
        "empty": 0,
        "puzzle": [["#" if ch == "#" else numbers[r][c] for c, ch in enumerate(row)] for r, row in enumerate(grid)],
        "solution": [["#" if ch == "#" else ch for ch in row] for row in grid],
        "clues": {
            "Across": [[n, clue] for n, _, clue in sheet["across"]],
            "Down": [[n, clue] for n, _, clue in sheet["down"]],
        },
    }
    out = ROOT / "data" / "puzzles" / f"puzzle-{number}.ipuz"
    out.write_text(json.dumps(document, indent=2) + "\n")
    write_used()
    print(f"wrote {out.relative_to(ROOT)} and {USED.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
