#!/usr/bin/env python3
"""Grid maker and theme filler for the weekly puzzles of the series.

Makes a 13x13 block pattern around fixed theme entries (symmetric under a half
turn, every white square in an across and a down word of 3 or more letters,
all white squares connected, no square of four blocks away from the edges and
no four blocks in a line, at most 40 blocks, at most a third of the words of
three letters, and the theme entries longer than every other across answer),
then fills it with words of the list so that no word comes twice. Prints the
fill as 13 rows ('#' a block), its answers and its weakest entries, ready to
be written up as a sheet for build.py.

The search fills the word with the fewest candidates first; each word placed
narrows every crossing word's candidates, letter by letter, to those that can
still be completed (a dead end shows at once), and a pattern a short search
proves unfillable is changed around the word it could not fill before a long
search is spent on it. Several --seed runs side by side, each under timeout,
find fills the faster; the report says how many fills each run found.

    timeout 300 python3 tools/filler/series.py --week 15 --seed 15 --seconds 200 \\
        --theme 2,0,A,TOMATOES --theme 10,5,A,RADISHES --theme 6,2,A,SEEDLINGS

--theme ROW,COLUMN,A|D,WORD fixes an entry; every entry needs its partner at
the half-turn position (an entry through the centre is its own partner).
--seconds keeps the best fill found in that time, by how common its words are.
--refill FILL --free 26D [--around] fills a kept fill again but for the named
words (and, with --around, the words crossing them), to trade a weak word for
a better one; --box 0,0,4,4 frees every word of a corner.

What the filler knows of a family paper's crossword, from the lists of
data/puzzles/:
  never.txt         words it never uses: crude, unkind, grim (SUICIDE,
                    SNIPER) or unfit for the breakfast table
  crosswordese.txt  words a new fill leaves out (AGUE, UTERI, HODS, POESY,
                    ERE, ELL, ...) unless --crosswordese lets them in, ranked
                    below every other word; a refill tries without them
                    first; the report names any it had to use
  used-answers.txt  the answers of every week of the series, Puzzle #14's
                    too (build.py writes it): a fill for week N (--week N)
                    leaves out those of the other weeks and their forms by an
                    ending, but for the answers the list allows to come back
--avoid FILE leaves out the answers of another fill or word list as well.

Words come from /usr/share/dict/american-english (Debian's wamerican):
lower-case entries of 3 to 13 letters without apostrophes, plus the reviewed
phrases of data/puzzles/phrases.txt, less the words that are part of a theme
entry. They are ranked by how common they are, by the size-graded lists of
Debian's scowl package (apt-get install scowl); a word of none of its lists is
left out, and --max-size 35 keeps only words of the lists up to size 35 (95,
all of them, unless told). Two answers where one is the other plus S, ES, D,
ED, ER or ING are not allowed together.
"""

import argparse
import math
import random
import re
import sys
import time
from pathlib import Path

from words import (AVOIDED_RANK, ENDINGS, ROOT, SIZE, TIERS, Dictionary, Filler, ranked_words, read_listed, slots_of,
                   taken_answers)


def mirror(cell):
    return SIZE - 1 - cell[0], SIZE - 1 - cell[1]


def runs(blocks):
    """Every maximal run of white squares, across then down, as cell lists."""
    found = []
    for direction in "AD":
        for line in range(SIZE):
            run = []
            for k in range(SIZE + 1):
                cell = (line, k) if direction == "A" else (k, line)
                if k < SIZE and cell not in blocks:
                    run.append(cell)
                else:
                    if run:
                        found.append(run)
                    run = []
    return found


def connected(blocks):
    whites = [(r, c) for r in range(SIZE) for c in range(SIZE) if (r, c) not in blocks]
    seen, stack = {whites[0]}, [whites[0]]
    while stack:
        r, c = stack.pop()
        for n in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if 0 <= n[0] < SIZE and 0 <= n[1] < SIZE and n not in blocks and n not in seen:
                seen.add(n)
                stack.append(n)
    return len(seen) == len(whites)


def theme_cells(themes):
    cells, ends = {}, set()
    for row, column, direction, word in themes:
        dr, dc = (0, 1) if direction == "A" else (1, 0)
        for i, letter in enumerate(word):
            cells[(row + dr * i, column + dc * i)] = letter
        for end in ((row - dr, column - dc), (row + dr * len(word), column + dc * len(word))):
            if 0 <= end[0] < SIZE and 0 <= end[1] < SIZE:
                ends.add(end)
    return cells, ends


