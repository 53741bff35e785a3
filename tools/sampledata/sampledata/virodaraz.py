"""The card faces of Virodaraz, which Cards shows too, written over their placeholders so that a player
tells the cards apart as playing cards: the suit is the card's colour (four far apart) and its pip (a
heart, a club, a spade, a diamond), the rank reads as a player knows it (2 to 10, J, Q, K, A). Rank and
pip stand in the top-left corner, in the strip that shows while the cards of a column cover the rest of
the card (Virodaraz lays them 70 apart), and the rank large in the middle."""

import math
import os
import struct

from . import font, png

FOLDER = "Images/Minigames/Virodaraz/VirodarazCards"
RANKS = 13
SUITS = 4
# Rank index 0 is the two, 8 the ten, 9 to 12 the jack, queen, king and ace.
RANK_NAMES = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
# Far apart from each other and from the card back's placeholder colour.
SUIT_COLOURS = [(205, 50, 45), (40, 150, 60), (45, 85, 215), (235, 190, 30)]
SUIT_PIPS = ["heart", "club", "spade", "diamond"]
INK = (20, 20, 20)
PIP = (250, 250, 245)
EDGE = 2
# The corner: the rank CORNER_SCALE times the font's size at (CORNER_LEFT, CORNER_TOP), the pip under
# it, all within the top CORNER_BOTTOM rows.
CORNER_LEFT, CORNER_TOP, CORNER_SCALE, CORNER_PIP = 7, 7, 5, 24
CORNER_BOTTOM = 64
MIDDLE_SCALE = 9  # at the least


def card_name(rank, suit):
    return "%s/PCard%d_%d.png" % (FOLDER, rank, suit)


def _size(target):
    """The width and height of the placeholder already written there (the catalogue's size)."""
    with open(target, "rb") as f:
        header = f.read(24)
    return struct.unpack(">II", header[16:24])


def in_pip(pip, u, v):
    """Whether (u, v), both -1 to 1 across the pip's square (v down), lies in the pip."""
    if pip == "diamond":
        return abs(u) / 0.8 + abs(v) < 1.0
    if pip == "heart":
        lobes = math.hypot(u - 0.42, v + 0.35) < 0.45 or math.hypot(u + 0.42, v + 0.35) < 0.45
        return lobes or (v >= -0.4 and abs(u) < 0.86 * (1.0 - (v + 0.4) / 1.35))
    if pip == "spade":
        lobes = math.hypot(u - 0.42, v - 0.2) < 0.42 or math.hypot(u + 0.42, v - 0.2) < 0.42
        body = v <= 0.25 and abs(u) < 0.84 * (1.0 - (0.25 - v) / 1.2)
        return lobes or body or (v > 0.2 and abs(u) < 0.12 + 0.3 * (v - 0.2))
    # club: three discs and a stem
    discs = (math.hypot(u, v + 0.45) < 0.36 or math.hypot(u - 0.45, v + 0.05) < 0.36
             or math.hypot(u + 0.45, v + 0.05) < 0.36)
    return discs or (v > -0.2 and abs(u) < 0.1 + 0.35 * max(0.0, v - 0.45))


def _paint_text(rows, text, scale, left, top, colour):
    for gy, runs in enumerate(font.spans(text, scale)):
        row = rows[top + gy]
        for x0, x1 in runs:
            row[4 * (left + x0):4 * (left + x1)] = bytes(colour + (255,)) * (x1 - x0)


def _paint_pip(rows, pip, size, left, top, colour):
    for y in range(size):
        for x in range(size):
            u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            if in_pip(pip, u, v):
                rows[top + y][4 * (left + x):4 * (left + x + 1)] = bytes(colour + (255,))


def card_rows(rank, suit, width, height):
    ground = SUIT_COLOURS[suit]
    border = tuple(c * 55 // 100 for c in ground)
    rows = []
    for y in range(height):
        if y < EDGE or y >= height - EDGE:
            rows.append(bytearray(bytes(border + (255,)) * width))
        else:
            row = bytearray(bytes(ground + (255,)) * width)
            row[0:4 * EDGE] = bytes(border + (255,)) * EDGE
            row[4 * (width - EDGE):] = bytes(border + (255,)) * EDGE
            rows.append(row)
    name, pip = RANK_NAMES[rank], SUIT_PIPS[suit]
    # the corner: the rank, the pip beside it
    _paint_text(rows, name, CORNER_SCALE, CORNER_LEFT, CORNER_TOP, INK)
    pip_left = CORNER_LEFT + font.text_width(name, CORNER_SCALE) + 5
    _paint_pip(rows, pip, CORNER_PIP, pip_left, CORNER_TOP + (font.HEIGHT * CORNER_SCALE - CORNER_PIP) // 2, PIP)
    # the middle: the rank large, as wide as the card allows, so that two ranks of a suit differ over
    # much of the card, and a small pip under it
    scale = MIDDLE_SCALE
    while font.text_width(name, scale + 1) <= width - 4 * EDGE - 8 and (scale + 1) * font.HEIGHT <= 100:
        scale += 1
    middle_top = CORNER_BOTTOM + 8
    text_width = font.text_width(name, scale)
    _paint_text(rows, name, scale, (width - text_width) // 2, middle_top, INK)
    pip_top = middle_top + scale * font.HEIGHT + 8
    if pip_top + CORNER_PIP <= height - EDGE - 2:
        _paint_pip(rows, pip, CORNER_PIP, (width - CORNER_PIP) // 2, pip_top, PIP)
    for row in rows:
        yield bytes(row)


def write_all(out_dir, log=print):
    written = 0
    for rank in range(RANKS):
        for suit in range(SUITS):
            target = os.path.join(out_dir, *card_name(rank, suit).split("/"))
            if not os.path.exists(target):
                continue
            width, height = _size(target)
            png.write(target, width, height, card_rows(rank, suit, width, height), alpha=True, level=1)
            written += 1
    log("virodaraz: %d card faces written to %s" % (written, out_dir))
