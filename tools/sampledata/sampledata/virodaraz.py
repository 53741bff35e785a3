"""Virodaraz's card faces, written over their placeholders so that a player tells the cards apart: the
suit is the card's colour (four far apart), the rank a dark bar in the top strip that shows while other
cards cover the rest (two at the left, ace at the right), and the card's name across the middle."""

import os
import struct

from . import font, png

FOLDER = "Images/Minigames/Virodaraz/VirodarazCards"
RANKS = 13
SUITS = 4
# Far apart from each other and from the card back's placeholder colour.
SUIT_COLOURS = [(205, 50, 45), (40, 150, 60), (45, 85, 215), (235, 190, 30)]
INK = (20, 20, 20)
# The rank bar: BAR_WIDTH wide, one every BAR_PITCH from BAR_LEFT, between BAR_TOP and BAR_BOTTOM.
BAR_LEFT, BAR_PITCH, BAR_WIDTH = 6, 10, 8
BAR_TOP, BAR_BOTTOM = 10, 58
EDGE = 2


def card_name(rank, suit):
    return "%s/PCard%d_%d.png" % (FOLDER, rank, suit)


def _size(target):
    """The width and height of the placeholder already written there (the catalogue's size)."""
    with open(target, "rb") as f:
        header = f.read(24)
    return struct.unpack(">II", header[16:24])


def card_rows(rank, suit, width, height):
    ground = SUIT_COLOURS[suit]
    border = tuple(c * 55 // 100 for c in ground)
    text = "%d_%d" % (rank, suit)
    scale = max(1, min(4, (width - 8) // max(1, font.text_width(text, 1))))
    glyphs = font.spans(text, scale)
    text_left = (width - font.text_width(text, scale)) // 2
    text_top = (height - font.HEIGHT * scale) // 2
    bar = BAR_LEFT + BAR_PITCH * rank
    for y in range(height):
        row = bytearray(bytes(ground + (255,)) * width)
        if y < EDGE or y >= height - EDGE:
            row = bytearray(bytes(border + (255,)) * width)
        else:
            row[0:4 * EDGE] = bytes(border + (255,)) * EDGE
            row[4 * (width - EDGE):] = bytes(border + (255,)) * EDGE
            if BAR_TOP <= y < BAR_BOTTOM:
                row[4 * bar:4 * (bar + BAR_WIDTH)] = bytes(INK + (255,)) * BAR_WIDTH
            gy = y - text_top
            if 0 <= gy < len(glyphs):
                for x0, x1 in glyphs[gy]:
                    x0, x1 = text_left + x0, min(width, text_left + x1)
                    if x1 > x0:
                        row[4 * x0:4 * x1] = bytes(INK + (255,)) * (x1 - x0)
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