def clusters(blocks):
    """Squares of four blocks away from the edges, and runs of four blocks side by side."""
    count = 0
    for r in range(1, SIZE - 2):  # a corner or an edge may have a square of four
        for c in range(1, SIZE - 2):
            count += {(r, c), (r + 1, c), (r, c + 1), (r + 1, c + 1)} <= blocks
    for r in range(SIZE):
        for c in range(SIZE - 3):
            count += {(r, c + k) for k in range(4)} <= blocks
            count += {(c + k, r) for k in range(4)} <= blocks
    return count


def faults(blocks, theme_runs, longest, fewest, most, longest_across, fixed=None, fits=None):
    """How far a pattern is from the rules: 0 for a pattern that keeps them all
    (and whose words crossing a theme entry have words of the list to fit,
    where fits counts them)."""
    score = 0
    words = runs(blocks)
    for run in words:
        themed = tuple(sorted(run)) in theme_runs
        across = run[0][0] == run[-1][0]
        if fits and not themed and len(run) >= 3 and any(cell in fixed for cell in run):
            fitting = fits("".join(fixed.get(cell, ".") for cell in run))
            score += 2 * (fitting == 0)
        if len(run) < 3:
            score += 2
        elif len(run) > longest and not themed:
            score += len(run) - longest
        elif across and len(run) > longest_across and not themed:
            score += len(run) - longest_across
    threes = sum(len(run) == 3 for run in words)
    if 3 * threes > len(words):
        score += threes - len(words) // 3
    score += 2 * clusters(blocks)
    if not fewest <= len(blocks) <= most:
        score += abs(len(blocks) - (fewest + most) // 2) // 2
    if score == 0 and not connected(blocks):
        score += 5
    return score


def make_grid(themes, rng, fewest, most, longest, fits=None, fillable=None, steps=6000):
    """A random valid pattern around the theme entries, or None: block pairs are
    added and taken away at random, keeping each change that brings the pattern
    no further from the rules. A pattern that keeps them but in which
    fillable finds a word no fill can give counts one fault, so the search goes
    on, its next changes mostly at that word's squares."""
    fixed, ends = theme_cells(themes)
    blocks = set(ends) | {mirror(e) for e in ends}
    if any(cell in fixed for cell in blocks):
        sys.exit("series.py: the theme entries overlap their own ends")
    required = set(blocks)
    theme_runs = {tuple(sorted(theme_span(*t))) for t in themes}
    # The theme entries are the longest across answers of the grid.
    longest_across = min([len(t[3]) - 1 for t in themes if t[2] == "A"] + [longest])
    movable = [(r, c) for r in range(SIZE) for c in range(SIZE)
               if (r, c) not in fixed and mirror((r, c)) not in fixed and (r, c) not in required
               and (r, c) <= mirror((r, c))]
    movable_set = set(movable) | {mirror(cell) for cell in movable}
    current = faults(blocks, theme_runs, longest, fewest, most, longest_across, fixed, fits)
    stuck = []  # the movable squares around the word no fill gives
    for step in range(steps):
        if current == 0:
            stuck = fillable(blocks) if fillable else None
            if stuck is None:
                return blocks
            stuck = [c for c in movable_set if any(abs(c[0] - r) + abs(c[1] - k) <= 1 for r, k in stuck)]
            stuck = [min(c, mirror(c)) for c in stuck]
            current = 1
        cell = rng.choice(stuck) if stuck and rng.random() < 0.7 else rng.choice(movable)
        trial = blocks ^ {cell, mirror(cell)}
        if rng.random() < 0.5:  # two neighbours at once, to step over a short word
            r, c = cell
            other = rng.choice([(r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)])
            if other in movable_set:
                trial ^= {other, mirror(other)}
        score = faults(trial, theme_runs, longest, fewest, most, longest_across, fixed, fits)
        heat = 3.0 * (1 - step / steps) + 0.05
        if score <= current or rng.random() < math.exp((current - score) / heat):
            blocks, current = trial, score
    return None


def theme_span(row, column, direction, word):
    dr, dc = (0, 1) if direction == "A" else (1, 0)
    return {(row + dr * i, column + dc * i) for i in range(len(word))}


def avoided(paths):
    words = set()
    for path in paths:
        text = Path(path).read_text()
        rows = re.findall(r"^([A-Z#]{13})$", text, re.MULTILINE)
        if len(rows) == SIZE:
            blocks = {(r, c) for r in range(SIZE) for c in range(SIZE) if rows[r][c] == "#"}
            for _, cells in slots_of(blocks):
                words.add("".join(rows[r][c] for r, c in cells))
        else:
            words |= read_listed(path)
    return words


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n", 2)[1], epilog=__doc__.split("\n\n", 2)[2],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--theme", action="append", default=[], help="ROW,COLUMN,A|D,WORD")
    parser.add_argument("--words", default="/usr/share/dict/american-english")
    parser.add_argument("--tiers", default="/usr/share/dict/scowl", help="folder of scowl's lists")
    parser.add_argument("--max-size", type=int, default=95, help="use only words of scowl lists up to this size")
    parser.add_argument("--week", type=int, default=0, help="the week the fill is for: its own answers are not left out")
    parser.add_argument("--blocks", default="30,40", help="fewest and most blocks (at most 40)")
    parser.add_argument("--longest", type=int, default=7, help="longest word that is not a theme entry")
    parser.add_argument("--ban", action="append", default=[], help="a word to leave out this run")
    parser.add_argument("--crosswordese", action="store_true",
                        help="let a new fill use crosswordese, ranked below every other word")
    parser.add_argument("--avoid", action="append", default=[], help="a fill or word list whose answers to leave out")
    parser.add_argument("--nodes", type=int, default=20000, help="search steps per grid")
    parser.add_argument("--grids", type=int, default=400, help="patterns to try")
    parser.add_argument("--refill", help="a kept fill to fill again in part")
    parser.add_argument("--free", action="append", default=[], help="with --refill: a word to fill again, e.g. 43D")
    parser.add_argument("--around", action="store_true", help="with --refill: free the crossing words too")
    parser.add_argument("--box", action="append", default=[],
                        help="with --refill: free every word with a square in ROW,COLUMN,ROW,COLUMN (a corner)")
    parser.add_argument("--seconds", type=float, default=0, help="keep the best fill found in this time")
    args = parser.parse_args()

    themes = []
    for item in args.theme:
        row, column, direction, word = item.split(",")
        themes.append((int(row), int(column), direction.upper(), word.upper()))
    fewest, most = (int(n) for n in args.blocks.split(","))
    args.themes = themes

    extras = read_listed(ROOT / "data" / "puzzles" / "phrases.txt")
    if most > 40:
        sys.exit("series.py: a grid of the series has at most 40 blocks")
    leave_out = {w.upper() for w in args.ban} | avoided(args.avoid) | taken_answers(args.week)
    words, score = ranked_words(args.words, args.tiers, args.max_size, extras, SIZE, leave_out)
    # A word that is part of a theme entry, or is one but for an ending, would
    # be the entry's own word twice (BOXES beside TOOLBOX).
    entries = [word for *_, word in themes]
    stem = lambda w: next((w[:-len(e)] for e in ENDINGS if w.endswith(e) and len(w) - len(e) >= 3), w)
    words = {w for w in words if not any((len(w) > 3 and w in e) or (stem(w) != w and stem(w) in e) for e in entries)}
    for *_, word in themes:
        words.add(word)
        score[word] = len(TIERS)
    rng = random.Random(args.seed)
    dictionary = Dictionary(words, score, SIZE, rng)
    # The same less the crosswordese: a new fill's only list unless
    # --crosswordese lets it in, and the refills' first, so a crosswordese
    # word comes in only where no other fill of the corner does.
    strict = Dictionary({w for w in words if score[w] != AVOIDED_RANK}, score, SIZE, rng)
    if args.refill:
        return refill(args, (strict, dictionary), score, rng)
    counts = {}

    def themed_filler(blocks):  # a filler for the pattern, the theme entries in place
        slots = slots_of(blocks)
        filler = Filler(slots, dictionary if args.crosswordese else strict, score, rng, args.nodes, breadth=40)
        names = dict(slots)
        for row, column, direction, word in themes:
            name = next((n for n, cells in slots if n.endswith(direction) and cells[0] == (row, column)), None)
            if name is None or len(names[name]) != len(word):
                sys.exit(f"series.py: no slot for {word} at {row},{column}")
            filler.place(name, word)
        return filler

    quick = []  # the fill a pattern's first short search found

    def fillable(blocks):
        """None for a pattern a short search fills or does not rule out, else
        the squares of a word it finds no fill can give."""
        filler = themed_filler(blocks)
        filler.node_limit = 300
        if filler.solve():
            quick[:] = [filler]
        elif filler.failed is not None and filler.nodes <= filler.node_limit:
            return filler.cells[filler.slots[filler.failed][0]]
        return None

    def fits(pattern):  # how many words of the fill's list fit a pattern
        if pattern not in counts:
            counts[pattern] = (dictionary if args.crosswordese else strict).candidates(pattern).bit_count()
        return counts[pattern]
    start = time.time()
    best, found = None, 0
    for attempt in range(args.grids):
        if args.seconds and time.time() - start > args.seconds:
            break
        blocks = make_grid(themes, rng, fewest, most, args.longest, fits, fillable)
        if blocks is None:
            continue
        slots = slots_of(blocks)
        filler = quick.pop() if quick and quick[0].grid.keys() and slots == quick[0].slots else themed_filler(blocks)
        quick.clear()
        if "." not in filler.grid.values() or filler.solve():
            found += 1
            mean = sum(score[filler.pattern_of(n)] for n, _ in slots) / len(slots)
            if not args.seconds:
                report(blocks, slots, filler, score, attempt, time.time() - start, found)
                return 0
            if best is None or mean > best[0]:
                best = (mean, blocks, slots, filler, attempt)
    if best:
        report(best[1], best[2], best[3], score, best[4], time.time() - start, found)
        return 0
    print("no fill found", file=sys.stderr)
    return 1


