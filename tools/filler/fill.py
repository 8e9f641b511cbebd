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
size 20, and so on up to 50; --max-size 35 keeps only words of the lists up
to size 35. Without scowl every word ranks alike. Two answers where one is the
other plus S, ES, D, ED, ER or ING are not allowed together. The grid pattern
is read from puzzle/builtin_puzzle.h.
"""

import argparse
import random
import re
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FIXED = {"1A": "MAMA", "5A": "KISS", "50A": "TEAC", "46D": "TRA"}
ENDINGS = ("S", "ES", "D", "ED", "ER", "ING")
TIERS = (10, 20, 35, 40, 50)  # scowl list sizes, most common words first


def read_tiers(folder):
    """Word -> the smallest scowl size whose lists hold it."""
    tier = {}
    for size in reversed(TIERS):
        for kind in ("english-words", "american-words"):
            path = Path(folder) / f"{kind}.{size}"
            if path.exists():
                for word in read_words(path):
                    tier[word] = size
    return tier


def read_pattern():
    text = (ROOT / "puzzle" / "builtin_puzzle.h").read_text()
    rows = re.findall(r'^\s*"([X.]{13})",', text, re.MULTILINE)
    if len(rows) != 13:
        sys.exit("fill.py: cannot read the 13 pattern rows of puzzle/builtin_puzzle.h")
    return rows


def slots_of(pattern):
    """Numbered words in reading order: (name, cells) with name like '17D'."""
    size = len(pattern)
    white = lambda r, c: 0 <= r < size and 0 <= c < size and pattern[r][c] == "."
    slots, number = [], 0
    for r in range(size):
        for c in range(size):
            if not white(r, c):
                continue
            across = not white(r, c - 1) and white(r, c + 1)
            down = not white(r - 1, c) and white(r + 1, c)
            if not (across or down):
                continue
            number += 1
            if across:
                cells, k = [], c
                while white(r, k):
                    cells.append((r, k)); k += 1
                slots.append((f"{number}A", cells))
            if down:
                cells, k = [], r
                while white(k, c):
                    cells.append((k, c)); k += 1
                slots.append((f"{number}D", cells))
    return slots


def read_words(path):
    words = set()
    for line in Path(path).read_text(encoding="utf-8", errors="replace").splitlines():
        word = line.strip()
        if 3 <= len(word) <= 7 and re.fullmatch(r"[a-z]+", word):
            words.add(word.upper())
    return words


def read_listed(path):
    """Upper-case entries of a hand-kept list; '#' starts a comment."""
    entries = set()
    if Path(path).exists():
        for line in Path(path).read_text().splitlines():
            entry = line.split("#", 1)[0].strip().upper()
            if entry:
                entries.add(entry)
    return entries


class Dictionary:
    """Words by length, with a bit mask of the words having letter x at position i."""

    def __init__(self, words, score):
        self.words, self.masks, self.full = {}, {}, {}
        for length in range(3, 8):
            group = sorted((w for w in words if len(w) == length), key=lambda w: -score[w])
            self.words[length] = group
            self.full[length] = (1 << len(group)) - 1
            masks = [dict() for _ in range(length)]
            for bit, word in enumerate(group):
                for i, letter in enumerate(word):
                    masks[i][letter] = masks[i].get(letter, 0) | (1 << bit)
            self.masks[length] = masks

    def candidates(self, pattern):
        length = len(pattern)
        mask = self.full[length]
        for i, letter in enumerate(pattern):
            if letter != ".":
                mask &= self.masks[length][i].get(letter, 0)
                if not mask:
                    break
        return mask


def bits(mask):
    while mask:
        low = mask & -mask
        yield low.bit_length() - 1
        mask ^= low


class Filler:
    def __init__(self, pattern, slots, dictionary, score, rng, node_limit):
        self.grid = {(r, c): "." for r in range(13) for c in range(13) if pattern[r][c] == "."}
        self.slots, self.dict, self.score, self.rng = slots, dictionary, score, rng
        self.node_limit, self.nodes = node_limit, 0
        self.crossing = {name: [other for other, cells2 in slots
                                if other != name and set(cells) & set(cells2)]
                         for name, cells in slots}
        self.cells = dict(slots)
        self.used = set()

    def pattern_of(self, name):
        return "".join(self.grid[cell] for cell in self.cells[name])

    def place(self, name, word):
        changed = [cell for cell, letter in zip(self.cells[name], word) if self.grid[cell] == "."]
        for cell, letter in zip(self.cells[name], word):
            self.grid[cell] = letter
        self.used.add(word)
        return changed

    def unplace(self, word, changed):
        for cell in changed:
            self.grid[cell] = "."
        self.used.discard(word)

    def open_slots(self):
        return [name for name, _ in self.slots if "." in self.pattern_of(name)]

    def viable(self, name):
        pattern = self.pattern_of(name)
        if "." not in pattern:
            return pattern in self.score
        mask = self.dict.candidates(pattern)
        return any(self.dict.words[len(pattern)][b] not in self.used for b in bits(mask))

    def solve(self):
        self.nodes += 1
        if self.nodes > self.node_limit:
            return False
        open_now = self.open_slots()
        if not open_now:
            return True
        # Most-constrained slot first.
        best, best_mask, best_count = None, 0, None
        for name in open_now:
            mask = self.dict.candidates(self.pattern_of(name))
            count = mask.bit_count()
            if best_count is None or count < best_count:
                best, best_mask, best_count = name, mask, count
                if count == 0:
                    return False
        length = len(self.cells[best])
        words = [self.dict.words[length][b] for b in bits(best_mask)]
        words = [w for w in words if w not in self.used]
        # Better words first, shuffled a little so seeds give different fills.
        words.sort(key=lambda w: -(self.score[w] + self.rng.random() * 1.5))
        for word in words[:60]:
            changed = self.place(best, word)
            ok = all(self.viable(other) for other in self.crossing[best])
            if ok and self.completed_words_distinct() and self.solve():
                return True
            self.unplace(word, changed)
        return False

    def completed_words_distinct(self):
        seen = set()
        for name, _ in self.slots:
            pattern = self.pattern_of(name)
            if "." not in pattern:
                if pattern in seen or any(pattern + ending in seen or
                                          (pattern.endswith(ending) and pattern[:-len(ending)] in seen)
                                          for ending in ENDINGS):
                    return False
                seen.add(pattern)
        return True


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
    slots = slots_of(pattern)
    extras = read_listed(ROOT / "tests" / "puzzle" / "allowed_words.txt")
    blocked = read_listed(ROOT / "tools" / "filler" / "blocked_words.txt")
    words = read_words(args.words)
    tier = read_tiers(args.tiers)
    if args.max_size:
        words = {w for w in words if tier.get(w, 99) <= args.max_size}
    words = (words | extras) - blocked - {w.upper() for w in args.ban}
    score = {w: len(TIERS) + 1 - TIERS.index(tier[w]) if w in tier else 1 for w in words}
    for word in extras:
        score[word] = len(TIERS)
    fixed = dict(FIXED)
    for item in args.fix:
        name, _, word = item.partition("=")
        fixed[name.upper()] = word.upper()
    for word in fixed.values():
        score.setdefault(word, 2)
        words.add(word)

    dictionary = Dictionary(words, score)
    rng = random.Random(args.seed)
    start = time.time()
    for attempt in range(args.restarts):
        filler = Filler(pattern, slots, dictionary, score, rng, args.nodes)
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
          f" (mean {total / len(answers):.2f}, 6 best)")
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
