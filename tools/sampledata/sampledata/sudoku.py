"""Sudoku's sample data: the texts of its levels and its help line, and its digit pictures, written
over their placeholders so that the grid shows readable digits: the given digits dark, the player's
blue and the player's repeated digits red, each on a clear ground. The newspaper page and the digit
panel are written over theirs too: the page light under its black texts, with a dark band under its
white title and help line and the grid's cell lines printed where the board lies, its lower right corner
clear where the frame's quest list stands over it; the panel with the digit each of its squares picks and
the erase mark below them."""

import os

from . import font, frame_room, png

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


# The page (1158 x 880, centred at (4, -45) of the board scene): the scene point p lies at page pixel
# p + PAGE_OFFSET. The board's cell (0, 0) is centred at (-20, -210), cells 58 apart and 2 more between
# the blocks; the two white labels lie in the band.
PAGE = ("%s/Sudoku puzzle_paper.png" % FOLDER, 1158, 880)
PAGE_OFFSET = (575, 485)
PAPER, BAND, LINE = (236, 226, 204), (58, 44, 40), (70, 56, 48)
BAND_BOX = (-440, -452, 200, -296)  # left, top, right, bottom in scene points
BOARD_CELL, CELL_STEP, BLOCK_GAP = (-20, -210), 58, 2
# The page reaches under the minigame frame's quest list, whose board is clear between its caption and its
# rows' panel: the page is cut away there, so that the list's first row reads on the room the background
# leaves for it (frame_room.QUEST_ROOM, in design screen pixels; the scene's origin is the screen's centre).
QUEST_CUT = tuple(v - 840 + PAGE_OFFSET[0] if i % 2 == 0 else v - 525 + PAGE_OFFSET[1]
                  for i, v in enumerate(frame_room.QUEST_ROOM))
# The panel (152 x 202, centred at (0, 23) of the panel): its squares 50 apart around the panel's
# origin, the erase square 98 below it.
PANEL = ("%s/SudokuPanelBack.png" % FOLDER, 152, 202)
PANEL_CENTRE = (76, 78)
PANEL_BACK, PANEL_INK = (232, 222, 198), (24, 24, 48)


def _cell_edges():
    """The page pixels of the grid's lines along one axis: (start, width) of each, the block lines
    thicker."""
    edges = []
    for cell in range(10):
        centre = BOARD_CELL[0] + CELL_STEP * cell + BLOCK_GAP * (cell // 3) if cell < 9 else None
        edge = (centre - CELL_STEP // 2) if cell < 9 else (BOARD_CELL[0] + CELL_STEP * 8 + BLOCK_GAP * 2 + CELL_STEP // 2)
        edges.append((edge, 3 if cell % 3 == 0 else 1))
    return edges


def page_rows(width, height):
    xs = [(e + PAGE_OFFSET[0] - w // 2, w) for e, w in _cell_edges()]
    ys = [(e - BOARD_CELL[0] + BOARD_CELL[1] + PAGE_OFFSET[1] - w // 2, w) for e, w in _cell_edges()]
    left, right = xs[0][0], xs[-1][0] + xs[-1][1]
    top, bottom = ys[0][0], ys[-1][0] + ys[-1][1]
    band = [BAND_BOX[0] + PAGE_OFFSET[0], BAND_BOX[1] + PAGE_OFFSET[1], BAND_BOX[2] + PAGE_OFFSET[0],
            BAND_BOX[3] + PAGE_OFFSET[1]]
    paper, dark, line = (bytes(c) + b"\xff" for c in (PAPER, BAND, LINE))
    cut_left, cut_top = QUEST_CUT[0], QUEST_CUT[1]
    for y in range(height):
        row = bytearray(paper * width)
        if y >= cut_top:
            row[cut_left * 4:] = bytes(4) * (width - cut_left)
        if band[1] <= y < band[3]:
            row[band[0] * 4:band[2] * 4] = dark * (band[2] - band[0])
        if any(y0 <= y < y0 + w for y0, w in ys):
            row[left * 4:right * 4] = line * (right - left)
        elif top <= y < bottom:
            for x0, w in xs:
                row[x0 * 4:(x0 + w) * 4] = line * w
        yield bytes(row)


def panel_rows(width, height):
    """The panel's ground with a border, the digits 1 to 9 in their squares and an X on the erase one."""
    marks = [(str(d), PANEL_CENTRE[0] + 50 * ((d - 1) % 3 - 1), PANEL_CENTRE[1] + 50 * ((d - 1) // 3 - 1))
             for d in range(1, 10)] + [("X", PANEL_CENTRE[0], PANEL_CENTRE[1] + 98)]
    scale = 6
    back, ink = bytes(PANEL_BACK) + b"\xff", bytes(PANEL_INK) + b"\xff"
    rows = [bytearray(back * width) for _ in range(height)]
    for y in range(height):
        for x in range(width):
            if min(x, y, width - 1 - x, height - 1 - y) < 3:
                rows[y][x * 4:x * 4 + 4] = ink
    for text, cx, cy in marks:
        glyph = font.spans(text, scale)
        left, top = cx - font.text_width(text, scale) // 2, cy - font.HEIGHT * scale // 2
        for gy, spans in enumerate(glyph):
            for x0, x1 in spans:
                rows[top + gy][(left + x0) * 4:(left + x1) * 4] = ink * (x1 - x0)
    return [bytes(r) for r in rows]


def write_all(out_dir, log=print):
    png.write_into(out_dir, PAGE[0], PAGE[1], PAGE[2], page_rows(PAGE[1], PAGE[2]))
    png.write_into(out_dir, PANEL[0], PANEL[1], PANEL[2], panel_rows(PANEL[1], PANEL[2]))
    pictures = {"%s/%s/%s%d.png" % (FOLDER, folder, prefix, digit): (digit, ink)
                for folder, prefix, ink in DIGIT_SETS for digit in range(1, 10)}
    sizes = catalogued_sizes(pictures)
    for path, (digit, ink) in pictures.items():
        width, height = sizes[path]
        png.write_into(out_dir, path, width, height, digit_rows(digit, width, height, ink))
    log("sudoku: %d digit pictures written to %s" % (len(pictures), out_dir))