def refill(args, dictionaries, score, rng):
    """Fills a kept fill's pattern again, keeping every square but those of the
    words named by --free and --box, and prints the best of --grids attempts
    (or of those made in --seconds): without crosswordese if it can, then with."""
    try:
        rows = re.findall(r"^([A-Z#]{13})$", Path(args.refill).read_text(), re.MULTILINE)
    except OSError as error:
        sys.exit(f"series.py: {args.refill}: cannot read the fill ({error.strerror})")
    if len(rows) != SIZE:
        sys.exit(f"series.py: {args.refill}: no fill of 13 rows of 13 (letters and '#') in it")
    blocks = {(r, c) for r in range(SIZE) for c in range(SIZE) if rows[r][c] == "#"}
    slots = slots_of(blocks)
    names = dict(slots)
    freed = [name.upper() for name in args.free]
    for box in args.box:
        top, left, bottom, right = (int(n) for n in box.split(","))
        freed += [name for name, cells in slots if any(top <= r <= bottom and left <= c <= right for r, c in cells)]
    if args.around:  # the words crossing them too
        freed += [other for name in freed for other, cells in slots if set(cells) & set(names[name])]
    theme = set(theme_cells(args.themes)[0])
    free = {cell for name in freed for cell in names[name]} - theme
    start = time.time()
    for dictionary in dictionaries:
        best = None
        for attempt in range(args.grids):
            filler = Filler(slots, dictionary, score, rng, args.nodes, breadth=40)
            for cell in filler.grid:
                if cell not in free:
                    filler.grid[cell] = rows[cell[0]][cell[1]]
            for name, cells in slots:
                if not set(cells) & free:
                    filler.used.add(filler.pattern_of(name))
                    score.setdefault(filler.pattern_of(name), 1)
            if filler.solve():
                # The search stops at its first fill, whose last words may be
                # weak: each attempt (its words shuffled anew) may find a better.
                total = sum(score[filler.pattern_of(n)] for n, _ in slots)
                if best is None or total > best[0]:
                    best = (total, filler, attempt)
            if args.seconds and time.time() - start > args.seconds:
                break
        if best:
            report(blocks, slots, best[1], score, best[2], time.time() - start)
            return 0
    if filler.failed is not None and filler.nodes == 0:
        name = filler.slots[filler.failed][0]
        sys.exit(f"no fill found: the words kept leave none for {name} ({filler.pattern_of(name)})")
    print("no fill found", file=sys.stderr)
    return 1


