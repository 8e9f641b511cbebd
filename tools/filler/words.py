"""The word lists, the numbered words of a grid and the backtracking search
that fill.py and series.py fill their grids with, and build.py numbers a
sheet's grid with.

Words come from a word list (lower-case entries without apostrophes, up to a
longest length), plus a reviewed list of names and phrases, less the words of
data/puzzles/never.txt. They are ranked by the size-graded lists of Debian's
scowl package: a word of the size-10 list beats one of size 20, and so on up
to 50; without scowl every word ranks alike. The crosswordese of
data/puzzles/crosswordese.txt ranks below them all, so it comes in only where
nothing else fits. data/puzzles/used-answers.txt holds the answers of every
week of the series (build.py writes it), which a new week leaves out.
"""

import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SIZE = 13
ENDINGS = ("S", "ES", "D", "ED", "ER", "ING")
TIERS = (10, 20, 35, 40, 50)  # scowl list sizes, most common words first
LISTS = ROOT / "data" / "puzzles"
NEVER = LISTS / "never.txt"
CROSSWORDESE = LISTS / "crosswordese.txt"
USED = LISTS / "used-answers.txt"
PUZZLE_14 = ROOT / "tools" / "filler" / "puzzle-14-answers.txt"
AVOIDED_RANK = -3  # a crosswordese word's rank: below the rarest word's 1


def read_listed(path):
    """Upper-case entries of a hand-kept list; '#' starts a comment."""
    entries = set()
    if Path(path).exists():
        for line in Path(path).read_text().splitlines():
            entry = line.split("#", 1)[0].strip().upper()
            if entry:
                entries.add(entry.split()[0])
    return entries


def read_words(path, longest):
    words = set()
    for line in Path(path).read_text(encoding="utf-8", errors="replace").splitlines():
        word = line.strip()
        if 3 <= len(word) <= longest and re.fullmatch(r"[a-z]+", word):
            words.add(word.upper())
    return words


def read_tiers(folder, longest):
    """Word -> the smallest scowl size whose lists hold it."""
    tier = {}
    for size in reversed(TIERS):
        for kind in ("english-words", "american-words"):
            path = Path(folder) / f"{kind}.{size}"
            if path.exists():
                for word in read_words(path, longest):
                    tier[word] = size
    return tier


def ranked_words(words_path, tiers_folder, max_size, extras, longest, leave_out):
    """The words to fill with and each one's rank (higher is more common): the
    list's words of scowl sizes up to max_size (all of them for None), plus the
    extras, less the never-used words and leave_out. The extras rank as the
    commonest words do, crosswordese below every other word."""
    tier = read_tiers(tiers_folder, longest)
    words = read_words(words_path, longest)
    if max_size is not None:
        words = {w for w in words if tier.get(w, 99) <= max_size}
    words = (words | extras) - read_listed(NEVER) - leave_out
    score = {w: len(TIERS) + 1 - TIERS.index(tier[w]) if w in tier else 1 for w in words}
    for word in extras:
        score[word] = len(TIERS)
    for word in read_listed(CROSSWORDESE) & words:
        score[word] = AVOIDED_RANK
    return words, score


def used_answers():
    """Answer -> the weeks of the series that hold it, and the answers allowed
    to come back (lines "allow WORD # reason")."""
    weeks, allowed = {}, set()
    if USED.exists():
        for line in USED.read_text().splitlines():
            fields = line.split("#", 1)[0].split()
            if len(fields) == 2 and fields[0] == "allow":
                allowed.add(fields[1].upper())
            elif len(fields) >= 2:
                weeks[fields[0].upper()] = {int(n) for n in fields[1:]}
    return weeks, allowed


def taken_answers(week):
    """The answers another week of the series holds, not allowed to come back
    in this one: each with its forms by an ending (OWE takes OWED too)."""
    weeks, allowed = used_answers()
    taken = {w for w, held in weeks.items() if held - {week} and w not in allowed}
    return taken | {w + e for w in taken for e in ENDINGS} | {w[:-len(e)] for w in taken for e in ENDINGS
                                                              if w.endswith(e) and len(w) - len(e) >= 3}


