"""The word lists, the numbered words of a grid and the backtracking search
that fill.py and series.py fill their grids with, and build.py numbers a
sheet's grid with.

Words come from a word list (lower-case entries without apostrophes, up to a
longest length), plus a reviewed list of names and phrases, less the words of
data/puzzles/never.txt. They are ranked by the size-graded lists of Debian's
scowl package: a word of the size-10 list beats one of size 20, and so on up
to 95, and a word of none of them ranks last; without scowl every word ranks
alike. The crosswordese of
data/puzzles/crosswordese.txt ranks below them all, so it comes in only where
nothing else fits. data/puzzles/used-answers.txt holds the answers of every
week of the series (build.py writes it), which a new week leaves out.
"""

import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SIZE = 13
ENDINGS = ("S", "ES", "D", "ED", "ER", "ING")
TIERS = (10, 20, 35, 40, 50, 55, 60, 70, 80, 95)  # scowl list sizes, most common words first
LISTS = ROOT / "data" / "puzzles"
NEVER = LISTS / "never.txt"
CROSSWORDESE = LISTS / "crosswordese.txt"
USED = LISTS / "used-answers.txt"
PUZZLE_14 = ROOT / "tools" / "filler" / "puzzle-14-answers.txt"
AVOIDED_RANK = -3  # a crosswordese word's rank: below a word of no scowl list's 0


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
    extras, less the never-used words (and their forms by an ending) and
    leave_out. The extras rank as the
    commonest words do, crosswordese below every other word."""
    tier = read_tiers(tiers_folder, longest)
    words = read_words(words_path, longest)
    if max_size is not None:
        words = {w for w in words if tier.get(w, 99) <= max_size}
    never = read_listed(NEVER)
    never |= {w + e for w in never for e in ENDINGS}  # DAMNS with DAMN
    words = (words | extras) - never - leave_out
    score = {w: len(TIERS) + 1 - TIERS.index(tier[w]) if w in tier else 0 for w in words}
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
    """Words by length, best first, with a bit mask of the words having letter
    x at position i. Words of one rank come in an order the rng shuffles, so
    that runs of other seeds start from other words."""

    def __init__(self, words, score, longest, rng=None):
        self.words, self.masks, self.full, self.bit = {}, {}, {}, {}
        tie = {w: rng.random() if rng else w for w in words}
        for length in range(3, longest + 1):
            group = sorted((w for w in words if len(w) == length), key=lambda w: (-score[w], tie[w]))
            self.words[length] = group
            self.bit.update((w, b) for b, w in enumerate(group))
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
    """Fills the slots most-constrained first. Each open slot keeps its
    candidates as a bit mask of the dictionary's words; a word placed takes
    itself and its forms by an ending out of every other slot, and the
    crossings are then made consistent letter by letter (a slot keeps only the
    words whose letter in each crossing square some word of the crossing slot
    can put there), so a dead end shows as soon as it is made. The best
    `breadth` words of a slot are tried, better words first, shuffled a
    little by the rng; the search gives up after `node_limit` steps, for a
    restart elsewhere to go on from."""

    def __init__(self, slots, dictionary, score, rng, node_limit, breadth):
        self.slots = slots
        self.cells = dict(slots)
        self.grid = {cell: "." for _, cells in slots for cell in cells}
        self.dict, self.score, self.rng = dictionary, score, rng
        self.node_limit, self.nodes, self.breadth = node_limit, 0, breadth
        self.used = set()
        where = {}
        for i, (_, cells) in enumerate(slots):
            for k, cell in enumerate(cells):
                where.setdefault(cell, []).append((i, k))
        # For each slot, (its position, the crossing slot, the crossing's position).
        self.cross = [[] for _ in slots]
        for held in where.values():
            for i, k in held:
                self.cross[i] += [(k, j, m) for j, m in held if j != i]
        self.lengths = [len(cells) for _, cells in slots]
        self.failed = None  # the slot a failed prepare() left without words, or a search's first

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

    def forms(self, word):
        """(length, bit) of the word and of each of its forms by an ending."""
        found = {word} | {word + e for e in ENDINGS}
        found |= {word[: -len(e)] for e in ENDINGS if word.endswith(e) and len(word) > len(e)}
        return [(len(w), self.dict.bit[w]) for w in found if w in self.dict.bit]

    def take_out(self, doms, open_slots, word):
        for length, bit in self.forms(word):
            cleared = ~(1 << bit)
            for j in open_slots:
                if self.lengths[j] == length:
                    doms[j] &= cleared
                    if not doms[j]:
                        self.failed = j
                        return False
        return True

    def consistent(self, doms, queue):
        """Narrows each slot of the queue's crossings to the words that fit a
        letter the slot can still put in the crossing square; False at a slot
        left without words."""
        masks = self.dict.masks
        while queue:
            i = queue.pop()
            mine, mask_i = doms[i], masks[self.lengths[i]]
            for k, j, m in self.cross[i]:
                theirs = doms[j]
                if theirs is None:
                    continue
                mask_j = masks[self.lengths[j]][m]
                allowed = 0
                for letter, words in mask_i[k].items():
                    if mine & words:
                        allowed |= mask_j.get(letter, 0)
                narrowed = theirs & allowed
                if narrowed != theirs:
                    if not narrowed:
                        self.failed = j
                        return False
                    doms[j] = narrowed
                    queue.add(j)
        return True

    def prepare(self):
        """Each open slot's candidates, made consistent with its crossings and
        the words in place, or None where some slot is left without words."""
        done = [self.pattern_of(name) for name, _ in self.slots if "." not in self.pattern_of(name)]
        if len(set(done)) != len(done) or any(w + e in set(done) for w in done for e in ENDINGS):
            return None
        doms = [None if "." not in self.pattern_of(name) else self.dict.candidates(self.pattern_of(name))
                for name, _ in self.slots]
        open_slots = [i for i, d in enumerate(doms) if d is not None]
        self.failed = next((i for i in open_slots if not doms[i]), None)
        if self.failed is not None:
            return None
        for word in set(done) | self.used:
            if not self.take_out(doms, open_slots, word):
                return None
        return doms if self.consistent(doms, set(open_slots)) else None

    def solve(self):
        """Fills every open square of the grid, True on success (the grid
        then holds the fill)."""
        doms = self.prepare()
        chosen = {}
        if doms is None or not self.search(doms, {i for i, d in enumerate(doms) if d is not None}, chosen):
            return False
        for i, word in chosen.items():
            self.place(self.slots[i][0], word)
        return True

    def search(self, doms, open_slots, chosen):
        self.nodes += 1
        if self.nodes > self.node_limit:
            return False
        if not open_slots:
            return True
        best = min(open_slots, key=lambda i: doms[i].bit_count())
        if self.nodes == 1:
            self.failed = best  # the first slot chosen: where a search that ends without a fill gave up
        group, score = self.dict.words[self.lengths[best]], self.score
        words = []
        for bit in bits(doms[best]):  # best words first: take a few more than are tried
            words.append(group[bit])
            if len(words) >= 3 * self.breadth:
                break
        words.sort(key=lambda w: -(score[w] + self.rng.random() * 1.5))
        rest = open_slots - {best}
        for word in words[: self.breadth]:
            trial = list(doms)
            trial[best] = 1 << self.dict.bit[word]
            if self.take_out(trial, rest, word) and self.consistent(trial, {best}):
                trial[best] = None
                chosen[best] = word
                if self.search(trial, rest, chosen):
                    return True
                del chosen[best]
            if self.nodes > self.node_limit:
                return False
        return False
