"""Sudoku's sample data: the texts of its levels and its help line, and its digit pictures, written
over their placeholders so that the grid shows readable digits: the given digits dark, the player's
blue and the player's repeated digits red, each on a clear ground."""

import os

from . import font, png

LEVELS = 3

TEXTS = [("Minigames.minigame_0_help",
          "Click an empty square and pick a digit. Every row, column and block needs the digits 1 to 9."),
         ("Minigames.wintext_0", "Every square is filled!")]
TEXTS += [("Minigames.SudokuTopText%d" % n, "Puzzle %d of the week" % (n + 1)) for n in range(LEVELS)]
TEXTS += [("Minigames.SudokuMainText%d" % n, "Readers who fill the grid of puzzle %d win a ride." % (n + 1))
          for n in range(LEVELS)]

# The three sets of digit pictures: folder, file prefix, ink.
DIGIT_SETS = [
    ("SudokuRightNumbers", "SudokuNumber1_", (24, 24, 48)),
    ("SudokuGameNumbers", "SudokuNumber3_", (30, 90, 210)),
    ("SudokuRedNumbers", "SudokuNumber2_", (215, 30, 30)),
]
FOLDER = "Images/Minigames/Sudoku"

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
CATALOGUE = os.path.join(REPO, "anims", "images", "catalogue.tsv")


def catalogued_sizes(paths):
    """The largest catalogued width and height of each path."""
    sizes = {}
    with open(CATALOGUE, encoding="utf-8") as table:
        for line in table:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 3 and fields[0] in paths:
                width, height = int(fields[1]), int(fields[2])
                old = sizes.get(fields[0], (0, 0))
                sizes[fields[0]] = (max(old[0], width), max(old[1], height))
    return sizes


def digit_rows(digit, width, height, ink):
    """The digit as large as it fits, centred, in the ink on a clear ground."""
    text = str(digit)
    scale = max(1, min(width // font.WIDTH, height // font.HEIGHT))
    left = (width - font.text_width(text, scale)) // 2
    top = (height - font.HEIGHT * scale) // 2
    glyph = font.spans(text, scale)
    pixel = bytes(ink) + b"\xff"
    for y in range(height):
        row = bytearray(4 * width)
        gy = y - top
        if 0 <= gy < len(glyph):
            for x0, x1 in glyph[gy]:
                x0, x1 = max(0, left + x0), min(width, left + x1)
                if x1 > x0:
                    row[x0 * 4:x1 * 4] = pixel * (x1 - x0)
        yield bytes(row)


def write_all(out_dir, log=print):
    pictures = {"%s/%s/%s%d.png" % (FOLDER, folder, prefix, digit): (digit, ink)
                for folder, prefix, ink in DIGIT_SETS for digit in range(1, 10)}
    sizes = catalogued_sizes(pictures)
    for path, (digit, ink) in pictures.items():
        width, height = sizes[path]
        target = os.path.join(out_dir, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        png.write(target, width, height, digit_rows(digit, width, height, ink), alpha=True, level=1)
    log("sudoku: %d digit pictures written to %s" % (len(pictures), out_dir))
