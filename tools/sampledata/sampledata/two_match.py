"""Two Match's sample data: its help line and the text of its lost level, the shadows over its
split-flap counters, written over their placeholders so that the digits show through, and the box behind
the board, clear at its sides where the counters' captions and the wanted chips lie. The counters' flip
cards show their digits (each half card the upper or the lower half of a white digit on a dark card), and
the lamps that chase round the board are round white bulbs, which the board tints each in its colour,
with a soft glow of the same shape that lights over them."""

import math
import os

from . import font, png

TEXTS = [
    ("Minigames.minigame_4_help",
     "Join two touching chips that show the two chips on the right: click one and then the other, or drag."),
    ("Minigames.wintext_4", "Every wanted pair is joined!"),
    ("Minigames.loosetext_4", "No pair of the wanted chips is left. Try again!"),
]

COUNTER_SHADOWS = [("Images/Minigames/TwoMatch/ShadowLarge.png", 96, 56),
                   ("Images/Minigames/TwoMatch/ShadowSmall.png", 64, 56)]

# The box behind the board: (path, width, height, first and last opaque column, colour). Only the band
# behind the board is drawn; the sides, over "Quota", "Score", "Next", the order caption and the wanted
# chips on the right, stay clear.
BOARD_BOX = ("Images/Minigames/TwoMatch/TwoMatchBox.png", 702, 772, 95, 609, (86, 96, 188))


# The split-flap counters' half cards: one upper and one lower half of each digit, 32 x 28 each; the two
# halves of a digit stand one above the other.
FLIP_FOLDER = "Images/Minigames/TwoMatch/FleepCards/"
FLIP_SIZE = (32, 28)
FLIP_FACE = (34, 34, 42)
FLIP_RIM = (120, 120, 132)
FLIP_INK = (250, 250, 250)
DIGIT_SCALE = 8
LAMP = ("Images/Minigames/TwoMatch/TwoMatchLamp.png", 24, 24)
LAMP_GLOW = ("Images/Minigames/TwoMatch/TwoMatchLight.png", 90, 90)


def flip_rows(digit, upper):
    """One half card: the upper or lower half of a card twice as high, the digit centred on the whole card."""
    width, height = FLIP_SIZE
    glyph = font.spans(str(digit), DIGIT_SCALE)
    left = (width - font.text_width(str(digit), DIGIT_SCALE)) // 2
    top = (2 * height - font.HEIGHT * DIGIT_SCALE) // 2 - (0 if upper else height)
    face, rim, ink = (bytes(c) + b"\xff" for c in (FLIP_FACE, FLIP_RIM, FLIP_INK))
    for y in range(height):
        row = bytearray(face * width)
        row[0:4] = rim
        row[(width - 1) * 4:] = rim
        if (upper and y == 0) or (not upper and y == height - 1):
            row = bytearray(rim * width)
        gy = y - top
        if 0 <= gy < len(glyph):
            for x0, x1 in glyph[gy]:
                x0, x1 = max(1, left + x0), min(width - 1, left + x1)
                if x1 > x0:
                    row[x0 * 4:x1 * 4] = ink * (x1 - x0)
        yield bytes(row)


def bulb_rows(width, height, soft):
    """A white disc (a bulb with a grey rim) or a soft white glow fading out to its edge, clear outside."""
    radius = width / 2.0
    for py in range(height):
        row = bytearray()
        for px in range(width):
            d = math.hypot(px + 0.5 - radius, py + 0.5 - height / 2.0)
            if soft:
                row += bytes((255, 255, 255, int(220 * max(0.0, 1.0 - d / radius) ** 1.5)))
            elif d < radius - 2.5:
                row += b"\xff\xff\xff\xff"
            elif d < radius:
                row += bytes((150, 150, 150, 255))
            else:
                row += bytes(4)
        yield bytes(row)


COUNTER_SHADOW_EDGE = 8


def counter_shadow_rows(width, height):
    """Black at the picture's edges, clear from COUNTER_SHADOW_EDGE pixels inwards, where the digits show."""
    for y in range(height):
        edge_y = min(y, height - 1 - y)
        yield b"".join(bytes((0, 0, 0, max(0, 150 * (COUNTER_SHADOW_EDGE - min(edge_y, x, width - 1 - x))
                                          // COUNTER_SHADOW_EDGE))) for x in range(width))


def band_rows(width, height, first, last, rgb):
    """An opaque band between two columns, clear on both sides."""
    row = bytes(4) * first + (bytes(rgb) + b"\xff") * (last - first) + bytes(4) * (width - last)
    for _ in range(height):
        yield row


def write_all(out_dir, log=print):
    for path, width, height in COUNTER_SHADOWS:
        target = os.path.join(out_dir, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        png.write(target, width, height, counter_shadow_rows(width, height), alpha=True, level=1)
    path, width, height, first, last, rgb = BOARD_BOX
    target = os.path.join(out_dir, *path.split("/"))
    png.write(target, width, height, band_rows(width, height, first, last, rgb), alpha=True, level=1)
    for digit in range(10):
        for upper, name in ((True, "FleepTopCard%d.png"), (False, "FleepBottomCard%d.png")):
            target = os.path.join(out_dir, *(FLIP_FOLDER + name % digit).split("/"))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            png.write(target, FLIP_SIZE[0], FLIP_SIZE[1], flip_rows(digit, upper), alpha=True, level=1)
    for (path, width, height), soft in ((LAMP, False), (LAMP_GLOW, True)):
        target = os.path.join(out_dir, *path.split("/"))
        png.write(target, width, height, bulb_rows(width, height, soft), alpha=True, level=1)
    log("two match: %d counter shadows, the board's box, the flip cards' digits and the lamps written to %s"
        % (len(COUNTER_SHADOWS), out_dir))