def report(blocks, slots, filler, score, attempt, seconds, found=1):
    """Prints the fill: a comment line, the 13 rows, the answers."""
    answers = [(name, filler.pattern_of(name)) for name, _ in slots]
    total = sum(score[w] for _, w in answers)
    threes = sum(len(w) == 3 for _, w in answers)
    print(f"# fill of pattern {attempt + 1}, the best of {found} found in {seconds:.1f} s, {len(blocks)} blocks,"
          f" {len(answers)} words, {threes} of 3 letters, mean rank {total / len(answers):.2f} ({len(TIERS) + 1} best)")
    weakest = sorted(answers, key=lambda a: (score[a[1]], -len(a[1])))[:5]
    print("# weakest: " + " ".join(f"{name} {word} ({score[word]})" for name, word in weakest))
    crosswordese = [word for _, word in answers if score[word] == AVOIDED_RANK]
    if crosswordese:
        print("# crosswordese, where nothing else fitted: " + " ".join(crosswordese))
    for r in range(SIZE):
        print("".join("#" if (r, c) in blocks else filler.grid[(r, c)] for c in range(SIZE)))
    for direction in "AD":
        print(f"# {'Across' if direction == 'A' else 'Down'}: " +
              " ".join(f"{name[:-1]} {word}" for name, word in answers if name.endswith(direction)))


if __name__ == "__main__":
    sys.exit(main())
