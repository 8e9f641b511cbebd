#!/usr/bin/env python3
"""Backtracking filler for the puzzle's 13x13 grid.

Finds letters for every white square so that each across and down word is a
word of the list, no word twice, with the fixed answers in place; prints the
fill, the 58 answers and the 13 rows in the form puzzle/solution.cpp keeps.

Run it from the repository root, under a time limit:

    timeout 300 python3 tools/filler/fill.py --seed 7
    timeout 300 python3 tools/filler/fill.py --seed 7 --max-size 35 --fix 14D=WIND

The puzzle's own fill came from runs like these: a good fill was kept in part
with --fix while the weaker corners were searched again, with --ban for the
words that did not suit.

Words come from /usr/share/dict/american-english (Debian's wamerican):
lower-case entries of 3 to 7 letters without apostrophes, plus the reviewed
names and phrases of tests/puzzle/allowed_words.txt, less the words in
tools/filler/blocked_words.txt. Words are ranked by how common they are, from
the size-graded lists of Debian's scowl package (apt-get install scowl, or
--tiers DIR for an unpacked copy): a word of the size-10 list beats one of
size 20, and so on up to 95; --max-size 35 keeps only words of the lists up
to size 35. Without scowl every word ranks alike. Two answers where one is the
other plus S, ES, D, ED, ER or ING are not allowed together. The grid pattern
is read from puzzle/builtin_puzzle.h.
"""

import argparse
import random
import re
import sys
import time

from words import ROOT, TIERS, Dictionary, Filler, ranked_words, read_listed, slots_of

FIXED = {"1A": "MAMA", "5A": "KISS", "50A": "TEAC", "46D": "TRA"}
LONGEST = 7


def read_pattern():
    text = (ROOT / "puzzle" / "builtin_puzzle.h").read_text()
    rows = re.findall(r'^\s*"([X.]{13})",', text, re.MULTILINE)
    if len(rows) != 13:
        sys.exit("fill.py: cannot read the 13 pattern rows of puzzle/builtin_puzzle.h")
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--words", default="/usr/share/dict/american-english")
    parser.add_argument("--tiers", default="/usr/share/dict/scowl", help="folder of scowl's lists")
    parser.add_argument("--max-size", type=int, default=None, help="use only words of scowl lists up to this size")
    parser.add_argument("--fix", action="append", default=[], help="extra fixed answer, e.g. 14D=WIND")
    parser.add_argument("--ban", action="append", default=[], help="a word to leave out this run")
    parser.add_argument("--nodes", type=int, default=200000, help="search steps per restart")
    parser.add_argument("--restarts", type=int, default=50)
    args = parser.parse_args()

    pattern = read_pattern()
    slots = slots_of({(r, c) for r in range(13) for c in range(13) if pattern[r][c] != "."})
    extras = read_listed(ROOT / "tests" / "puzzle" / "allowed_words.txt")
    words, score = ranked_words(args.words, args.tiers, args.max_size or None, extras, LONGEST,
                                {w.upper() for w in args.ban})
    fixed = dict(FIXED)
    for item in args.fix:
        name, _, word = item.partition("=")
        fixed[name.upper()] = word.upper()
    for word in fixed.values():
        score.setdefault(word, 2)
        words.add(word)

    dictionary = Dictionary(words, score, LONGEST)
    rng = random.Random(args.seed)
    start = time.time()
    for attempt in range(args.restarts):
        filler = Filler(slots, dictionary, score, rng, args.nodes, breadth=60)
        names = dict(slots)
        for name, word in fixed.items():
            if name not in names or len(names[name]) != len(word):
                sys.exit(f"fill.py: {name} has no slot for {word}")
            filler.place(name, word)
        if filler.solve():
            report(pattern, slots, filler, score, attempt, time.time() - start)
            return 0
    print("no fill found", file=sys.stderr)
    return 1


def report(pattern, slots, filler, score, attempt, seconds):
    answers = [(name, filler.pattern_of(name)) for name, _ in slots]
    total = sum(score[w] for _, w in answers)
    print(f"# fill after {attempt + 1} restart(s), {seconds:.1f} s, score {total}"
          f" (mean {total / len(answers):.2f}, {len(TIERS) + 1} best)")
    for r in range(13):
        print(" ".join(filler.grid.get((r, c), "#") for c in range(13)))
    for direction in "AD":
        print(f"\n{'Across' if direction == 'A' else 'Down'}:")
        for name, word in answers:
            if name.endswith(direction):
                print(f"  {name[:-1]:>3} {word:<8} {score[word]}")
    print("\n# rows for puzzle/solution.cpp")
    for r in range(13):
        squares = [filler.grid.get((r, c), "█") for c in range(13)]
        joined = [("█" if r in (0, 12) and c in (0, 11) else " ") for c in range(12)]
        row = " " + "".join(s + j for s, j in zip(squares, joined + [""])) + " "
        print(f'    "{row}",  // {r:2}')

if __name__ == "__main__":
    sys.exit(main())
