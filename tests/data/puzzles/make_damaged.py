#!/usr/bin/env python3
"""Writes the damaged and unplayable copies in damaged/ from the test puzzles.

Run from this folder after the test puzzles change:

    python3 make_damaged.py

Each copy has one fault, named by its file name; tests/formats/damaged_files_test.cpp
says what vanto14 makes of each (refused with a reason, or opened with a
warning).
"""
import io
import struct
import zipfile

here = "."
out = "damaged/"


def read(name):
    with open(f"{here}/{name}", "rb") as f:
        return f.read()


def write(name, data):
    with open(out + name, "wb") as f:
        f.write(data)


def puz_sum(data, s=0):
    for b in data:
        s = ((s >> 1) | ((s & 1) << 15)) & 0xFFFF
        s = (s + b) & 0xFFFF
    return s


def with_sums(data):
    """The file with its header, masked and whole-file sums worked out again."""
    data = bytearray(data)
    w, h, clues = data[0x2C], data[0x2D], struct.unpack("<H", data[0x2E:0x30])[0]
    n = w * h
    solution, player = bytes(data[0x34 : 0x34 + n]), bytes(data[0x34 + n : 0x34 + 2 * n])
    strings = bytes(data[0x34 + 2 * n :]).split(b"\0")[: 3 + clues + 1]
    text = 0
    for i, part in enumerate(strings):
        if 3 <= i < 3 + clues:
            text = puz_sum(part, text)
        elif part:
            text = puz_sum(part + b"\0", text)
    cib = puz_sum(bytes(data[0x2C:0x34]))
    whole = cib
    for part in (solution, player):
        whole = puz_sum(part, whole)
    for i, part in enumerate(strings):
        if 3 <= i < 3 + clues:
            whole = puz_sum(part, whole)
        elif part:
            whole = puz_sum(part + b"\0", whole)
    data[0:2] = struct.pack("<H", whole)
    data[0x0E:0x10] = struct.pack("<H", cib)
    parts = [cib, puz_sum(solution), puz_sum(player), text]
    for i, value in enumerate(parts):
        data[0x10 + i] = b"ICHEATED"[i] ^ (value & 0xFF)
        data[0x14 + i] = b"ICHEATED"[4 + i] ^ (value >> 8)
    return bytes(data)


small = read("hearth-square.puz")
middle = read("cafe-corners.puz")

# The binary format.
write("hearth-square-truncated.puz", small[: len(small) // 2])
write("hearth-square-header-only.puz", small[:0x34])
flipped = bytearray(small)
flipped[0x34 + 25 * 2 + 3] ^= 0x20  # a letter of the title: the sums no longer match
write("hearth-square-bad-checksum.puz", bytes(flipped))
diagramless = bytearray(small)
diagramless[0x30:0x32] = struct.pack("<H", 0x0401)
write("hearth-square-diagramless.puz", bytes(diagramless))
# Headers that give sides the grid does not have.
huge = bytearray(small)
huge[0x2C] = huge[0x2D] = 25
write("hearth-square-says-25x25.puz", bytes(huge))
few = bytearray(small)
few[0x2E:0x30] = struct.pack("<H", 4)
write("hearth-square-too-few-clues.puz", bytes(few))
write("cafe-corners-cut-sections.puz", middle[:-40])

# A locked solution: the letters down the columns scrambled with key 2741.
def scramble(letters, key):
    digits = [int(d) for d in str(key)]
    s = list(letters)
    n = len(s)
    for r in range(4):
        s = [chr(ord("A") + (ord(c) - ord("A") + digits[i % 4]) % 26) for i, c in enumerate(s)]
        k = digits[r] % n
        s = s[k:] + s[:k]
        half = n // 2
        mixed = []
        for i in range(n - half):
            mixed.append(s[half + i])
            if i < half:
                mixed.append(s[i])
        s = mixed
    return "".join(s)


w, h = small[0x2C], small[0x2D]
grid = small[0x34 : 0x34 + w * h].decode("latin-1")
columns = [(r, c) for c in range(w) for r in range(h) if grid[r * w + c] not in ".:"]
letters = "".join(grid[r * w + c] for r, c in columns)
scrambled = scramble(letters, 2741)
locked = bytearray(small)
for (r, c), letter in zip(columns, scrambled):
    locked[0x34 + r * w + c] = ord(letter)
locked[0x1E:0x20] = struct.pack("<H", puz_sum(letters.encode()))
locked[0x32:0x34] = struct.pack("<H", 0x0004)
with open("hearth-square-locked.puz", "wb") as f:
    f.write(with_sums(locked))
assert with_sums(small) == small

# JSON.
ipuz = read("cafe-corners.ipuz")
write("cafe-corners-bad-json.ipuz", ipuz[: len(ipuz) * 2 // 3])
write("cafe-corners-no-solution.ipuz", ipuz.replace(b'"solution"', b'"solutions"'))
write("cafe-corners-barred.ipuz", ipuz.replace(b'"shapebg": "circle"', b'"barred": "T"', 1))
write("cafe-corners-diagramless.ipuz", ipuz.replace(b"http://ipuz.org/crossword#1", b"http://ipuz.org/crossword/diagramless#1"))
write("cafe-corners-says-30x30.ipuz", ipuz.replace(b'"width": 15', b'"width": 30').replace(b'"height": 15', b'"height": 30'))
write("cafe-corners-sudoku.ipuz", ipuz.replace(b"http://ipuz.org/crossword#1", b"http://ipuz.org/sudoku#1"))

# XML, plain and packed.
jpz = read("cafe-corners.jpz")
write("cafe-corners-bad-xml.jpz", jpz.replace(b"</grid>", b"</grd>"))
write("cafe-corners-barred.jpz", jpz.replace(b'background-shape="circle"', b'top-bar="true"', 1))
write("cafe-corners-missing-cell.jpz", jpz.replace(b'<cell x="15" y="15" type="block"/>\n', b""))
write("deep-nesting.jpz", b"<a>" * 5000 + b"</a>" * 5000)
write("cafe-corners-says-22x22.jpz", jpz.replace(b'<grid width="15" height="15">', b'<grid width="22" height="22">'))


def zipped(data, method):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", method) as archive:
        archive.writestr("cafe-corners.jpz", data)
    return buffer.getvalue()


deflated = zipped(jpz, zipfile.ZIP_DEFLATED)
damaged = bytearray(deflated)
damaged[60] ^= 0xFF  # inside the deflated data
write("cafe-corners-zip-damaged.jpz", bytes(damaged))
write("cafe-corners-zip-truncated.jpz", deflated[: len(deflated) - 30])

# Plain text.
xd = read("grand-stroll.xd")
write("grand-stroll-ragged.xd", xd.replace(b"#DUO#EMBEDS#ANT##WOK#\n", b"#DUO#EMBEDS#ANT##WOK\n", 1))
write("grand-stroll-no-solution.xd", xd.replace(b"#DUO#", b"#D.O#", 1))
write("not-a-crossword.txt", b"Dear diary, today I did no crossword at all.\n")
write("empty.puz", b"")

# The good packed copies live beside the test puzzles.
with open("cafe-corners-zipped.jpz", "wb") as f:
    f.write(deflated)
with open("hearth-square-stored.jpz", "wb") as f:
    f.write(zipped(read("hearth-square.jpz"), zipfile.ZIP_STORED))
