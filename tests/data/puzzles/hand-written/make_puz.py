#!/usr/bin/env python3
"""Writes tuned-in.puz, byte by byte from the layout of the .puz format (a
header of 52 bytes with its checksums, the solution and the player's grid,
the strings, then the rebus and circle sections), so that the file owes
nothing to vanto14's own writer. Run it in this folder."""
import struct

WIDTH = HEIGHT = 5
SOLUTION = ["#DAME", "DONOR", "ANTNA", "MONKS", "ERAS#"]  # the rebus square by its first letter
REBUS = {(2, 2): "TEN"}
CIRCLES = {(1, 3), (3, 1)}
TITLE = "Tuned In"
AUTHOR = "Ines Varga"
COPYRIGHT = "\u00a9 2026 Ines Varga"
NOTES = "Hand-written: the middle square holds TEN; two O\u2019s are circled."
# In number order, the across clue first where both start on one number.
CLUES = [
    "Title for a lady of merit",  # 1 Across
    "One who gives",  # 1 Down
    "An insect\u2019s feeler",  # 2 Down
    "They keep the abbey\u2019s hours",  # 3 Down
    "Ages",  # 4 Down
    "Giver at a blood drive",  # 5 Across
    "Pantomime\u2019s grande lady",  # 5 Down
    "It catches the t\u00e9l\u00e9 on a roof",  # 6 Across
    "Men of the cloister",  # 7 Across
    "Long stretches of history",  # 8 Across
]


def checksum(data, value=0):
    for byte in data:
        value = (value >> 1) | ((value & 1) << 15)
        value = (value + byte) & 0xFFFF
    return value


def text(string):
    return string.encode("cp1252")


def strings_checksum(value, title, author, copyright, clues, notes):
    for part in (title, author, copyright):
        if part:
            value = checksum(part + b"\0", value)
    for clue in clues:
        value = checksum(clue, value)
    if notes:
        value = checksum(notes + b"\0", value)
    return value


def main():
    solution = "".join(SOLUTION).replace("#", ".").encode("ascii")
    grid = bytes(c if c == ord(".") else ord("-") for c in solution)
    title, author, copyright, notes = map(text, (TITLE, AUTHOR, COPYRIGHT, NOTES))
    clues = [text(clue) for clue in CLUES]
    # width, height, clue count, puzzle type (1: normal), scrambled state (0)
    cib = struct.pack("<BBHHH", WIDTH, HEIGHT, len(clues), 1, 0)
    cib_sum = checksum(cib)
    whole = checksum(grid, checksum(solution, cib_sum))
    whole = strings_checksum(whole, title, author, copyright, clues, notes)
    parts = [cib_sum, checksum(solution), checksum(grid), strings_checksum(0, title, author, copyright, clues, notes)]
    low = bytes(ord(m) ^ (s & 0xFF) for m, s in zip("ICHE", parts))
    high = bytes(ord(m) ^ (s >> 8) for m, s in zip("ATED", parts))
    header = (struct.pack("<H", whole) + b"ACROSS&DOWN\0" + struct.pack("<H", cib_sum) + low + high + b"1.3\0" +
              b"\0\0" + b"\0\0" + b"\0" * 12 + cib)
    assert len(header) == 0x34
    body = solution + grid + title + b"\0" + author + b"\0" + copyright + b"\0"
    body += b"".join(clue + b"\0" for clue in clues) + notes + b"\0"

    def section(name, data):
        return name + struct.pack("<HH", len(data), checksum(data)) + data + b"\0"

    keys = sorted(set(REBUS.values()))
    grbs = bytes(keys.index(REBUS[(r, c)]) + 1 if (r, c) in REBUS else 0 for r in range(HEIGHT) for c in range(WIDTH))
    rtbl = b"".join(b"%2d:%s;" % (index, word.encode("ascii")) for index, word in enumerate(keys))
    gext = bytes(0x80 if (r, c) in CIRCLES else 0 for r in range(HEIGHT) for c in range(WIDTH))
    with open("tuned-in.puz", "wb") as out:
        out.write(header + body + section(b"GRBS", grbs) + section(b"RTBL", rtbl) + section(b"GEXT", gext))


if __name__ == "__main__":
    main()
