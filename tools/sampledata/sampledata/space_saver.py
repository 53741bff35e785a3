"""Space Saver's pieces, written over their placeholders: each piece picture shows the cells the piece
fills, one square tile per cell of 100 pixels with a dark seam between neighbouring tiles and a dark rim
round the piece, and stays clear over the cells of its box that it does not fill, so that a player sees
the shape and counts its cells. The filled cells are those of the sample levels' masks
(tools/sampledata/writers/SampleSpaceSaverLevels.cpp); a picture no level uses fills its whole box."""

import os

from . import images, png

FOLDER = "Images/Minigames/SpaceSaver/SpaceSavers/"
CELL = 100
RIM = 5  # the dark rim round the piece
SEAM = 3  # half the dark seam between two tiles of the piece

# Picture number: (width, height) in cells, as the catalogue gives the pictures.
SIZES = {1: (3, 4), 2: (4, 3), 3: (2, 5), 4: (1, 1), 5: (3, 2), 6: (2, 2), 7: (1, 2), 8: (3, 2), 9: (2, 2),
         10: (1, 2), 11: (1, 1), 12: (1, 1), 13: (1, 4), 14: (4, 2), 15: (1, 2), 16: (4, 2), 17: (1, 4),
         18: (5, 1), 19: (1, 3), 20: (4, 2), 21: (3, 3), 22: (1, 4), 23: (1, 1), 24: (1, 1), 25: (4, 3),
         26: (4, 2), 27: (4, 2), 28: (1, 1), 29: (3, 2), 30: (1, 1)}
# The masks of the pieces that are not their whole box, rows top to bottom ('#' filled), as the levels give them.
MASKS = {5: ["###", "#.."]}


def mask(number):
    columns, rows = SIZES[number]
    return MASKS.get(number, ["#" * columns] * rows)


def piece_rows(number):
    cells = mask(number)
    columns, rows = len(cells[0]), len(cells)
    fill = images._colour(FOLDER + "ss%d.png" % number)
    light = bytes(images._shade(fill, 1.25)) + b"\xff"
    face = bytes(fill) + b"\xff"
    dark = bytes(images._shade(fill, 0.35)) + b"\xff"

    def filled(c, r):
        return 0 <= c < columns and 0 <= r < rows and cells[r][c] == "#"

    for py in range(rows * CELL):
        r, y = divmod(py, CELL)
        row = bytearray()
        for px in range(columns * CELL):
            c, x = divmod(px, CELL)
            if not filled(c, r):
                row += bytes(4)
                continue
            # distance to each side of the tile, and whether the piece goes on past that side
            sides = [(x, filled(c - 1, r)), (CELL - 1 - x, filled(c + 1, r)),
                     (y, filled(c, r - 1)), (CELL - 1 - y, filled(c, r + 1))]
            if any(d < RIM and not on for d, on in sides) or any(d < SEAM and on for d, on in sides):
                row += dark
            elif min(x, y) < RIM + 6 and not (x < RIM + 6 and filled(c - 1, r)) and not (y < RIM + 6 and filled(c, r - 1)):
                row += light  # a lit top and left edge on each tile
            else:
                row += face
        yield bytes(row)


def write_all(out_dir, log=print):
    for number, (columns, rows) in SIZES.items():
        path = FOLDER + "ss%d.png" % number
        target = os.path.join(out_dir, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        png.write(target, columns * CELL, rows * CELL, piece_rows(number), alpha=True, level=1)
    log("space saver: %d piece pictures written to %s" % (len(SIZES), out_dir))