def slots_of(blocks):
    """Numbered words in reading order: (name, cells) with name like '17D'."""
    white = lambda r, c: 0 <= r < SIZE and 0 <= c < SIZE and (r, c) not in blocks
    slots, number = [], 0
    for r in range(SIZE):
        for c in range(SIZE):
            if not white(r, c):
                continue
            across = not white(r, c - 1) and white(r, c + 1)
            down = not white(r - 1, c) and white(r + 1, c)
            if across or down:
                number += 1
            if across:
                slots.append((f"{number}A", [(r, k) for k in range(c, SIZE) if all(white(r, j) for j in range(c, k + 1))]))
            if down:
                slots.append((f"{number}D", [(k, c) for k in range(r, SIZE) if all(white(j, c) for j in range(r, k + 1))]))
    return slots


class Dictionary:
    """Words by length, with a bit mask of the words having letter x at position i."""

    def __init__(self, words, score, longest):
        self.words, self.masks, self.full = {}, {}, {}
        for length in range(3, longest + 1):
            group = sorted((w for w in words if len(w) == length), key=lambda w: (-score[w], w))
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
    """Fills the slots most-constrained first, trying the best `breadth` words
    of each (better words first, shuffled a little by the rng), every word of
    the dictionary's at most once and no two where one is the other plus an
    ending."""

    def __init__(self, slots, dictionary, score, rng, node_limit, breadth):
        self.slots = slots
        self.cells = dict(slots)
        self.grid = {cell: "." for _, cells in slots for cell in cells}
        self.dict, self.score, self.rng = dictionary, score, rng
        self.node_limit, self.nodes, self.breadth = node_limit, 0, breadth
        self.crossing = {name: [o for o, c2 in slots if o != name and set(cells) & set(c2)] for name, cells in slots}
        self.used = set()

    def pattern_of(self, name):
        return "".join(self.grid[cell] for cell in self.cells[name])

    def place(self, name, word):
        changed = [cell for cell in self.cells[name] if self.grid[cell] == "."]
        for cell, letter in zip(self.cells[name], word):
            self.grid[cell] = letter
        self.used.add(word)
        return changed

    def unplace(self, word, changed):
        for cell in changed:
            self.grid[cell] = "."
        self.used.discard(word)

    def viable(self, name):
        pattern = self.pattern_of(name)
        if "." not in pattern:
            return pattern in self.score
        return any(self.dict.words[len(pattern)][b] not in self.used for b in bits(self.dict.candidates(pattern)))

    def distinct(self):
        done = [self.pattern_of(n) for n, _ in self.slots if "." not in self.pattern_of(n)]
        if len(set(done)) != len(done):
            return False
        seen = set(done)
        return not any(w + e in seen for w in done for e in ENDINGS)

    def solve(self):
        self.nodes += 1
        if self.nodes > self.node_limit:
            return False
        best, best_mask, best_count = None, 0, None
        for name, _ in self.slots:
            pattern = self.pattern_of(name)
            if "." not in pattern:
                continue
            mask = self.dict.candidates(pattern)
            count = mask.bit_count()
            if best_count is None or count < best_count:
                best, best_mask, best_count = name, mask, count
                if count == 0:
                    return False
        if best is None:
            return True
        length = len(self.cells[best])
        words = [self.dict.words[length][b] for b in bits(best_mask)]
        words = [w for w in words if w not in self.used]
        words.sort(key=lambda w: -(self.score[w] + self.rng.random() * 1.5))
        for word in words[: self.breadth]:
            changed = self.place(best, word)
            if all(self.viable(o) for o in self.crossing[best]) and self.distinct() and self.solve():
                return True
            self.unplace(word, changed)
        return False
