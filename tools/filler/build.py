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
data/puzzles/puzzle-N.ipuz. Run from anywhere:

    python3 tools/filler/build.py tools/filler/sheets/puzzle-15.txt
"""

import json
import re
import sys
from pathlib import Path

from words import ROOT, SIZE, slots_of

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
    print(f"wrote {out.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
